/*
 * Puts heroes in the way of hazards and monsters and reads the outcome from health, positions and
 * whether a node still exists. Health belongs to MainModel and is shared by the heroes, so losses
 * add up within a test and the expected totals depend on the order of the steps. Most waits are
 * scripted in seconds; where timing depends on a monster, the test waits for its position or
 * animation first.
 */
#include "core/main_model.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"
#include "objects/monsters/monster.h"
#include "objects/monsters/object_monster_fire_bullet.h"

namespace grove {
namespace {

using namespace staging;

class DangerTest : public GameTest {
protected:
    void Enter(const std::string& map) { Play("level level-test-" + map + "\nuntil playing\nhero pig"); }
};

TEST_F(DangerTest, FlaxThrowsEveryHeroOutHoweverHeavy) {
    Enter("hazards");
    // All are parked far off first, so that just the hero being tried touches the flax.
    for (const PlayerType type : HEROES) Put(type, {37, 0});
    for (const PlayerType type : HEROES) {
        const int before = MainModel::health;
        const Player& hero = Put(type, {9.7f, 0.6f});
        Play("wait 1.5");
        EXPECT_EQ(MainModel::health, before - 20);
        EXPECT_LT(hero.controller().BodyCollider().Bounds().max.x, 10);
        Put(type, {37, 0});
    }
}

TEST_F(DangerTest, APitKillsAHeroWhoFellInWhileImmuneAndRevivesItOutside) {
    Enter("hazards");
    Put(PlayerType::Pig, {38, 0});
    Play("wait 0.2");
    // Immunity lasts through the fall and ends with the pig already in the pit, so the pit has to
    // act on a hero that is inside it and not only on one entering.
    MainModel::playerImmortal = true;
    const Player& pig = Put(PlayerType::Pig, {41, -0.5f});
    Play("wait 1");
    MainModel::playerImmortal = false;
    Play("wait 0.8");
    EXPECT_TRUE(pig.dead);

    GameController::DoRevival();
    EXPECT_LT(pig.Position().x, 40);
}

TEST_F(DangerTest, FallingFlaxBreaksHarmlesslyOnAPartOfNoKnownHero) {
    Enter("hazards");
    // It carries the tag and layer of a hero but is built without a Player, and it hangs between
    // the spike and the pig.
    Build(R"({"at": [20, 3], "tag": "Player", "layer": "player", "BoxCollider": {"trigger": true}})");
    const Ref<Node> spike = Named("spike", Named("taken"));
    Put(PlayerType::Pig, {20, 0});
    Play("wait 1.5");
    EXPECT_FALSE(spike);
    EXPECT_EQ(MainModel::health, 100) << "it went on to the pig";
}

TEST_F(DangerTest, APillarHurtsAlongItsHeightAndNoHigher) {
    Enter("hazards");
    Put(PlayerType::Pig, {47.5f, 2.4f});
    // The pig starts above the pillar's reach and falls: unhurt after 0.1 seconds, hurt once by
    // 0.4.
    Play("wait 0.1\nexpect model.health == 100\nwait 0.3\nexpect model.health == 80");
}

TEST_F(DangerTest, TheMaceShakesTheCameraOnlyForTheHeroInControlAndHurtsUnderIt) {
    Enter("hazards");
    int shakes = 0;
    GameController::shakeCameraEvent.Add(Player::Find(PlayerType::Pig), [&] { ++shakes; });
    Put(PlayerType::Chick, {27.5f, 0});
    // Waits for a full stroke, down to the ground and up again, so a shake caused by the chick
    // would have been counted by then.
    Play("until node mace/head y < 0.01\nuntil node mace/head y > 3.5");
    EXPECT_EQ(shakes, 0);

    Put(PlayerType::Pig, {25, 0});
    Play("until node mace/head y < 0.01\nwait 0.5");
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(MainModel::health, 80);
}

TEST_F(DangerTest, AHeroFromAboveKillsOnlyTheMonstersWithoutSpikes) {
    Enter("monsters");
    const std::pair<const char*, bool> monsters[] = {{"turnip", true},   {"crow", true},  {"chili", true},
                                                     {"eggplant", true}, {"wasp", false}, {"cactus", false}};
    for (const auto& [name, dies] : monsters) {
        SCOPED_TRACE(name);
        const int before = MainModel::health;
        const Ref<Node> monster = Scenes::FindNode(name);
        // Dropped from 2 units above and taken away after 0.4 seconds, so a monster that survives
        // has little time to hurt it twice.
        Put(PlayerType::Pig, monster->Position() + Vec2{0, 2});
        Play("wait 0.4");
        Put(PlayerType::Pig, {50, 0});
        Play("wait 1");
        EXPECT_EQ(!monster, dies);
        EXPECT_EQ(MainModel::health, dies ? before : before - 20);
    }
}

TEST_F(DangerTest, TheTurnipHurtsFromTheSideAndTheSpiderFromAbove) {
    Enter("monsters");
    // The turnip has to be well to the right of the pig's place at 10, so that they meet side on.
    Play("until node turnip x > 13.5");
    Put(PlayerType::Pig, {10, 0});
    Play("until state model.health == 80\nwait 1");
    EXPECT_FALSE(Scenes::FindNode("turnip"));

    Play("until node spider/body y > 3");
    Put(PlayerType::Pig, {46, 0});
    Play("until node spider/body y < 1");
    EXPECT_EQ(MainModel::health, 60);
}

TEST_F(DangerTest, ACactusWearsOutOnItsLastTouch) {
    Enter("monsters");
    // The first touch leaves the cactus standing and the second finishes it. Both cost 20, which
    // takes 100 to 60.
    for (const bool survives : {true, false}) {
        Put(PlayerType::Pig, {33, 0});
        Play("wait 0.1");
        Put(PlayerType::Pig, {50, 0});
        Play("wait 1");
        EXPECT_EQ(Scenes::FindNode("cactus") != nullptr, survives);
    }
    EXPECT_EQ(MainModel::health, 60);
}

TEST_F(DangerTest, TheBurrComesForAHeroAndHurtsEverySecondUntilItLeaves) {
    Enter("monsters");
    Play("wait 1");
    EXPECT_NEAR(Scenes::FindNode("burr")->Position().x, 72, 0.01);

    Put(PlayerType::Pig, {68, 2});
    // Counted from the first hit, 2.5 seconds hold the hits at 1 and 2 but not the one at 3: 80
    // goes to 40.
    Play("until state model.health == 80\nwait 2.5");
    EXPECT_EQ(MainModel::health, 40);
    Put(PlayerType::Pig, {50, 0});
    Play("wait 2");
    EXPECT_EQ(MainModel::health, 40);
}

TEST_F(DangerTest, AChiliKilledInTheMiddleOfItsAttackDoesNotShoot) {
    Enter("monsters");
    Node& chili = Named("chili");
    const Rig& rig = *chili.GetInChildren<Rig>();
    // Seeing the pause first means the attack found next has only just begun, and its shot is
    // still to come.
    session.Until("a pause", [&] { return rig.Current().Name() == "stand"; });
    session.Until("the attack", [&] { return rig.Current().Name() == "attack"; });
    // Copied now, because the chili is gone by the time the bullets are compared with its place.
    const Vec2 place = chili.Position();
    Put(PlayerType::Pig, place + Vec2{0, 1.4f});
    for (int frame = 0; frame < 90; ++frame) {
        session.Frame();
        SceneTree::Top().ForEach<ObjectMonsterFireBullet>([&](const Component& bullet) {
            EXPECT_FALSE(bullet.IsLive() && Distance(bullet.Position(), place) < 1.5f);
        });
    }
    EXPECT_FALSE(Scenes::FindNode("chili"));
}

TEST_F(DangerTest, BulletsThatLeaveTheLevelAreRemovedAndAMirroredChiliShootsRight) {
    Enter("monsters");
    Scenes::FindNode("chili")->SetLocalScale({-1, 1});
    float lowest = 0;
    float rightmostLow = 0;
    // Looks ten times a second for 15 seconds, often enough to catch bullets on their way down.
    for (int look = 0; look < 150; ++look) {
        Play("wait 0.1");
        SceneTree::Top().ForEach<ObjectMonsterFireBullet>([&](const Component& bullet) {
            const Vec2 at = bullet.Position();
            lowest = std::min(lowest, at.y);
            if (at.x < 60) rightmostLow = std::max(rightmostLow, at.x);
        });
    }
    // A bullet must be seen below -5, which shows that some do leave the level, but none as low as
    // -10, where it should have been removed.
    EXPECT_LT(lowest, -5);
    EXPECT_GT(lowest, -10);
    EXPECT_GT(rightmostLow, 40) << "it passes through the cactus";
}

}  // namespace
}  // namespace grove
