#pragma once

#include <functional>

#include "engine/base/event.h"

namespace grove::platform {

/// The timing of the game's own clip, which a desktop shows in place of every full-screen ad. What it looks like is
/// up to whoever listens to the two events.
class HouseClip {
public:
    static constexpr float SECONDS = 3;

    struct Showing {
        float seconds = SECONDS;  ///< Real time.
        bool rewarded = false;
        bool pausesGame = true;
    };

    /// Starts on the next frame. A clip that is still running is replaced, and its `ended` is never called.
    void Play(Showing showing, std::function<void()> opened, std::function<void(bool watched)> ended);
    /// The player has had enough. Ends the clip on the next frame.
    void Skip();

    Event<const Showing&> started;
    Event<> stopped;

private:
    void EndAfter(double seconds, bool watched);

    int m_serial = 0;  ///< Tells the timers of the running clip from those of earlier ones.
    std::function<void(bool)> m_ended;
};

}  // namespace grove::platform
