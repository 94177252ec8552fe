/*
 * Puts heroes into a deadly and a harmless pool and checks who is hurt, what they weigh and where
 * they end up. A listener records the hero of each hurt in order, so a test can tell one hero's
 * drowning from another's. The tests run at each frame rate.
 */
#include "core/main_model.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"

namespace grove {
namespace {

using namespace staging;
using enum PlayerType;

/// The pool from 10 to 23 drowns the pig and the chick, and shelves on the right. That from 28 to 36 drowns nobody.
class PoolsTest : public GameTestAtEachRate {
protected:
    void SetUp() override {
        Play("level level-test-pools\nuntil playing");
        GameController::ballHurtEvent.Add(&Node::Create("listener"),
                                          [this](bool, PlayerType hero) { hurt.push_back(hero); });
    }

    static float MassOf(PlayerType hero) { return Hero(hero).controller().Rigidbody().Mass(); }
    // Counts direct children of the deadly pool; there is one bubble for each hero drowning in it.
    static int Bubbles() {
        int count = 0;
        for (const Node& child : Scenes::FindNode("deadly")->Children()) count += child.name == "bubble";
        return count;
    }

    std::vector<PlayerType> hurt;
};
INSTANTIATE_TEST_SUITE_P(Hz, PoolsTest, FRAME_RATES);

TEST_P(PoolsTest, EachHeroDrownsOnItsOwnAndGetsItsMassBack) {
    Play("hero chick\nwalk 13");
    Put(Cow, {16, 0});
    Play("wait 0.9");
    // The cow stands in the same water and is not hurt.
    EXPECT_EQ(hurt, std::vector{Chick});
    EXPECT_EQ(Bubbles(), 1);
    Put(Cow, {3, 0});

    Play("hero pig\nwalk 11.2\nwait 1.5");
    EXPECT_EQ(Bubbles(), 2);
    EXPECT_EQ(MassOf(Cow), 400);
    EXPECT_GT(MassOf(Pig), 100);
    EXPECT_LT(Hero(Chick).Position().y, -2.9f);

    Play("hero chick\nwalk 25");
    EXPECT_EQ(MassOf(Chick), 8);
    // The bubble left is the pig's: the chick's went when it walked out, and its mass is back to
    // 8.
    EXPECT_EQ(Bubbles(), 1);
    hurt.clear();
    Play("wait 1");
    EXPECT_EQ(hurt, std::vector{Pig});
}

TEST_P(PoolsTest, ADrownedHeroComesBackOnTheBankAsLightAsEver) {
    MainModel::health = 40;
    MainModel::totalHeart = 1;
    // The chick starts out alive, so waiting for dead to be false would pass at once without the
    // wait for true before it.
    Play("hero chick\nwalk 13\nuntil state heroes.chick.dead == true\nuntil state heroes.chick.dead == false\nwait 3");
    EXPECT_EQ(MassOf(Chick), 8);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_GT(Hero(Chick).Position().y, -0.05f);
}

TEST_P(PoolsTest, LeavingASaveAreaOnTheBankDoesNotSaveADrowningHeroOnTheBottom) {
    Build(R"({"prefab": "objects/save-area", "at": [9, -1], "set": {"size": [4, 4], "revive": [-1, 1]}})");
    GameController::readyEvent.Raise();
    Play("hero chick\nwalk 13\nuntil hero y < -2.9\nwait 0.5");
    // The area at (9, -1) with revive (-1, 1) gives (8, 0), and sinking to the bottom must not
    // replace it.
    EXPECT_EQ(MainModel::savePointChick, (Vec2{8, 0}));
}

TEST_P(PoolsTest, EveryHeroCanSwimOutOfAHarmlessPool) {
    for (const PlayerType hero : HEROES) {
        Node& node = Hero(hero).GetNode();
        const Vec2 home = node.Position();
        node.SetPosition({30, 1});
        Play("hero " + node.name + "\nwait 3");
        EXPECT_LT(node.Position().y, -0.6f);
        // Space is held all the way to the bank at 26, since the pool begins at 28.
        Play("down Space\nwalk 26\nup Space\nuntil landed");
        node.SetPosition(home);
    }
    EXPECT_TRUE(hurt.empty());
}

TEST_P(PoolsTest, AFloatingCrateKeepsTheChickDry) {
    Scenes::FindNode("raft")->SetPosition({13, -0.5f});
    // The raft gets two seconds to settle first. Three seconds aboard are ample for a hurt to show
    // if the water reached the chick.
    Play("wait 2\nhero chick\nleap 9.5 13\nwait 3");
    EXPECT_GT(Hero(Chick).Position().y, 0);
    Play("jump 9.5");
    EXPECT_TRUE(hurt.empty());
}

}  // namespace
}  // namespace grove
