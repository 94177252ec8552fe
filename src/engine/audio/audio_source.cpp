/*
 * Plays a clip by counting down its length each frame, with the mixer's voice merely following
 * along. Play starts both, SyncDevice passes on changes, and Stop or the end of the countdown
 * leads to Finish. So a source behaves alike with a device, without one, or when the mixer has no
 * voice free.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"

namespace grove {
namespace {

constexpr float FULL_VOLUME_SHARE = 0.3f;  ///< Of the hearing distance. Beyond it the volume falls evenly.
constexpr float WIDEST_PAN = 0.7f;         ///< Nothing is ever in one ear only.

}  // namespace

GROVE_COMPONENT(AudioSource);

void ReadField(ClipRef& value, Data data, const FieldContext&) {
    value = data ? ClipRef::Find(data.AsText()) : ClipRef();
    if (data && !value) throw ContentError(fmt::format("there is no sound \"{}\"", data.AsText()));
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("loop", loop);
    fields.Add("volume", volume);
    fields.Add("mute", mute);
    fields.Add("positional", positional);
    fields.Add("hearingDistance", hearingDistance);
}

void AudioSource::OnBuild() {
    RefuseIf(volume < 0 || volume > 1, "volume must be from 0 to 1");
    RefuseIf(hearingDistance <= 0, "hearingDistance must be above 0");
}

void AudioSource::Play() {
    // This also clears the source's own pause, so SetPaused has to come after Play to hold the new
    // clip.
    Stop();
    if (!clip || !IsLive()) return;
    m_playing = clip;
    m_secondsLeft = loop ? std::numeric_limits<double>::infinity() : clip->seconds;
    Audio::Record(clip);

    if (Mixer* device = Audio::Device()) {
        m_voicePlacement = Placement();
        // A new voice starts out running. If sound is held just now, SyncDevice below sees the
        // difference and pauses it at once.
        m_voicePaused = false;
        m_voice = device->Start(clip->file, clip->music, loop, m_voicePlacement);
        SyncDevice();
    }
}

void AudioSource::Stop() {
    // Must come before Finish, which forgets the voice.
    if (Mixer* device = Audio::Device()) device->Stop(m_voice);
    Finish();
}

void AudioSource::Finish() {
    m_voice = Mixer::NO_VOICE;
    m_playing = {};
    m_paused = false;
}

void AudioSource::SetPaused(bool paused) {
    m_paused = paused;
    SyncDevice();
}

bool AudioSource::IsHeld() const {
    return m_paused || Audio::IsPaused();
}

SoundPlacement AudioSource::Placement() const {
    const float level = mute ? 0 : Clamp01(volume);
    if (!positional) return {level};
    const Vec2 offset = Position() - AudioListener::HearingPoint();
    if (offset.Length() >= hearingDistance) return {0};
    // Full within 30% of the hearing distance, then falling to 0. With a distance of 10, a sound
    // 6.5 to the right gets 0.35 / 0.7 = 0.5 of its level and a pan of 0.7 * 0.65 = 0.455.
    const float nearness = Clamp01((1 - offset.Length() / hearingDistance) / (1 - FULL_VOLUME_SHARE));
    return {level * nearness, WIDEST_PAN * offset.x / hearingDistance};
}

void AudioSource::SyncDevice() {
    Mixer* device = Audio::Device();
    if (!device || m_voice == Mixer::NO_VOICE) return;
    // The last values sent are remembered, so the device is called only when something differs.
    if (const SoundPlacement placement = Placement(); placement != m_voicePlacement) {
        m_voicePlacement = placement;
        device->Place(m_voice, placement);
    }
    if (IsHeld() != m_voicePaused) {
        m_voicePaused = IsHeld();
        device->SetPaused(m_voice, m_voicePaused);
    }
}

void AudioSource::OnAfterUpdate() {
    if (!m_playing) return;
    SyncDevice();
    // Infinity less any delta is still infinity, so a loop never runs out.
    if (!IsHeld()) m_secondsLeft -= Time::RealDelta();
    if (m_secondsLeft > 0) return;
    // Release gives the voice back without cutting it off, so a sound that lags behind the
    // countdown can ring out. The mixer passes over a channel that is still playing.
    if (Mixer* device = Audio::Device()) device->Release(m_voice);
    Finish();
}

}  // namespace grove
