// The services as the whole game uses them.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/home/home_fixture.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"

namespace grove {
namespace {

constexpr const char* UNTIL_CLIP = "until button CloseVideoOnclick";

using HouseClipInGame = HomeTest;

TEST_F(HouseClipInGame, HoldsALevelStillAndLetsGoOfItsControls) {
    Play("video player\nlevel level-test-rewards\nuntil playing\nwalk 16");
    Play("touch 1 down 0.168 0.89");  // The right pad, held into the skin stand and never lifted.
    Play(UNTIL_CLIP);
    // Kept as text and compared whole while the clip runs, so any change in this state shows up.
    const std::string heroes = session.Run("state heroes");
    const double gameTime = Time::Now();

    // The keys go down and up again inside the clip, near its end. They may move neither the
    // heroes nor the game's clock.
    Play("wait 2.9\ndown W\ndown Space\nwait 0.03\nup W\nup Space");
    EXPECT_EQ(session.Run("state heroes"), heroes);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(Audio::IsPaused());

    // The pad is still touched here. The cow's staying left of 18 for a second shows that the old
    // touch no longer steers her, and the last press shows that new input does work.
    Play(R"(
        until state model.cowSkin == 5
        wait 0.2
        expect heroes.cow.active == true
        expect heroes.cow.grounded == true
        wait 1
        expect heroes.cow.x < 18
        expect events has "WATCH_AD_INGAME_TRY_SKIN"
        press W
        until state heroes.pig.active == true)");
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(HouseClipInGame, CoversAPopupWhichIsPaidOnlyForTheWholeClip) {
    LaunchHome("video player\npref map-level 20\npref spin-quantity 0");
    Play(
        "tap ShopOnclick\nuntil button TabPackageOnclick\nwait 1\ntap TabPackageOnclick\nuntil button OnclickAds\nwait "
        "1");
    // Taken before the clip, to find the same buttons again after it is closed early.
    const std::string buttons = session.Run("state buttons");
    Play(R"(
        tap OnclickAds
        wait 2
        expect buttons == ["CloseVideoOnclick"]
        tap CloseVideoOnclick
        wait 2
        expect model.totalCoin == 0)");
    EXPECT_EQ(session.Run("state buttons"), buttons);

    // The clip ends between 2.9 s and 3.2 s after the tap, and the coins arrive only then.
    Play("tap OnclickAds\nwait 2.9\nexpect model.totalCoin == 0");
    EXPECT_TRUE(Audio::IsPaused());
    Play("wait 0.3\nexpect model.totalCoin == 500\nexpect popups has \"Store\"");
    EXPECT_FALSE(Audio::IsPaused());
}

/// The game on a data folder that the test prepares.
class InstalledGame : public testing::Test {
protected:
    void Play(std::string_view script) {
        // Opened by the first script and kept for the later ones, so a test can still put files
        // into the folder before the game starts.
        if (!m_session) m_session.emplace(playtest::Options{.dataDir = m_folder.Path(), .assets = TestAssets()});
        m_session->RunScript(script, "script");
    }
    void WinALevel() { Play("level level-01\nprove\nuntil button RankOnclick\nexpect model.mapLevel == 2"); }

    // Declared before the session and therefore destroyed after it, so the folder is still there
    // while the game closes.
    TempDir m_folder;
    Log::Capture m_log;
    std::optional<playtest::Session> m_session;
};

TEST_F(InstalledGame, IsPlayedToTheEndWhileTheLeaderboardHangs) {
    const RawServer hanging;
    // Has to be written before the first script opens the session. The doubled braces come out as
    // single ones.
    platform::ReplaceFile(m_folder.File("settings.json"), fmt::format(R"({{"leaderboardUrl": "{}"}})", hanging.Url()));
    WinALevel();
    Play(R"(
        tap RankOnclick
        until state texts has "LeaderBoard is not ready"
        expect popups lacks "LeaderBoard")");
}

TEST_F(InstalledGame, LogsALevelForEachAnalyticsBackend) {
    WinALevel();
    std::string log;
    for (const std::string& line : Split(ReadWholeFile(m_folder.File("analytics.jsonl")).value(), '\n')) {
        // Drops the unrelated events and keeps the order of the rest.
        if (line.find("LEVEL") != std::string::npos) log += line + '\n';
    }
    EXPECT_EQ(log, R"({"service":"cloud","event":"LEVEL_START_1","parameters":{}}
{"service":"cloud","event":"LEVEL_START","parameters":{"game_level":1}}
{"service":"attribution","event":"LEVEL_START","parameters":{"game_level":"1"}}
{"service":"game-analytics","event":"LEVEL_START","parameters":{"game_level":"1"}}
{"service":"cloud","event":"COMPLETE_LEVEL_1","parameters":{}}
{"service":"social","event":"COMPLETE_LEVEL","parameters":{"level":1}}
{"service":"cloud","event":"COMPLETE_LEVEL","parameters":{"game_level":1}}
{"service":"attribution","event":"COMPLETE_LEVEL_1","parameters":{}}
{"service":"attribution","event":"COMPLETE_LEVEL","parameters":{"game_level":"1"}}
{"service":"game-analytics","event":"COMPLETE_LEVEL_1","parameters":{}}
)");
}

/// Makes file permissions bind this thread even when the tests run as root.
void ObeyPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // Version 3 spreads the capabilities over two 32-bit words, and `CAP_DAC_OVERRIDE` lies in the
    // first.
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    // Reads the present rights first, so that writing them back changes one bit only. A pid of
    // zero means the calling thread.
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

TEST_F(InstalledGame, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
    namespace fs = std::filesystem;
    const std::string file = m_folder.File("prefs.json");
    const std::string before = R"({"user-heart": 7})";
    platform::ReplaceFile(file, before);
    // Without write permission on the folder no file can be created or renamed in it, so the
    // preferences have to be put there first.
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    ObeyPermissions();

    WinALevel();
    Play("expect model.totalHeart == 7\ntap RankOnclick\nuntil state texts has \"You\"");
    EXPECT_NE(m_log.text.find("Cannot write " + file), std::string::npos);
    EXPECT_EQ(ReadWholeFile(file), before);

    // Given back before the session closes, as closing it is what saves the progress held in
    // memory.
    fs::permissions(m_folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    m_session.reset();
    // The stored number is one below the model's: level 2 is saved as 1.
    EXPECT_EQ(platform::Preferences(file).GetInt("map-level"), 1);
}

}  // namespace
}  // namespace grove
