/*
 * Checks how the three heroes move, stack, ride, get hurt, revive and celebrate in one test level,
 * with every case repeated at each frame rate. Scripts hold keys and walk heroes, while the tests
 * place bodies, build small platforms or call GameController directly. EveryFrame checks a
 * condition after each single frame, which catches jitter that a look at the end would miss.
 * Distances and speeds are therefore given in units and seconds, not in frames.
 */
#include "core/main_model.h"
#include "game/game_fixture.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "objects/common/hero_contact.h"
#include "objects/common/hero_list.h"

namespace grove {
namespace {

class TestCarrier final : public Component {
    void OnTriggerStay(Collider& other) override { CarryByFeet(other, GetNode()); }
    void OnTriggerExit(Collider& other) override { ReleaseByFeet(other); }
};

// Entries only grows, by what Add reports, while the list follows who is inside now. A hero that
// touches the zone with several colliders must still count once.
class TestZone final : public Component {
public:
    HeroList inside;
    int entries = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        entries += inside.Add(HeroOf(other, AllowType::Cow | AllowType::Chick));
    }
    void OnTriggerExit(Collider& other) override { inside.Remove(HeroOf(other)); }
};

/// The cow is in control at 10, the pig stands at 14 and the chick at 17. A slope rises from 40 to 54.
class HeroTest : public GameTestAtEachRate {
protected:
    void SetUp() override { Play("level level-test-heroes\nuntil playing"); }

    static Player& Cow() { return *Player::Find(PlayerType::Cow); }
    static Player& Pig() { return *Player::Find(PlayerType::Pig); }
    static Player& Chick() { return *Player::Find(PlayerType::Chick); }
    static std::string_view Clip(const Player& hero) { return hero.Skeleton().Current().Name(); }
    // Registers the JSON as a prefab and places one instance of it in the scene.
    static Node& Build(std::string json) { return Instantiate(Library::Add("built", std::move(json))); }

    // Turns seconds into frames, so 3 s at 60 Hz are 180 checks. It stops at the first failure,
    // which keeps one fault from being reported for every later frame.
    template <class Check>
    void EveryFrame(double seconds, Check check) {
        for (int frame = 0; frame < seconds * GetParam() && !HasFailure(); ++frame) {
            session.Frame();
            check();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Hz, HeroTest, FRAME_RATES);

TEST_P(HeroTest, AStackOfThreeOnTheChickNeitherSinksNorJitters) {
    Pig().GetNode().SetPosition({17.2f, 2});
    Cow().GetNode().SetPosition({16.8f, 8});
    Play("wait 2");
    const Vec2 top = Cow().Position();
    // The cow stands on the pig and the pig on the chick: 0.75 for the chick and 1.3 for the pig
    // put its feet at about 2.05.
    EXPECT_NEAR(top.y, 0.75f + 1.3f, 0.06f);
    EveryFrame(3, [&] { EXPECT_LT(Distance(Cow().GetNode().DrawTransform().origin, top), 0.002f); });
    Play("jump 12");
    EXPECT_LT(Cow().Position().y, 0.05f);
}

TEST_P(HeroTest, HeroesRevivedAtOnePointComeOutStackedAndFree) {
    // All three get the same point, so they have to be stacked and not pushed into each other. The
    // cow is 1.8 high and the pig 1.3, which puts the chick at 3.1. The walks afterwards show that
    // none is stuck.
    for (const PlayerType hero : HEROES) GameController::SavePoint({20, 0}, hero);
    GameController::DoRevival();
    Play("wait 1");
    EXPECT_LT(Distance(Cow().Position(), {20, 0}), 0.1f);
    EXPECT_LT(Distance(Pig().Position(), {20, 1.8f}), 0.1f);
    EXPECT_LT(Distance(Chick().Position(), {20, 3.1f}), 0.1f);
    Play("hero chick\nwalk 25\nuntil landed\nhero pig\nwalk 16");
}

TEST_P(HeroTest, WalksSmoothlyAcrossTheJoinsOfAFloor) {
    Node& floor = Build(R"({"at": [2, 8]})");
    // Fifty separate boxes side by side, with their tops at height 8. At speed 6 the cow gets from
    // 4 to about 47 in the 7.2 s, so it crosses many joins and stays on the floor.
    for (int x = 0; x < 50; ++x) {
        Node& slab = Node::Create("slab", &floor);
        slab.SetLayer(Layers::Index("ground"));
        slab.SetLocalPosition({static_cast<float>(x), -0.5f});
        slab.Add<BoxCollider>();
    }
    Cow().GetNode().SetPosition({4, 8.02f});
    Play("down Right\nwait 0.2");
    float before = Cow().GetNode().DrawTransform().origin.x;
    EveryFrame(7, [&] {
        const Vec2 drawn = Cow().GetNode().DrawTransform().origin;
        // The exchange stores the new x and gives back the old one. Step times frame rate is the
        // speed, which has to be 6 in every single frame.
        EXPECT_NEAR((drawn.x - std::exchange(before, drawn.x)) * GetParam(), 6, 0.02f);
        EXPECT_NEAR(drawn.y, 8.015f, 0.01f);
        EXPECT_EQ(Clip(Cow()), "run");
    });
}

TEST_P(HeroTest, CanJumpAgainAfterLandingOnASlopeAtARun) {
    Cow().GetNode().SetPosition({41, 6});
    Play("down Right\nwait 0.8");
    // The slope rises under the running cow, so it must count as grounded in each frame and not
    // just now and then.
    EveryFrame(0.5, [] { EXPECT_TRUE(Cow().controller().CanJump()); });
    Play("up Right\nwait 0.6");
    // Once the key is up, the cow must not slide down the slope.
    const Vec2 rest = Cow().Position();
    Play("wait 2");
    EXPECT_LT(Distance(Cow().Position(), rest), 0.01f);
}

TEST_P(HeroTest, RidesALiftUpAndDownAndCanJumpAtAnyMoment) {
    // The solid box reaches from 0.4 below the origin up to it, so the lift's y is the height of
    // its floor. The thin trigger lies across that floor and meets the feet of whoever stands
    // there.
    Node& lift = Build(R"({
        "at": [6, 1], "tag": "elevator", "layer": "physic-object", "Body": {"type": "Kinematic"}, "OneWayPlatform": {},
        "BoxCollider": [{"size": [4, 0.4], "offset": [0, -0.2]}, {"size": [3.9, 0.1], "trigger": true}]})");
    lift.Add<TestCarrier>();
    Play("jump 6");
    ASSERT_EQ(Cow().GetNode().Parent(), &lift);
    const float x = Cow().Position().x;

    // Up and down take 2.6 s together, while a round lasts a little over one, so the jumps fall at
    // different points of the ride.
    Tweens::MoveY(lift, 5, 1.3f).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopKind::Yoyo);
    for (int round = 0; round < 6; ++round) {
        Play("wait 0.1");
        EveryFrame(0.9, [&] {
            EXPECT_LT(Distance(Cow().GetNode().DrawTransform().origin, {x, lift.Position().y + 0.015f}), 0.015f);
            EXPECT_TRUE(Cow().controller().CanJump());
        });
        Play("press Space");
        EXPECT_GT(Cow().Position().y - lift.Position().y, 0.3f);
        Play("until landed");
    }
    Play("walk 11\nuntil landed");
    // Off the lift the cow has to hang under its own parent again, or it would go on moving with
    // the platform.
    EXPECT_EQ(Cow().GetNode().Parent(), Cow().parent.Get());
    EXPECT_EQ(Cow().direction(), 1);
}

TEST_P(HeroTest, AZoneCountsEachAllowedHeroOnce) {
    // The zone spans 9.5 to 18.5 and so holds all three heroes from the start. The pig isn't an
    // allowed type, which leaves two entries. After the cow walks out the chick remains, but it
    // isn't the hero in control.
    const TestZone& zone =
        Build(R"({"at": [14, 1], "BoxCollider": {"size": [9, 4], "trigger": true}})").Add<TestZone>();
    GameController::ActiveMagnet(true);
    Play("walk 11\nwalk 10\njump");
    EXPECT_EQ(zone.entries, 2);
    EXPECT_FALSE(zone.inside.Contains(Pig()));
    EXPECT_TRUE(zone.inside.HasActive());
    Play("walk 5");
    EXPECT_EQ(zone.inside.Count(), 1);
    EXPECT_FALSE(zone.inside.HasActive());
}

TEST_P(HeroTest, AHurtHeroIsLockedAndImmortalUntilItsFlinchEndsOrIsCutShort) {
    // The second round breaks off the flinch with another animation. The lock and the immortality
    // have to end then too, or the hero would keep both.
    for (const bool cutShort : {false, true}) {
        const int health = MainModel::health;
        const float x = Cow().Position().x;
        Hurt(Cow(), 20);
        Play("down Left\nwait 0.2");
        // This hit falls within the flinch and must cost nothing, so only the first 20 are gone.
        Hurt(Cow(), 20);
        EXPECT_EQ(MainModel::health, health - 20);
        EXPECT_NEAR(Cow().Position().x, x, 1e-3f);
        EXPECT_EQ(Clip(Cow()), "hit");

        if (cutShort) Cow().PlayAnimCollectCoin();
        Play("until hero x < " + std::to_string(x - 1));
        EXPECT_FALSE(MainModel::playerImmortal);
        EXPECT_EQ(Clip(Cow()), "run");
        Play("up Left\nwait 0.1");
    }
}

TEST_P(HeroTest, ADeadHeroComesBackWhereItLastStoodOnGround) {
    MainModel::totalHeart = 1;
    // The pig is killed in mid-jump, so the place of death and the last ground at 12.5 differ.
    Play("hero pig\nwalk 12.5\ndown Right\npress Space\nwait 0.3\nup Right");
    Hurt(Pig(), 100);
    Play("wait 1.9");
    EXPECT_TRUE(Pig().dead);
    EXPECT_FALSE(Pig().Skeleton().IsVisible());
    EXPECT_GT(Pig().Position().y, 2);
    // The heart is paid at the revival and not at the death, so it is still there now.
    EXPECT_EQ(MainModel::totalHeart, 1);

    Play("until state heroes.pig.dead == false");
    EXPECT_EQ(MainModel::totalHeart, 0);
    EXPECT_TRUE(Pig().Skeleton().IsVisible());
    Play("wait 0.4");
    EXPECT_LT(Distance(Pig().Position(), {12.5f, 0.5f}), 0.3f);
    Play("walk 15\nhero cow\nwalk 8");
    EXPECT_FALSE(MainModel::playerImmortal);
}

TEST_P(HeroTest, AnAirborneHeroCelebratesOnlyOnceItStands) {
    // The cow is in the air when the level ends, while the pig stands and can celebrate at once.
    Play("press Space");
    GameController::Finish({});
    Play("wait 0.2");
    EXPECT_TRUE(Clip(Pig()).starts_with("win_"));
    EXPECT_FALSE(Clip(Cow()).starts_with("win_"));
    Play("wait 1.5");
    EXPECT_TRUE(Clip(Cow()).starts_with("win_"));
}

TEST_P(HeroTest, TheFlappyChickClimbsGlidesInAndTumblesOnlyOnce) {
    Play("hero chick");
    MainModel::mapType = ModePlay::FlappyChick;
    GameController::StartAutoModeAdventure(true);
    Play("down Space\nuntil hero y > 5\nup Space\nuntil hero y < 3");
    EXPECT_EQ(Clip(Chick()), "air_on");
    Play("until hero y < 0.5");
    EXPECT_EQ(Clip(Chick()), "air_off");

    Play("down Space\nuntil hero y > 3\nup Space\nwait 0.1");
    Chick().AirDeadPlayer();
    Play("wait 0.9");
    EXPECT_TRUE(Clip(Chick()).starts_with("air__dead_"));
    // A second call during the tumble must leave the same animation entry running. A restart would
    // also put off the moment when the chick vanishes.
    const RigEntry tumble = Chick().Skeleton().Current();
    Chick().AirDeadPlayer();
    EXPECT_EQ(Chick().Skeleton().Current(), tumble);
    Play("wait 0.2");
    EXPECT_FALSE(Chick().Skeleton().IsVisible());
    EXPECT_FALSE(Chick().controller().Rigidbody().IsSimulated());
}

TEST_P(HeroTest, SlowMotionNeverCompoundsAndAFlapEndsIt) {
    // Called twice on purpose. A factor of 0.2 turns speed 6 into 1.2 and mass 8 into 1.6; applied
    // twice it would leave 0.24 and 0.32.
    FlappyChickController::SlowMotion(true);
    FlappyChickController::SlowMotion(true);
    Play("down Left\nwait 1\nup Left");
    EXPECT_NEAR(Cow().Position().x, 10 - 1.2f, 0.1f);
    EXPECT_FLOAT_EQ(Chick().controller().Rigidbody().Mass(), 1.6f);
    EXPECT_FLOAT_EQ(Chick().Skeleton().TimeScale(), 0.2f);
    // The chick's flap ends the slow motion for all heroes, so the cow's gravity is checked as
    // well.
    Chick().controller().Flap();
    EXPECT_FLOAT_EQ(Chick().controller().Rigidbody().Mass(), 8);
    EXPECT_FLOAT_EQ(Cow().controller().Rigidbody().GravityScale(), 1);
}

}  // namespace
}  // namespace grove
