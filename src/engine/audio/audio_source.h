#pragma once

#include "engine/assets/sound_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace grove {

/// As a field, a clip is given by name.
void ReadField(ClipRef& value, Data data, const FieldContext&);

/// Plays one clip at a time, on unscaled time, until it is disabled or destroyed.
class AudioSource final : public Component {
public:
    // Read by Play.
    ClipRef clip;
    bool loop = false;

    // May change while it plays.
    float volume = 1;  ///< 0 to 1.
    bool mute = false;
    bool positional = false;
    float hearingDistance = 10;  ///< From this far on, a positional sound is silent.

    void Describe(Fields& fields) override;

    /// From the start. Does nothing without a clip, or when disabled.
    void Play();
    void Stop();
    void SetPaused(bool paused);
    /// True while paused too. It follows the clip's packed length, never the device.
    bool IsPlaying() const { return static_cast<bool>(m_playing); }
    /// As the listener hears it now.
    SoundPlacement Placement() const;

    /// For the engine: passes on to the device whatever has changed.
    void SyncDevice();

private:
    void OnBuild() override;
    void OnAfterUpdate() override;
    void OnDisable() override { Stop(); }
    bool WakesEarly() const override { return true; }

    bool IsHeld() const;
    void Finish();

    ClipRef m_playing;
    double m_secondsLeft = 0;  ///< Infinite for a loop.
    bool m_paused = false;

    Mixer::Voice m_voice = Mixer::NO_VOICE;
    SoundPlacement m_voicePlacement;
    bool m_voicePaused = false;
};

}  // namespace grove
