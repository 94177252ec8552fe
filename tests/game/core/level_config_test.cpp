/*
 * Pins down how an ever-growing level number maps onto a finite list of levels, which list the
 * play mode selects, and where the boss levels around the player lie. Each test builds a
 * LevelConfig from JSON and queries it, with the mode held by GameAssetManager and the player's
 * position by the static MainModel::mapLevel.
 */
#include "core/level_config.h"

#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "engine/engine_fixture.h"

namespace grove {
namespace {

class LevelConfigTest : public EngineTest {
protected:
    LevelConfig& Lists(const std::string& levels) {
        return *Build(R"({"GameAssetManager": {}, "LevelConfig": {"adventures": ["chase"], "levels": )" + levels + "}}")
                    .Get<LevelConfig>();
    }
};

// With four levels, laps one and two take 0 to 7; from 8 on a lap has three levels and starts at
// index 1. Level 11 is thus 1 + (11 - 8) % 3 = 1, "b". A list of one level cannot drop its first,
// so it stays at 0.
TEST_F(LevelConfigTest, TheFirstLevelIsLeftOutFromTheThirdLapOn) {
    const LevelConfig& config = Lists(R"(["a", "b", "c", "d"])");
    std::string played;
    for (int level = 0; level < 15; ++level) played += config.GetLevelName(config.GetRealLevelIndex(level));
    EXPECT_EQ(played, "abcdabcdbcdbcdb");
    EXPECT_EQ(config.GetRealLevelIndex(8 + 3 * 100000), 1);
    EXPECT_EQ(Lists(R"(["only"])").GetRealLevelIndex(7), 0);
}

TEST_F(LevelConfigTest, TheChosenModePicksTheList) {
    const LevelConfig& config = Lists(R"(["a", "b"])");
    // Past the end of the list the name is the index itself as text.
    EXPECT_EQ(config.GetLevelName(2), "2");
    GameAssetManager::api->SetModePlay(ModePlay::FlappyChick);
    EXPECT_EQ(config.GetLevelName(0), "a");
    GameAssetManager::api->SetModePlay(ModePlay::Adventure);
    EXPECT_EQ(config.GetLevelName(0), "chase");
    EXPECT_EQ(config.GetLevelName(1), "1");
}

TEST_F(LevelConfigTest, FindsTheBossLevelsAroundThePlayer) {
    constexpr const char* TWO_BOSSES = R"(["a", "BOSS-1", "c", "embossed", "e", "f"])";
    constexpr const char* NO_BOSS = R"(["a", "b", "c"])";
    // A boss is a level with "boss" in its name, in upper or lower case, so "embossed" counts. The
    // field last is the level after the latest boss passed, or 0 if there is none; next may be the
    // current level.
    struct Case {
        const char* levels;
        int mapLevel, last, next;
        const char* nextName;
    };
    // For level 5, "embossed" at 3 gives last 4, and "BOSS-1" in the second lap gives next 6 + 1 =
    // 7. Without a boss, next is the current level plus the list's length: 1 + 3 and 5 + 3.
    const Case cases[] = {
        {TWO_BOSSES, 0, 0, 1, "BOSS-1"},
        {TWO_BOSSES, 3, 2, 3, "embossed"},
        {TWO_BOSSES, 5, 4, 7, "BOSS-1"},
        {TWO_BOSSES, 7, 4, 7, "BOSS-1"},
        {NO_BOSS, 1, 0, 4, "b"},
        {NO_BOSS, 5, 3, 8, "b"},
        // The third lap, 12 to 16, and the fourth, 17 to 21, leave out "a": the level before "BOSS-1" is "f".
        {TWO_BOSSES, 12, 10, 12, "BOSS-1"},
        {TWO_BOSSES, 13, 13, 14, "embossed"},
        {TWO_BOSSES, 16, 15, 17, "BOSS-1"},
        {TWO_BOSSES, 17, 15, 17, "BOSS-1"},
        {TWO_BOSSES, 20, 20, 22, "BOSS-1"},
    };
    for (const Case& at : cases) {
        const LevelConfig& config = Lists(at.levels);
        MainModel::mapLevel = at.mapLevel;
        EXPECT_EQ(config.GetLastBossLevel(), at.last) << at.mapLevel;
        EXPECT_EQ(config.GetNextBossLevel(), at.next) << at.mapLevel;
        EXPECT_EQ(config.GetNextBossName(), at.nextName) << at.mapLevel;
    }
}

}  // namespace
}  // namespace grove
