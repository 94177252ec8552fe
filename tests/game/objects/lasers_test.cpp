/*
 * Plays a level of beams, mirrors and water and checks the world after measured stretches of time.
 * Each test sends trigger keys or puts heroes in place, lets time run through Play, then reads
 * nodes, the health or the keys sent. Keys toggle, so the number and order of sends decide the
 * state.
 */
#include "core/main_model.h"
#include "engine/render/line.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"
#include "objects/water/object_water.h"

namespace grove {
namespace {

using namespace staging;

/// The brook runs from 14 to 19. The key "blue" turns the cold beam onto it and off again, and "red" the hot one.
/// A green beam runs from 23 to a receiver at 29.
class LasersTest : public GameTestAtEachRate {
protected:
    void SetUp() override { Play("level level-test-lasers\nuntil playing"); }

    // The state passed is true even when the key turns something off, so a test has to keep count
    // of its sends.
    void Send(const std::string& key, double seconds = 1) {
        GameController::DoTrigger(key, true);
        Play("wait " + std::to_string(seconds));
    }
    static bool IsFrozen() { return Scenes::FindNode("brook")->Get<ObjectWater>()->IsFrozen(); }
    static float AngleOf(std::string_view mirror) { return Scenes::FindNode(mirror)->FindChild("plate")->LocalAngle(); }
};
INSTANTIATE_TEST_SUITE_P(Hz, LasersTest, FRAME_RATES);

TEST_P(LasersTest, ColdBeatsHeatAndIceStaysUntilHeatAloneReachesIt) {
    const std::pair<const char*, bool> steps[] = {
        {"red", false},  {"blue", true},  // Hot, then both.
        {"red", true},   {"blue", true},  // Cold, then neither.
        {"blue", true},  {"red", true},   // Cold, then both.
        {"blue", false}, {"red", false},  // Hot, then neither.
    };
    for (const auto& step : steps) {
        Send(step.first);
        // The index comes from the step's address less the array's, so the loop variable must stay
        // a reference into the array.
        EXPECT_EQ(IsFrozen(), step.second) << "step " << &step - steps;
    }
}

TEST_P(LasersTest, WaterSparesThePigAndKillsTheChickOnceItsIceHasMelted) {
    const Player& pig = Put(PlayerType::Pig, {16.6f, 0});
    Play("wait 1");
    const Player& chick = Put(PlayerType::Chick, {16.6f, 0.3f});
    Play("wait 0.5");
    EXPECT_LT(pig.Position().y, -1.1f);

    Send("blue");
    // The second sending takes the cold beam away again. The ice stays, and carries both heroes
    // until heat comes.
    Send("blue");
    EXPECT_LT(Distance(pig.Position(), {16.6f, 0}), 0.1f) << "freezing lifts what wades";
    EXPECT_LT(Distance(chick.Position(), {16.6f, 1.3f}), 0.1f);

    Put(PlayerType::Chick, {14.6f, 0});
    // After 1.2 seconds of heat alone IsFrozen is already false, yet the chick is unhurt; a second
    // later it is dead.
    Send("red", 1.2);
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(MainModel::health, 100) << "the ice stands while it melts";
    Play("wait 1");
    EXPECT_EQ(MainModel::health, 0);
    EXPECT_EQ(MainModel::playerRevive, PlayerType::Chick);
}

TEST_P(LasersTest, WaterThatDoesNotKillThrowsItsHeroUp) {
    Build(R"({"prefab": "objects/water", "at": [37, 6], "set": {"m_healthReduce": 10}})");
    Put(PlayerType::Chick, {37, 6});
    Play("until state model.health == 90\nuntil state heroes.chick.y > 6.2");
}

TEST_P(LasersTest, AReceiverBearsAFlickerButGoesDarkBehindThePig) {
    std::vector<bool> sent;
    GameController::triggerEvent.Add(&Node::Create("listener"), [&](const std::string& key, bool state) {
        if (key == "jade") sent.push_back(state);
    });
    Put(PlayerType::Chick, {25, 0});
    Put(PlayerType::Pig, {27, 0});
    Play("wait 0.1");
    // The pig has blocked the beam for just 0.1 seconds, too short for the receiver to send
    // anything. The chick stays at 25 throughout.
    Put(PlayerType::Pig, {5, 0});
    Play("wait 1");
    EXPECT_TRUE(sent.empty());
    Put(PlayerType::Pig, {27, 0});
    Play("wait 1\nhero pig\nwalk 31\nwait 1");
    EXPECT_EQ(sent, (std::vector{false, true}));
}

TEST_P(LasersTest, AMirrorTurnsBackFromWhereItIsAndASwingingOnePausesThere) {
    Send("blue", 0.5);
    Send("blue", 0.2);
    // At 120 degrees a second, 0.5 seconds out reaches 105 and 0.2 seconds back gives 81, which is
    // 45 + 120 * 0.3.
    EXPECT_NEAR(AngleOf("cold-mirror"), 45 + 120 * 0.3f, 5);
    Play("wait 1");
    EXPECT_EQ(AngleOf("cold-mirror"), 45);

    Send("gold", 1.5);
    Send("gold");
    EXPECT_NEAR(AngleOf("swinging"), 90, 4);
    Send("gold", 0.3);
    // The second sending held it at 90 for a second; the third moves it on by about 27 degrees in
    // 0.3 seconds.
    EXPECT_NEAR(AngleOf("swinging"), 63, 7);
}

TEST_P(LasersTest, ABeamEndsInTheOpenSkyAndBetweenFacingMirrors) {
    const Node& rack = Build(R"({"at": [30, 50], "children": [
        {"name": "free", "prefab": "objects/laser-green", "at": [0, 5], "set": {"aim": 0}},
        {"name": "caught", "prefab": "objects/laser-green"},
        {"prefab": "objects/mirror", "at": [-2, 0], "set": {"m_startAngle": 90}},
        {"prefab": "objects/mirror", "at": [2, 0], "set": {"m_startAngle": 90}}]})");
    Play("wait 0.1");
    const auto free = rack.FindChild("free/beam")->Get<Line>()->Points();
    EXPECT_NEAR(Distance(free.front(), free.back()), 1000, 0.01f);
    // 102 points make 101 straight stretches: the reflections stop at a fixed count, where two
    // facing mirrors would otherwise keep them going for ever.
    EXPECT_EQ(rack.FindChild("caught/beam")->Get<Line>()->Points().size(), 102u);
}

}  // namespace
}  // namespace grove
