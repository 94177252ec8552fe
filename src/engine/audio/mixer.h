#pragma once

#include <memory>
#include <string>

namespace grove {

/// How loud a sound is and where it sits.
struct SoundPlacement {
    float volume = 1;  ///< 0 to 1.
    float pan = 0;     ///< -1 is left, 1 is right.

    bool operator==(const SoundPlacement&) const = default;
};

/// The sound device. It is only ever told things: nothing that the game can see depends on it.
class Mixer {
public:
    /// Held from Start until Release or Stop. Every method accepts NO_VOICE.
    using Voice = int;
    static constexpr Voice NO_VOICE = -1;

    /// Empty, with a line in the log, when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// A streamed file is decoded as it plays, one at a time; any other is decoded whole at its first use and kept.
    /// Gives NO_VOICE when all voices are busy or the file is unreadable.
    Voice Start(const std::string& file, bool streamed, bool loop, SoundPlacement placement);
    void Place(Voice voice, SoundPlacement placement);
    void SetPaused(Voice voice, bool paused);
    /// Lets the sound play out: the device runs a little behind the game.
    void Release(Voice voice);
    void Stop(Voice voice);

private:
    struct State;

    Mixer();
    Voice StartStream(const std::string& file, bool loop, SoundPlacement placement);

    std::unique_ptr<State> m_state;
};

}  // namespace grove
