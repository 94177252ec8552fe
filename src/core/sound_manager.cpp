/*
 * Plays music and effects by clip name through copies of a template node, and keeps the player's
 * two on/off settings. The static methods work on the first instance created, held in `s_api`, and
 * do nothing or answer empty or false without it. Music has a single source, while effects are
 * tracked in a list so that a mute can reach those already playing.
 */
#include "core/sound_manager.h"

#include <algorithm>

#include "core/audio_helper.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace grove {
namespace {

constexpr const char* MUSIC_SETTING = "music-setting";
constexpr const char* SOUND_SETTING = "sound-setting";

float Volume(bool on) {
    return on ? 1 : 0;
}

}  // namespace

GROVE_COMPONENT(SoundManager);

void SoundManager::Describe(Fields& fields) {
    fields.Require("m_template", m_template);
    fields.Require("m_clips", m_clips);
}

void SoundManager::Verify() {
    Library::Verify(m_template, [](const Node& root) {
        // MakeSource dereferences this component on every copy without testing for it.
        RefuseIf(!root.Get<AudioHelper>(), "m_template needs an AudioHelper on its root");
    });
}

void SoundManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    if (!s_api) s_api = this;
    LoadSettings();
}

void SoundManager::OnAppQuit() {
    MainModel::SaveAllInfo();
}

Ref<Node> SoundManager::PlaySound(std::string_view clipName, bool loop, bool music) {
    if (!s_api) return {};
    // While a music source is alive a further request returns its node and ignores the clip name.
    // To change the track, the old node has to be gone first.
    if (music && s_api->m_music) return s_api->m_music->GetNode();
    // A source is made even when its setting is off, at volume 0, so switching the setting on
    // makes it audible.
    AudioHelper& sound = music ? s_api->MakeSource(s_api->m_musicOn) : s_api->MakeEffect();
    if (music) s_api->m_music = sound.Source();
    sound.Play(s_api->FindClip(clipName), loop);
    return sound.GetNode();
}

void SoundManager::PlayClick() {
    PlaySound(GameConstant::AUDIO_CLICK);
}

Ref<Node> SoundManager::PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 point) {
    if (!s_api) return {};
    AudioHelper& sound = s_api->MakeEffect();
    sound.Play3D(s_api->FindClip(clipName), distance, loop, point);
    return sound.GetNode();
}

bool SoundManager::IsMusicOn() {
    return s_api && s_api->m_musicOn;
}

bool SoundManager::IsSoundOn() {
    return s_api && s_api->m_soundOn;
}

void SoundManager::MuteMusic(bool mute, bool save) {
    if (!s_api) return;
    s_api->ChangeSetting(s_api->m_musicOn, mute, save);
    // Reads the setting after ChangeSetting and not `mute`, since an unmute that is not saved may
    // leave it off.
    VolumeMusic(Volume(s_api->m_musicOn));
}

void SoundManager::MuteSound(bool mute, bool save) {
    if (!s_api) return;
    s_api->ChangeSetting(s_api->m_soundOn, mute, save);
    for (const Ref<AudioSource>& source : s_api->m_sounds) {
        if (source) source->volume = Volume(s_api->m_soundOn);
    }
}

void SoundManager::VolumeMusic(float volume) {
    if (s_api && s_api->m_music) s_api->m_music->volume = volume;
}

ClipRef SoundManager::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(m_clips, [&](ClipRef clip) { return clip && clip->name == name; });
    if (found != m_clips.end()) return *found;
    Log::Warning("There is no sound \"{}\"", name);
    return {};
}

AudioHelper& SoundManager::MakeSource(bool audible) const {
    AudioHelper& sound = *Instantiate(m_template).Get<AudioHelper>();
    sound.Source().volume = Volume(audible);
    return sound;
}

AudioHelper& SoundManager::MakeEffect() {
    AudioHelper& sound = MakeSource(m_soundOn);
    // Sources that no longer exist are dropped before each addition, which keeps the list from
    // growing with every effect played.
    std::erase_if(m_sounds, [](const Ref<AudioSource>& source) { return !source; });
    m_sounds.emplace_back(sound.Source());
    return sound;
}

void SoundManager::ChangeSetting(bool& on, bool mute, bool save) {
    on = !mute;
    if (save) {
        SaveSettings();
    } else if (!mute) {
        // Undoing a temporary mute returns to the stored choice. With music stored as off,
        // MuteMusic(true, false) and then MuteMusic(false, false) leave it off.
        LoadSettings();
    }
}

void SoundManager::LoadSettings() {
    // Without a stored value both settings are on.
    m_musicOn = platform::Prefs().GetInt(MUSIC_SETTING, 1) == 1;
    m_soundOn = platform::Prefs().GetInt(SOUND_SETTING, 1) == 1;
}

void SoundManager::SaveSettings() const {
    platform::Prefs().SetInt(MUSIC_SETTING, m_musicOn);
    platform::Prefs().SetInt(SOUND_SETTING, m_soundOn);
    // Flushed at once, so the choice does not wait for a later save.
    platform::Prefs().Flush();
}

}  // namespace grove
