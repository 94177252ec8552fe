/*
 * Plays one clip through the source and, unless it loops, destroys the node once a check made each
 * frame finds the source silent.
 */
#include "core/audio_helper.h"

namespace grove {

GROVE_COMPONENT(AudioHelper);

void AudioHelper::Play(ClipRef clip, bool loop) {
    m_source->positional = false;
    Begin(clip, loop);
}

void AudioHelper::Play3D(ClipRef clip, float distance, bool loop, Vec2 point) {
    GetNode().SetPosition(point);
    m_source->hearingDistance = distance;
    Begin(clip, loop);
}

void AudioHelper::Begin(ClipRef clip, bool loop) {
    m_source->clip = clip;
    m_source->loop = loop;
    m_source->Play();
    if (!loop) StartRoutine(WaitComplete());
}

Routine AudioHelper::WaitComplete() {
    // The first check comes a frame after Play, so the node lives for at least that frame.
    do {
        co_await NextFrame();
    } while (m_source->IsPlaying());
    GetNode().Destroy();
}

}  // namespace grove
