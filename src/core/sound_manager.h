#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sound_clip.h"
#include "engine/scene/component.h"

namespace grove {

class AudioHelper;
class AudioSource;

/// Plays every sound of the game by name, and saves the game when it quits.
///
/// Each sound is a node of the current scene. One that does not loop removes itself when it ends; destroy the node
/// to stop one that does. In a world without a manager nothing plays and the node returned is empty.
class SoundManager final : public Component {
public:
    /// While a music is alive, asking for another returns the one that plays.
    static Ref<Node> PlaySound(std::string_view clipName, bool loop = false, bool music = false);
    /// What a tapped button sounds like.
    static void PlayClick();
    /// Heard up to `distance` from the listener.
    static Ref<Node> PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 point);

    static bool IsMusicOn();
    static bool IsSoundOn();
    /// Without `save`, muting lasts until unmuting, which brings back both stored settings.
    static void MuteMusic(bool mute, bool save);
    static void MuteSound(bool mute, bool save);
    /// Whatever the music setting.
    static void VolumeMusic(float volume);

    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnCreate() override;
    void OnAppQuit() override;

    ClipRef FindClip(std::string_view name) const;
    AudioHelper& MakeSource(bool audible) const;
    AudioHelper& MakeEffect();
    void ChangeSetting(bool& on, bool mute, bool save);
    void LoadSettings();
    void SaveSettings() const;

    static inline Ref<SoundManager> s_api;

    Prefab m_template;
    std::vector<ClipRef> m_clips;

    Ref<AudioSource> m_music;
    std::vector<Ref<AudioSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
};

}  // namespace grove
