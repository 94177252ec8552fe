/*
 * Checks how RemoteConfig settles its values from three sources: the server's answer, the values
 * activated earlier or registered as defaults, and the cache in the preferences. A test writes the
 * server's answer or the cache first and then calls Settle, which starts a fresh engine and pumps
 * until the cloud services report ready. The static fields of RemoteConfig and the preferences are
 * then compared. Whatever the input, the services must become ready, or the game would wait for
 * them.
 */
#include "core/remote_config.h"

#include "core/system_controller.h"
#include "engine/base/log.h"
#include "engine/engine_fixture.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace grove {
namespace {

using platform::DesktopRemoteValues;
using platform::Prefs;

class RemoteConfigTest : public EngineTest {
protected:
    void SetUp() override { StartPlatform(); }
    // The engine goes first, while the platform it runs on is still up.
    void TearDown() override {
        EngineTest::TearDown();
        platform::Stop();
    }

    // May be called again within a test to act as a restart: the data directory, and with it what
    // was stored, stays the same.
    void StartPlatform() const {
        platform::Start({.dataDir = dir.Path(), .remoteValues = dir.File("server.json")}, platform::Host::Simulated);
    }
    void Serve(std::string_view json) const { platform::ReplaceFile(dir.File("server.json"), json); }
    // Can run more than once per test, since it clears the ready flag and the engine first.
    // Readiness must not come inside InitCloudServices, but within three pumps after it.
    void Settle() {
        SystemVariable::cloudServicesReady = false;
        Engine::Reset();
        Build(R"({"RemoteConfig": {}})");
        SystemController::InitCloudServices();
        EXPECT_FALSE(SystemVariable::cloudServicesReady);
        for (int frame = 0; frame < 3; ++frame) platform::Pump(1.0 / 60);
        EXPECT_TRUE(SystemVariable::cloudServicesReady);
    }

    const TempDir dir;
};

TEST_F(RemoteConfigTest, FetchedValuesAreParsedAndCached) {
    // SHOW_DECOR and USE_AD_NATIVE are served as the opposite of what is expected below: the fetch
    // does not change these two. Test level 03 has a blank value and is left out.
    Serve(R"({"TIME_LEVEL": 90, "FORCE_PLAY_BEGIN": false, "SHOW_DECOR": true, "USE_AD_NATIVE": false,
              "SHOW_SPECIAL_SHOP": "3,, 7", "MAP_SORT_ORDER": "  ",
              "LEVEL_TEST_LIST": "LEVEL_TEST_02,LEVEL_TEST_03", "LEVEL_TEST_02": "trial", "LEVEL_TEST_03": " ",
              "TIME_DELAY_SHOW_INTER": {"data": [{"level_start": 1, "level_end": 10, "time": 45},
                                                 {"level_start": 5, "level_end": 20, "time": 30}]}})");
    Settle();

    EXPECT_EQ(RemoteConfig::timeLevel, 90);
    EXPECT_EQ(Prefs().GetInt("TIME_LEVEL"), 90);
    EXPECT_FALSE(RemoteConfig::forcePlayBegin);
    // The fallback -1 tells a stored false, 0, from a missing entry.
    EXPECT_EQ(Prefs().GetInt("FORCE_PLAY_BEGIN", -1), 0);
    EXPECT_FALSE(RemoteConfig::showDecor);
    EXPECT_TRUE(RemoteConfig::useAdNative);
    // Split at the commas only: the empty item and the space before 7 stay.
    EXPECT_EQ(RemoteConfig::levelsSpecialShop, (std::vector<std::string>{"3", "", " 7"}));
    EXPECT_TRUE(RemoteConfig::mapSortOrder.empty());
    EXPECT_EQ(RemoteConfig::testLevels, (RemoteConfig::TestLevels{{"02", "trial"}}));
    // Level 10 lies in both ranges and the first one wins. Level 11 is in the second only, and 21
    // is in neither and gets 60.
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(10), 45);
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(11), 30);
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(21), 60);
}

TEST_F(RemoteConfigTest, AFailedFetchGivesTheLastActivatedValuesOrTheRegisteredDefaults) {
    Serve(R"({"LEVEL_SHOW_X2_LEVEL_REWARD": 8})");
    Settle();
    // No JSON, so the fetch after the restart fails. The cache is then filled with other numbers
    // to show which source wins.
    Serve("<html>");
    StartPlatform();
    Prefs().SetInt("LEVEL_SHOW_X2_LEVEL_REWARD", 1);
    Prefs().SetInt("TIME_DELAY_NOTHANKS", 500);
    Prefs().SetInt("TIME_LEVEL", 70);
    Settle();

    // The 8 activated by the first fetch beats the cached 1. TIME_DELAY_NOTHANKS was never served,
    // so its registered default 2 beats the cached 500.
    EXPECT_EQ(RemoteConfig::levelShowX2Reward, 8);
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 2);
    EXPECT_EQ(RemoteConfig::timeLevel, 70) << "its registered default is the cached value";
}

TEST_F(RemoteConfigTest, WithoutCloudServicesTheCacheStays) {
    DesktopRemoteValues::Current().available = false;
    Prefs().SetInt("SHOW_DECOR", 1);
    Prefs().SetString("TIME_DELAY_SHOW_INTER", R"({"data": [{"level_end": 9, "time": 45}]})");
    Settle();

    EXPECT_TRUE(RemoteConfig::showDecor);
    // Without the services no default is registered either, so this stays 0 and not 2.
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 0);
    // The cached range would give 45 for level 1, as the next test shows, but it is not applied on
    // this path.
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(1), 60);
}

TEST_F(RemoteConfigTest, UnusableValuesChangeNothingAndHoldNothingUp) {
    const std::string cachedTimes = R"({"data": [{"level_end": 9, "time": 45}]})";
    Prefs().SetString("TIME_DELAY_SHOW_INTER", cachedTimes);
    Prefs().SetInt("TIME_LEVEL", 70);
    // A word for a number, a number beyond 32 bits, a word for a flag and broken JSON each leave
    // the earlier value in place. LEVEL_SHOW_DAILY_REWARD is good and must still be taken. Both
    // test levels shorten to "02", and the first one is kept.
    Serve(R"({"TIME_LEVEL": "long", "IDLE_CHEST_CD_TIME": 5000000000, "FORCE_PLAY_BEGIN": "perhaps",
              "TIME_DELAY_SHOW_INTER": "{", "LEVEL_SHOW_DAILY_REWARD": 3,
              "LEVEL_TEST_LIST": "LEVEL_TEST_02,LEVEL_TEST_LEVEL_TEST_02",
              "LEVEL_TEST_02": "first", "LEVEL_TEST_LEVEL_TEST_02": "second"})");
    Settle();

    EXPECT_EQ(RemoteConfig::timeLevel, 70);
    EXPECT_EQ(RemoteConfig::idleChestCDTime, 600);
    EXPECT_TRUE(RemoteConfig::forcePlayBegin);
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(1), 45);
    EXPECT_EQ(Prefs().GetString("TIME_DELAY_SHOW_INTER"), cachedTimes);
    EXPECT_EQ(RemoteConfig::testLevels, (RemoteConfig::TestLevels{{"02", "first"}}));
    EXPECT_EQ(RemoteConfig::levelShowDailyReward, 3);

    // Now the cached text itself is broken; Settle checks that the services become ready all the
    // same.
    Prefs().SetString("TIME_DELAY_SHOW_INTER", "[");
    Settle();
}

TEST_F(RemoteConfigTest, ANumberOutOfRangeKeepsTheValueItHad) {
    // The cached 0 is as unusable as the served -5, so TIME_LEVEL ends at its built-in 120. The
    // cached 900 is usable and outlasts the served 0.
    Prefs().SetInt("TIME_LEVEL", 0);
    Prefs().SetInt("IDLE_CHEST_CD_TIME", 900);
    Serve(R"({"TIME_LEVEL": -5, "IDLE_CHEST_CD_TIME": 0, "TIME_DELAY_NOTHANKS": 70000,
              "LEVEL_SHOW_CARDSKIN": -2147483648, "LEVEL_COUNT_SHOW_CARDSKIN": -1, "LEVEL_SHOW_DAILY_REWARD": 2147483647,
              "LEVEL_SHOW_POPUP_RATE_US": -1, "LEVEL_SHOW_LUCKY_SPIN": 999999999})");
    // Must exist before Settle, because the messages are written while the values are being read.
    const Log::Capture log;
    Settle();

    EXPECT_EQ(RemoteConfig::timeLevel, 120) << "nor is a cached 0 taken";
    EXPECT_EQ(RemoteConfig::idleChestCDTime, 900);
    EXPECT_EQ(Prefs().GetInt("IDLE_CHEST_CD_TIME"), 900);
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 0);
    EXPECT_EQ(RemoteConfig::levelShowCardSkin, 5);
    EXPECT_EQ(RemoteConfig::levelCountShowCardSkin, 6);
    EXPECT_EQ(RemoteConfig::levelShowDailyReward, 14);
    EXPECT_EQ(RemoteConfig::levelShowPopupRateUs, -1);
    EXPECT_EQ(RemoteConfig::levelShowLuckySpin, 999999999);
    // Two messages for one key: the first for the cached value, the second for the served one.
    EXPECT_NE(log.text.find("REMOTE CONFIG: TIME_LEVEL 0 is outside 1 to 3600; it stays 120"), std::string::npos);
    EXPECT_NE(log.text.find("REMOTE CONFIG: TIME_LEVEL -5 is outside"), std::string::npos) << log.text;
}

}  // namespace
}  // namespace grove
