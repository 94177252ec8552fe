#pragma once

#include "engine/audio/audio_source.h"

namespace grove {

/// One sound made by `SoundManager`. Unless it loops, it removes its node when the clip ends.
class AudioHelper final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_source", m_source); }

    AudioSource& Source() const { return *m_source; }
    void Play(ClipRef clip, bool loop);
    void Play3D(ClipRef clip, float distance, bool loop, Vec2 point);

private:
    void Begin(ClipRef clip, bool loop);
    Routine WaitComplete();

    Ref<AudioSource> m_source;
};

}  // namespace grove
