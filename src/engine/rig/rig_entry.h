#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/time/routine.h"

namespace grove {

struct Playback;

/// One playing of a clip. A looping clip completes at the end of every loop; a replaced clip never completes.
/// It is safe to keep after the clip, or the rig, is gone.
class RigEntry {
public:
    RigEntry() = default;
    explicit RigEntry(std::shared_ptr<Playback> playback) : m_playback(std::move(playback)) {}

    bool operator==(const RigEntry&) const = default;
    explicit operator bool() const { return m_playback != nullptr; }

    /// The clip's; empty for no entry.
    std::string_view Name() const;
    /// Of one pass, before any time scale.
    float Length() const;
    bool Loops() const;
    /// False once it has played out or been replaced, and for no entry.
    bool IsPlaying() const;
    /// Jumps to that time, wrapped into one pass, without the events in between.
    void Seek(float seconds) const;

    /// `OnComplete(this, &Door::Open)` or `OnComplete(this, [this] {...})`. Called before the rig's own `completed`.
    template <class Listener, class Function>
    const RigEntry& OnComplete(Listener&& owner, Function&& function) const {
        Add(Callback<>(std::forward<Listener>(owner), std::forward<Function>(function)));
        return *this;
    }
    /// Waits for its first completion: for ever, if it is replaced before that.
    Wait operator co_await() const;

private:
    void Add(Callback<> callback) const;

    std::shared_ptr<Playback> m_playback;
};

}  // namespace grove
