/*
 * Checks the way from launch to the first playable scene, and what becomes of the game when its
 * content, display or sound device is at fault. Most StartUp tests drive a game inside the test
 * process: Play runs script lines, session.Frame advances one frame, and the checks look into the
 * model and the scene. The tests of broken content and missing devices start the real program
 * through a shell instead, and judge it by its exit status and its log.
 */
#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/system_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/base/files.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/game_fixture.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <sys/wait.h>

#include <sstream>

namespace grove {
namespace {

class StartUp : public GameTest {};

float Progress() {
    return Scenes::Find<Slider>()->Value();
}

TEST_F(StartUp, ServicesStartOnSuccessiveFramesAndTheScreenStaysSixSeconds) {
    // A bar is added after each frame, so the text shows in which frame each service began.
    std::string started;
    SystemController::initAppOpenEvent.Add(session, [&] { started += "app-open "; });
    SystemController::initCloudServicesEvent.Add(session, [&] { started += "cloud "; });
    SystemController::initSocialSdkEvent.Add(session, [&] { started += "social "; });
    Play("launch");
    for (int frame = 0; frame < 4; ++frame) {
        session.Frame();
        started += "| ";
    }
    EXPECT_EQ(started, "app-open | cloud | social | | ");
    EXPECT_FALSE(platform::Get().device->screenSleep);
    Play(R"(expect sounds has "intro")");

    // Four frames at 60 Hz are 0.07 seconds, so this looks at about 3.02, halfway through the six
    // seconds. The next waits lead to 6.02, still loading, and 6.22, in the level.
    Play("wait 2.95");
    EXPECT_NEAR(Progress(), 0.85f, 0.01f);
    Play("wait 3");
    EXPECT_EQ(session.Scene(), "loading");
    Play("wait 0.2");
    EXPECT_EQ(session.Scene(), "level");
}

TEST_F(StartUp, WaitsForSlowRemoteValues) {
    // Longer than the six seconds, so the screen has to outlast its usual time, with the bar short
    // of full until the values arrive.
    platform::DesktopRemoteValues::Current().fetchSeconds = 10;
    Play("launch\nwait 9.9");
    ASSERT_EQ(session.Scene(), "loading");
    EXPECT_LT(Progress(), 1);
    Play("wait 0.4");
    EXPECT_EQ(session.Scene(), "level");
}

TEST_F(StartUp, QuittingBeforeTheLoadLeavesTheProgressAlone) {
    Play("pref user-coin 700\nlaunch");
    ASSERT_FALSE(MainModel::configLoaded);
    // Nothing is loaded yet, so a save now would write the model's coins over the stored 700.
    // After one frame the load is done and quitting does save: one spin by default plus two makes
    // 3.
    SceneTree::TellQuit();
    Play("expect prefs.user-coin == 700");

    session.Frame();
    MainController::UpdateSpin(2);
    SceneTree::TellQuit();
    Play("expect prefs.user-coin == 700\nexpect prefs.spin-quantity == 3");
}

TEST_F(StartUp, OpeningASceneKillsEvenTheTweensOfWhatOutlivesIt) {
    Play("launch\nwait 1");
    // No frame passes between the start of this tween and the check, so OpenSceneMain itself must
    // have killed it.
    const Tween tween = Tweens::MoveX(GameAssetManager::api->GetNode(), 5, 100);
    GameAssetManager::api->OpenSceneMain();
    EXPECT_FALSE(tween);
    EXPECT_EQ(session.Scene(), "loading");
    Play("wait 0.05");
    EXPECT_EQ(session.Scene(), "home");
    EXPECT_FALSE(GameAssetManager::api->GetLevel("that-is-not-there"));
}

TEST_F(StartUp, TheBundlesAreOfNoUseUntilTheyAreDeciphered) {
    for (const char* resource : {"bundles/scene-main", "bundles/scene-level", "bundles/levels"}) {
        EXPECT_ANY_THROW(Bundle::FromBytes(Assets::Read(resource).value())) << resource;
    }
}

TEST_F(StartUp, TheLoadingOverlayCoversEitherSceneUntilFiveSecondsAfterItsLastShowing) {
    Play("level level-01\nuntil playing");
    for (const char* button : {"ShowPanelPauseOnclick", "PlayOnclick"}) {
        Play(fmt::format("until button {}", button));
        // Each showing restarts the five seconds. At the second check 7.9 seconds have passed
        // since the first showing but 4.9 since the latest, so the buttons are still covered; 0.2
        // more makes 5.1 and uncovers them.
        for (const double seconds : {3.0, 4.9}) {
            MainController::ActiveLoading(true);
            session.Wait(seconds);
            Play("expect buttons == []");
        }
        Play(fmt::format("wait 0.2\nexpect buttons has \"{}\"", button));
        GameAssetManager::api->OpenSceneMain();
    }
}

TEST_F(StartUp, AnAvatarIsDecipheredOnceAndAMissingOneChangesNothing) {
    Play("launch");
    EXPECT_EQ(Assets::Read("avatars/Pig_12.png").value().find("PNG\r\n"), std::string::npos);
    Image& first = Node::Create("first").Add<Image>();
    Image& second = Node::Create("second").Add<Image>();
    first.SetSize({10, 10});
    second.SetSize({10, 10});

    // The last argument asks for the image to take the size of the picture: first takes it, while
    // second stays at 10 by 10.
    GameAssetManager::api->GetAvatar(12, first, PlayerType::Pig, true);
    GameAssetManager::api->GetAvatar(12, second, PlayerType::Pig, false);
    // This image is destroyed before its picture arrives, which must do no harm.
    GameAssetManager::api->GetAvatar(13, Node::Create("gone").Add<Image>(), PlayerType::Pig, false);
    Scenes::FindNode("gone")->Destroy();
    Play("wait 0.05");
    // The later request wins, though only the earlier one has to wait.
    GameAssetManager::api->GetAvatar(14, first, PlayerType::Pig, false);
    GameAssetManager::api->GetAvatar(12, first, PlayerType::Pig, false);
    GameAssetManager::api->GetAvatar(999, second, PlayerType::Pig, true);
    Play("wait 0.05");

    const SpriteRef avatar = first.GetSprite();
    ASSERT_TRUE(avatar);
    // One and the same sprite, so the second request did not decipher the file again. The missing
    // avatar 999 has left both sprite and size alone.
    EXPECT_EQ(second.GetSprite(), avatar);
    EXPECT_EQ(first.Size(), avatar->size);
    EXPECT_EQ(second.Size(), (Vec2{10, 10}));
    const Bitmap page = Atlas::Load(avatar->page).Whole();
    // The top byte is the alpha: an opaque centre and a clear corner show that a picture was
    // decoded, not noise.
    EXPECT_EQ(page.At(page.width / 2, page.height / 2) >> 24, 255u);
    EXPECT_EQ(page.At(0, 0), 0u);
}

/// The game's own program, on a copy of the content in which one resource is spoiled.
TEST(BrokenContent, EndsTheGameWithAMessageThatNamesTheFile) {
    namespace fs = std::filesystem;
    using Spoil = std::optional<std::string> (*)(std::string);
    const Spoil remove = [](std::string) -> std::optional<std::string> { return std::nullopt; };
    const Spoil cutShort = [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() - 3)); };
    const Spoil flipOneBit = [](std::string bytes) {
        // The length stays the same, so nothing but a look at the content can notice this.
        bytes[bytes.size() / 2] ^= 1;
        return std::optional(bytes);
    };
    const std::pair<const char*, Spoil> cases[] = {
        {"bundles/scene-main", remove},
        {"bundles/scene-level", cutShort},
        {"bundles/levels", flipOneBit},
        {"catalogues/store.json", cutShort},
        {"trees/shared", remove},
        {"rigs/pig", flipOneBit},
        {"font", cutShort},
        {"audio/index", flipOneBit},
    };
    const TempDir dir;
    fs::copy(TestAssets(), dir.File("assets"), fs::copy_options::recursive);
    for (const auto& [resource, spoil] : cases) {
        SCOPED_TRACE(resource);
        const std::string file = dir.File("assets/") + resource;
        const std::string intact = ReadWholeFile(file).value();
        // Removed first, because a spoiler that returns nothing means that the file stays away.
        fs::remove(file);
        if (const auto spoiled = spoil(intact)) platform::ReplaceFile(file, *spoiled);
        platform::ReplaceFile(dir.File("prefs.json"), R"({"user-coin": 700})");

        const std::string command = fmt::format(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
            "timeout 60 '{}' --assets {} --data-dir {} 2> {}",
            platform::BesideProgram("topple-grove"), dir.File("assets"), dir.Path(), dir.File("log"));
        const int status = std::system(command.c_str());
        // Put back before anything is judged, because the next case uses the same copy.
        platform::ReplaceFile(file, intact);

        // A game that hangs is ended by timeout, which then returns 124, so it is not mistaken for
        // one that stopped with its message.
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string log = ReadWholeFile(dir.File("log")).value();
        EXPECT_NE(log.find(file), std::string::npos) << log;
        EXPECT_EQ(platform::Preferences(dir.File("prefs.json")).GetInt("user-coin"), 700);
    }
}

// Started outside a desktop session, the game says what is missing and what to do about it, and stops.
TEST_F(StartUp, WithoutADisplayTheGameSaysWhatToDo) {
    const TempDir dir;
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "timeout 60 '{}' --assets {} --data-dir {} 2> {}",
        platform::BesideProgram("topple-grove"), TestAssets(), dir.Path(), dir.File("log"));
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string log = ReadWholeFile(dir.File("log")).value();
    for (const char* words : {"no display", "desktop session", "set DISPLAY"}) {
        EXPECT_NE(log.find(words), std::string::npos) << log;
    }
}

// A player without a sound device reads one line about it, not the sound library's own account of its search.
TEST_F(StartUp, WithoutASoundDeviceTheLogSaysSoOnce) {
    const TempDir dir;
    const std::string log = dir.File("log");
    // Runs until the first frame is shown, well after the sound device was looked for, then quits as a player would.
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ASAN_OPTIONS=detect_leaks=0 "
        "'{}' --verbose --assets {} --data-dir {} 2> {} & game=$!; tries=0; "
        "until grep -q 'First frame shown' {} || [ $tries -ge 600 ]; do sleep 0.1; tries=$((tries + 1)); done; "
        "kill $game; wait $game",
        platform::BesideProgram("topple-grove"), TestAssets(), dir.Path(), log, log);
    // The shell's status is that of its last command, wait, and so the game's own: being told to
    // end must count as an orderly exit. The loop gives up after 600 tries of 0.1 seconds, about a
    // minute.
    ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const std::string text = ReadWholeFile(log).value();
    ASSERT_NE(text.find("First frame shown"), std::string::npos) << text;

    std::istringstream lines(text);
    int warnings = 0;
    for (std::string line; std::getline(lines, line);) {
        // The game starts its log lines with a bracket, so a line without one came straight from a
        // library.
        EXPECT_TRUE(line.starts_with("[")) << "not the game's own: " << line;
        warnings += line.find("No sound device") != std::string::npos;
    }
    // With a sound card there is nothing to say; without one, the library's words are in the log, below the warning.
    EXPECT_LE(warnings, 1);
    if (warnings == 1) {
        EXPECT_NE(text.find("[debug] Sound library, "), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace grove
