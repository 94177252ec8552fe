/*
 * Checks that the player's progress outlives saving, loading, damaged text and a sudden kill. The
 * tests put raw values into Prefs, let MainModel or PlayerPrefsExtension read them, and compare
 * either the model or the saved JSON with what is expected. The platform runs on a simulated host
 * over a temporary directory, and OnDisk opens prefs.json anew, so that the file itself is judged
 * and not the live preferences. MainModel keeps its state in statics that outlast a test, so a
 * test that reads it loads it first with LoadConfig.
 */
#include "core/main_model.h"
#include "core/player_prefs_extension.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace grove {
namespace {

using enum PlayerType;
using platform::Prefs;
using Skins = std::vector<int>;

class SavedProgress : public testing::Test {
protected:
    void SetUp() override { StartPlatform(); }
    void TearDown() override { platform::Stop(); }

    // Apart from SetUp because the kill test starts the platform again midway: the directory is
    // the same, so the preferences are then read from the file that the killed child left.
    void StartPlatform() const { platform::Start({.dataDir = dir.Path()}, platform::Host::Simulated); }
    platform::Preferences OnDisk() const { return platform::Preferences(dir.File("prefs.json")); }

    const TempDir dir;
};

TEST_F(SavedProgress, AFreshInstallHasTheDefaults) {
    platform::Get().clock.Set(1700000000.5);
    MainModel::LoadConfig("{}");
    MainModel::SaveAllInfo();

    EXPECT_EQ(MainModel::totalSkin(), 3);
    EXPECT_EQ(MainModel::mapLevel, 0);
    EXPECT_EQ(MainModel::mapLevelAdventure, 0);
    EXPECT_EQ(OnDisk().ToJson(),
              R"({"current-skin-chick":1,"current-skin-cow":1,"current-skin-pig":1,"first-use-lucky-reward":0,)"
              R"("first-use-wheel":0,"key-quantity":0,"max-time-magnet":0.0,)"
              R"("mode-play-game":"{\"level_adventures\":[]}","noti-collection-card-skin":"",)"
              R"("offline-gift-countdown-time":"1700000000.5","progress-card-skins-chick":"",)"
              R"("progress-card-skins-cow":"","progress-card-skins-pig":"","show-inter-select-level":0,)"
              R"("spin-quantity":1,"time-magnet":0.0,"tutorial-use-decor":0,"unlock-skins-chick":"1",)"
              R"("unlock-skins-cow":"1","unlock-skins-pig":"1","user-coin":0,"user-heart":0,)"
              R"("watch-ads-skins":"{\"watch_ads_combo_skins\":[]}"})");
}

TEST_F(SavedProgress, EveryKeyIsLoadedAndWrittenBackUnchanged) {
    // The values are JSON text, so a string brings its own quotes. The cow's "1,9,2" is not in
    // order, so a save that sorted the list would show up as a difference.
    const std::pair<const char*, const char*> stored[] = {
        {"current-skin-cow", "2"},
        {"current-skin-pig", "3"},
        {"current-skin-chick", "4"},
        {"unlock-skins-cow", R"("1,9,2")"},
        {"unlock-skins-pig", R"("1,3")"},
        {"unlock-skins-chick", R"("1,4")"},
        {"unlock-skins-combo", R"("6,5")"},
        {"noti-collection-card-skin", R"("1:7;0:12")"},
        {"progress-card-skins-cow", R"("14_10,12_5")"},
        {"progress-card-skins-pig", R"("7_1")"},
        {"progress-card-skins-chick", R"("8_2")"},
        {"watch-ads-skins", R"("{\"watch_ads_combo_skins\":[{\"skin\":3,\"watch_ads\":2}]}")"},
        {"mode-play-game", R"("{\"level_adventures\":[{\"level\":1,\"current_star\":3}]}")"},
        {"user-heart", "11"},
        {"user-coin", "12"},
        {"spin-quantity", "13"},
        {"key-quantity", "14"},
        {"show-inter-select-level", "15"},
        {"first-use-wheel", "1"},
        {"tutorial-use-decor", "0"},
        {"first-use-lucky-reward", "1"},
        {"time-magnet", "1.5"},
        {"max-time-magnet", "30.5"},
        {"offline-gift-countdown-time", R"("1600000000.25")"},
        {"map-level", "4"},
        {"map-level-adventure", "2"},
        {"level-complete-adventure", "5"},
    };
    for (const auto& [key, json] : stored) ASSERT_TRUE(Prefs().SetJson(key, json));
    const std::string before = Prefs().ToJson();
    MainModel::LoadConfig("{}");

    EXPECT_EQ(MainModel::currentSkinPig(), 3);
    EXPECT_EQ(MainModel::GetCardSkins(Cow), Skins{12});
    EXPECT_EQ(MainModel::GetCardSkinProgress(12, Cow), 5);
    EXPECT_EQ(MainModel::GetWatchAdsComboSkin(3), 2);
    EXPECT_EQ(MainModel::GetStarLevelAdventure(1), 3);

    // With the keys gone, whatever the file holds at the end was written from the model and is not
    // left over from the setup. Trying on skin 20 must leave no trace there: the cow still wears
    // 2.
    for (const auto& [key, json] : stored) Prefs().Remove(key);
    MainModel::TrySkin(20, Cow);
    MainModel::SaveAllInfo();
    EXPECT_FALSE(OnDisk().Has("map-level"));
    // SaveAllInfo leaves the map levels out. Their own calls are given the level before: 4 was
    // loaded, 3 is passed, and the file must say 4 again.
    MainModel::SaveMapLevel(MainModel::mapLevel - 1);
    MainModel::SaveMapLevelAdventure(MainModel::mapLevelAdventure - 1);
    EXPECT_EQ(OnDisk().ToJson(), before);
}

TEST_F(SavedProgress, TextThatDoesNotParseCostsOnlyItsOwnKey) {
    // Some entries begin well, such as "1,two", and the whole text must be dropped all the same:
    // the cow ends with skin 1 alone and the pig with no card progress. The adventure entry is
    // valid JSON of the wrong shape.
    const std::pair<const char*, const char*> damaged[] = {
        {"unlock-skins-cow", "1,two"},
        {"progress-card-skins-pig", "7_1,9"},
        {"noti-collection-card-skin", "0:1;2"},
        {"watch-ads-skins", "{"},
        {"mode-play-game", R"({"level_adventures":7})"},
        {"offline-gift-countdown-time", "nan"},
        {"spin-quantity", "many"},
    };
    for (const auto& [key, text] : damaged) Prefs().SetString(key, text);
    Prefs().SetString("unlock-skins-pig", "1,5");
    Prefs().SetInt("user-coin", 900);
    const Log::Capture log;
    MainModel::LoadConfig("{}");

    for (const auto& [key, text] : damaged) EXPECT_NE(log.text.find(key), std::string::npos) << key;
    EXPECT_EQ(MainModel::unlockCowSkins, Skins{1});
    EXPECT_TRUE(MainModel::pigCardSkinsProgress.empty());
    EXPECT_TRUE(MainModel::notiCollectionCardSkin().empty());
    EXPECT_EQ(MainModel::offlineGiftTime, platform::Now());
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_EQ(MainModel::unlockPigSkins, (Skins{1, 5}));
    EXPECT_EQ(MainModel::totalCoin, 900);
}

TEST_F(SavedProgress, AListEndsAtItsFirstGapAndTheFirstOfEqualKeysWins) {
    // In "1,,3" the gap ends the list, so 3 is lost. The default "9" stays out of play because the
    // key exists: ",5" gives an empty list, not 9.
    const std::pair<const char*, Skins> lists[] = {{"1,2,", {1, 2}}, {"1,,3", {1}}, {",5", {}}, {"", {}}};
    for (const auto& [text, expected] : lists) {
        Prefs().SetString("list", text);
        EXPECT_EQ(PlayerPrefsExtension::GetListExtension("list", ',', "9"), expected) << text;
    }
    Prefs().SetString("map", "5_10,5_20");
    EXPECT_EQ(PlayerPrefsExtension::GetDictionaryExtension("map", ',', '_', ""),
              (PlayerPrefsExtension::Pairs{{5, 10}}));
}

TEST_F(SavedProgress, AStoredTimeSurvivesAChangeOfLanguage) {
    for (const auto& [before, after] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
        platform::Get().locale.decimalMark = before;
        PlayerPrefsExtension::SetSeconds("time", 1700000000.125);
        // The text carries the decimal mark in force when it was written, so the reader has to
        // accept one that differs from the current locale's.
        EXPECT_EQ(Prefs().GetString("time"), fmt::format("1700000000{}125", before));
        platform::Get().locale.decimalMark = after;
        EXPECT_EQ(PlayerPrefsExtension::GetSeconds("time", 0), 1700000000.125);
    }
}

TEST_F(SavedProgress, AProcessKilledWhileSavingLeavesTheOldStateOrTheNew) {
    // The ballast stretches each write, so that many of the kills land inside one.
    Prefs().SetString("ballast", std::string(200'000, 'x'));
    MainModel::LoadConfig("{}");
    MainModel::SaveAllInfo();

    RandomStream random(1);
    for (int round = 0; round < 60; ++round) {
        const int before = MainModel::totalCoin;
        // The child sends one byte after each finished save, so the bytes count the saves known to
        // be complete.
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(saves[0]);
            do {
                // Hearts rise in memory and reach the file with the coins' save, so unequal totals
                // would betray a torn state.
                ++MainModel::totalHeart;
                MainModel::UpdateTotalCoin(1);
            } while (write(saves[1], ".", 1) == 1);
            _exit(1);
        }
        // While the parent held a write end, the loop that drains the pipe would not see its end
        // and would hang.
        close(saves[1]);
        char mark;
        // Waits for the first save, so that the kill cannot come before there is one.
        int finished = static_cast<int>(read(saves[0], &mark, 1));
        usleep(random.Range(0, 8000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(saves[0], &mark, 1) == 1) ++finished;
        close(saves[0]);

        StartPlatform();
        MainModel::LoadUserInfo();
        ASSERT_TRUE(Prefs().Has("ballast"));
        ASSERT_EQ(MainModel::totalHeart, MainModel::totalCoin);
        const int gained = MainModel::totalCoin - before;
        // The kill may fall between a save and its byte: with five bytes read, five or six coins
        // are right.
        ASSERT_TRUE(gained == finished || gained == finished + 1) << gained << " after " << finished << " saves";
    }
}

}  // namespace
}  // namespace grove
