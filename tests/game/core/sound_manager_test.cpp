/*
 * Checks how SoundManager starts, limits, silences and removes sounds, on the engine fixture with
 * the test content. Create puts the manager into the scene and has to come before a sound is
 * played. PlaySound hands back the node that carries the sound; the tests keep a Ref to it, which
 * turns false once the node is destroyed, and use Heard for the volume that the sound currently
 * has.
 */
#include "core/sound_manager.h"

#include <set>

#include "core/main_model.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/engine_fixture.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "support/test_assets.h"

namespace grove {
namespace {

using platform::Prefs;

class SoundManagerTest : public EngineTest {
protected:
    void SetUp() override {
        Assets::Open(TestAssets());
        Bundle::FromResource(Bundle::EVERYTHING);
    }
    // Quitting the engine can still write to the preferences, so the platform has to stop after
    // it.
    void TearDown() override {
        EngineTest::TearDown();
        platform::Stop();
    }

    static void Create() { Instantiate(Library::Get("core/sound-manager")); }
    static float Heard(Ref<Node> sound) { return sound->Get<AudioSource>()->Placement().volume; }
};

TEST_F(SoundManagerTest, SoundsRemoveThemselvesUnlessTheyLoop) {
    Create();
    const Ref<Node> once = SoundManager::PlaySound("rain-coin");
    const Ref<Node> looped = SoundManager::PlaySound3D("object-elevator", 10, true, {6.5f, 0});
    const Ref<Node> unknown = SoundManager::PlaySound("no-such-sound");
    EXPECT_NEAR(Heard(looped), 0.5f, 1e-4);
    RunFrames(2);
    EXPECT_FALSE(unknown);
    RunSeconds(1);
    EXPECT_TRUE(once);
    RunSeconds(0.3);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looped);
}

TEST_F(SoundManagerTest, EveryPackedClipIsASoundOfItsOwnAndCanBePlayedByName) {
    Create();
    std::set<std::string> recordings;
    int tunes = 0;
    for (const std::string& line : Split(Trim(Assets::Read(SoundClips::INDEX).value()), '\n')) {
        const std::string name = line.substr(0, line.find_first_of(" \t"));
        SCOPED_TRACE(name);
        const ClipRef clip = SoundManager::PlaySound(name)->Get<AudioSource>()->clip;
        ASSERT_TRUE(clip);
        // The set holds whole recordings, so the insertion fails when two names lead to the same
        // bytes.
        EXPECT_TRUE(recordings.insert(Assets::Read(SoundClips::Resource(name)).value()).second);
        if (clip->music && clip->seconds >= 30) ++tunes;
    }
    EXPECT_EQ(tunes, 4);
}

TEST_F(SoundManagerTest, TheFirstMusicOfASceneKeepsPlaying) {
    Create();
    const Ref<Node> music = SoundManager::PlaySound("music-main", true, true);
    EXPECT_EQ(SoundManager::PlaySound("music_chase", true, true).Get(), music.Get());

    // Loading a scene destroys the playing music, which frees the place for another tune. Recent
    // lists no music_chase, so the refused request was not played even briefly.
    Library::Add("empty-scene", "{}");
    Scenes::Load("empty-scene");
    RunFrames(1);
    EXPECT_FALSE(music);
    SoundManager::PlaySound("music-smile", true, true);
    EXPECT_EQ(Audio::Recent(), (std::vector<std::string_view>{"music-main", "music-smile"}));
}

TEST_F(SoundManagerTest, TheSwitchesReachPlayingAndLaterSoundsAndAreStored) {
    Prefs().SetInt("music-setting", 2);
    Create();
    const Ref<Node> music = SoundManager::PlaySound("music-main", true, true);
    const Ref<Node> effect = SoundManager::PlaySound("rain-coin", true);
    EXPECT_EQ(Heard(music), 0);
    EXPECT_EQ(Heard(effect), 1);
    // Setting the volume is heard even while the music is switched off.
    SoundManager::VolumeMusic(0.2f);
    EXPECT_EQ(Heard(music), 0.2f);

    SoundManager::MuteMusic(false, true);
    SoundManager::MuteSound(true, true);
    EXPECT_EQ(Heard(music), 1);
    EXPECT_EQ(Heard(effect), 0);
    EXPECT_EQ(Heard(SoundManager::PlaySound("click")), 0);
    EXPECT_EQ(Prefs().GetInt("music-setting"), 1);
    EXPECT_EQ(Prefs().GetInt("sound-setting", 1), 0);

    // The second argument decides whether the switch is stored. Without it the sound changes at
    // once but the setting stays, and IsMusicOn goes by the setting: silent music still counts as
    // on.
    SoundManager::MuteMusic(true, false);
    EXPECT_EQ(Heard(music), 0);
    EXPECT_EQ(Prefs().GetInt("music-setting"), 1);
    SoundManager::MuteSound(false, false);
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
}

TEST_F(SoundManagerTest, QuittingSavesTheGameOnlyOnceItIsLoaded) {
    Create();
    MainModel::configLoaded = false;
    Engine::Quit();
    EXPECT_EQ(Prefs().ToJson(), "{}");

    // The engine has quit, so the second half needs a new one. The flag is static and is put back
    // before the check, so that no later test inherits it.
    SetUp();
    Create();
    MainModel::configLoaded = true;
    Engine::Quit();
    MainModel::configLoaded = false;
    EXPECT_NE(Prefs().ToJson(), "{}");
}

}  // namespace
}  // namespace grove
