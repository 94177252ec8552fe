/*
 * Plays a level of coins, doors, levers, zones, rotators and a gate, and checks how they answer to
 * heroes and trigger keys. Heroes are moved by Play scripts or set down with Put, while Send
 * raises a key without anybody pressing anything. A listener gathers the keys sent and their
 * states in order, so that comparing the whole list also catches a key sent twice. The lever test
 * runs on the same fixture at several frame rates.
 */
#include "core/main_model.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world_text.h"
#include "engine/rig/rig.h"
#include "game/objects/staging.h"
#include "level/game_controller.h"
#include "objects/effects/one_shot_effect.h"
#include "objects/gate/object_home.h"

namespace grove {
namespace {

using namespace staging;

/// From the left: the pig, the cow (in control) and the chick at 8, coins, a star, the red plate at 16, the blue lever
/// at 22, the gold key above 29 and its door at 32, the two trigger zones, a save area from 40 to 44, the gate at 57.
class MechanismsTest : public GameTest {
protected:
    using Sent = std::vector<std::pair<std::string, bool>>;

    explicit MechanismsTest(int hz = 60) : GameTest(hz) {}

    void SetUp() override {
        Play("level level-test-mechanisms\nuntil playing");
        // The listener is added once the level is playing, so the list holds nothing from before
        // that.
        GameController::triggerEvent.Add(session,
                                         [this](const std::string& key, bool on) { sent.emplace_back(key, on); });
    }

    // Height of the leaf above its closed place: 0 is shut, and the red and blue doors open to
    // 2.5.
    static float Lift(std::string_view door) { return Named(door).FindChild("leaf")->LocalPosition().y; }
    void Send(const std::string& key, double thenWait) {
        GameController::DoTrigger(key, true);
        session.Wait(thenWait);
    }

    Sent sent;
};

TEST_F(MechanismsTest, AHerosOwnCoinIsThereOnlyForThatHero) {
    Put(PlayerType::Chick, {0.5f, 0});
    Play("walk 11");
    EXPECT_EQ(Scenes::FindNode("text")->Get<WorldText>()->Text(), "+5");
    Play("jump 14.5\nwait 0.5");
    EXPECT_EQ(MainModel::levelCoin, 1);

    // From here a coin counts double: the text goes from +5 to +10, and the pig's coin takes the
    // total from 1 to 3.
    MainModel::ActiveCoinInGame(2);
    Play("hero pig\nwait 0.6\nwalk 11");
    EXPECT_EQ(Scenes::FindNode("text")->Get<WorldText>()->Text(), "+10");
    EXPECT_EQ(MainModel::levelCoin, 3);
}

TEST_F(MechanismsTest, CoinsInARowTurnOneAfterAnotherAndMostlyShowTheirFace) {
    std::vector<const Rig*> row;
    for (float x = 20; x < 30; ++x) {
        row.push_back(Instantiate(Library::Get("objects/coin"), {x, 9}, nullptr).Get<Rig>());
    }
    // A turning coin is drawn by narrowing its x axis, so an axis shorter than 0.6 means the coin
    // is well away from showing its face.
    const auto isTurned = [](const Rig* coin) { return coin->PartToWorld("coin").xAxis.Length() < 0.6f; };
    std::vector<int> framesTurned(row.size());
    for (int frame = 0; frame < 180; ++frame) {
        session.Frame();
        // An assertion rather than an expectation, so that one bad frame ends the test instead of
        // failing again on many of the 180.
        ASSERT_LE(std::ranges::count_if(row, isTurned), 3) << frame;
        for (size_t i = 0; i < row.size(); ++i) framesTurned[i] += isTurned(row[i]);
    }
    EXPECT_GT(std::ranges::min(framesTurned), 0);
    EXPECT_LT(std::ranges::max(framesTurned), 20);
}

TEST_F(MechanismsTest, AStarCountsOnceAndAHintShowsOnlyToAHeroInItsZone) {
    Play("hero chick\nwalk 14\nuntil state texts has \"1/2\"");
    const Node& bubble = *Named("hint").FindChild("bubble");
    EXPECT_FALSE(bubble.IsActive());
    Put(PlayerType::Chick, {39, 0});
    Play("walk 42");
    EXPECT_TRUE(bubble.IsActive());
    Play("walk 45\nexpect texts has \"1/2\"");
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(MechanismsTest, TheMagnetDrawsACoinFromAfar) {
    GameController::ActiveMagnet(true);
    Play("wait 1");
    EXPECT_EQ(MainModel::levelCoin, 1);
}

TEST_F(MechanismsTest, APlateHoldsItsDoorUntilTheLastPresserLeaves) {
    // Chick and cow both press the plate, then the chick leaves. The cow still holds it, so there
    // must be no second "red" yet.
    Play("hero chick\nwalk 16.6\nhero cow\nwalk 14.8\nhero chick\nwalk 19\nwait 0.6");
    EXPECT_EQ(sent, (Sent{{"red", true}}));
    EXPECT_FLOAT_EQ(Lift("red-door"), 2.5f);
    EXPECT_FALSE(Named("red-door").Get<Collider>()->IsEnabled());

    Play("hero cow\nwalk 13");
    // Checked before the wait: the door has to block as soon as the plate is released, not when
    // the leaf has come down.
    EXPECT_TRUE(Named("red-door").Get<Collider>()->IsEnabled());
    Play("wait 0.6");
    EXPECT_EQ(sent, (Sent{{"red", true}, {"red", false}}));
    EXPECT_FLOAT_EQ(Lift("red-door"), 0);
}

TEST_F(MechanismsTest, AClosingDoorShovesEachHeroAsideAndNotIntoTheGround) {
    Build(R"({"prefab": "objects/door", "at": [50, 0], "set": {"m_key": "grey"}})");
    for (const PlayerType type : HEROES) {
        Node& hero = Hero(type).GetNode();
        const Vec2 start = hero.Position();
        // Opens the door, and the next sending closes it on the hero standing in it. Two sends a
        // round leave the door shut for the next hero.
        Send("grey", 0.6);
        hero.SetPosition({50, 0});
        Send("grey", 1.5);
        EXPECT_GT(std::abs(hero.Position().x - 50), 0.7f) << hero.name;
        EXPECT_NEAR(hero.Position().y, 0, 0.1f) << hero.name;
        hero.SetPosition(start);
    }
}

TEST_F(MechanismsTest, AKeyDoorWaitsForItsKeyAndThenSpendsIt) {
    Put(PlayerType::Cow, {26, 0});
    // The key is held down for a fixed time because a walk to a place behind the shut door would
    // never arrive.
    Play("down Right\nwait 3\nup Right");
    EXPECT_LT(Hero(PlayerType::Cow).Position().x, 31);

    Play("walk 28.5\njump\nwait 0.3");
    EXPECT_TRUE(MainModel::HasKey("gold"));
    Play("walk 33.5");
    EXPECT_FALSE(MainModel::HasKey("gold"));
    EXPECT_EQ(sent, (Sent{{"gold", true}}));
}

TEST_F(MechanismsTest, ZonesSendOnceForTheFirstHeroAndForTheThird) {
    Put(PlayerType::Cow, {33.7f, 0});
    // The cow crosses back and forth, which must count as one hero; "jade" stays unsent until a
    // third, different hero comes.
    Play("walk 40\nwalk 34\nwalk 46");
    Put(PlayerType::Pig, {37.5f, 0});
    Play("hero pig\nwalk 42");
    EXPECT_EQ(sent, (Sent{{"violet", true}}));

    Put(PlayerType::Chick, {37.5f, 0});
    // The cow is at 46 and the pig at 42 by now, so the three need not be together.
    Play("wait 1.2");
    EXPECT_EQ(sent, (Sent{{"violet", true}, {"jade", true}}));
    EXPECT_FLOAT_EQ(Lift("slab"), 2);
    EXPECT_TRUE(Named("slab").GetInChildren<Collider>()->IsEnabled());
}

TEST_F(MechanismsTest, ATurnThroughZeroIsTheSameWithAndWithoutABodyAndReversesFromWhereItStopped) {
    // From 30 a sweep of -300 ends at -270, the same as 90, in one second: 0.2 seconds make -60
    // degrees, hence -30. Angles are compared through DeltaAngle because the turn passes zero and
    // may be counted either way round.
    Node& bare = Build(R"({"angle": 30, "ObjectRotate": {"m_key": "violet", "m_sweep": -300, "m_canInvert": true}})");
    const auto expectAfter = [&](double seconds, float angle) {
        session.Wait(seconds);
        EXPECT_NEAR(DeltaAngle(angle, bare.Angle()), 0, 12) << angle;
        EXPECT_NEAR(DeltaAngle(angle, Named("bridge").Angle()), 0, 12) << angle;
    };
    Send("violet", 0);
    expectAfter(0.2, -30);
    expectAfter(1, 90);
    Send("violet", 0);
    // The way back runs at the same 300 degrees a second: 90 + 60 is 150, then 0.3 seconds more
    // give 240, half of the turn.
    expectAfter(0.2, 150);
    expectAfter(0.3, 240);
    Send("violet", 0);
    expectAfter(0.3, 150);
    expectAfter(1, 90);
    // Called back half-way, it has not finished that turn, and takes it up again.
    Send("violet", 0);
    expectAfter(0.2, 150);
}

TEST_F(MechanismsTest, ARotatorWithoutAKeyRunsByItselfAndOneWithAKeyPausesBetweenItsPoints) {
    const Node& free = Build(R"({"ObjectRotate": {"m_useLimits": false, "m_clockwise": true, "m_loop": true,
                                                  "m_loopType": "Restart", "m_timeRotate": 4}})");
    const Node& keyed = Build(R"({"at": [5, 9], "ObjectRotate": {"m_key": "grey", "m_minAngle": [5, 10],
                                                                 "m_maxAngle": [4, 9]}})");
    Send("grey", 0.5);
    Send("grey", 0.5);
    EXPECT_NEAR(DeltaAngle(-90, free.Angle()), 0, 3);
    // The limits are points in the world, seen from the node at (5, 9): (5, 10) lies straight up,
    // at 90 degrees, and (4, 9) to the left, at 180. The second sending pauses it half-way, at
    // 135.
    EXPECT_NEAR(DeltaAngle(135, keyed.Angle()), 0, 3);
    for (int sending = 0; sending < 3; ++sending) Send("grey", 0.6);
    EXPECT_NEAR(DeltaAngle(180, keyed.Angle()), 0, 0.01f);
}

TEST_F(MechanismsTest, ATurnstileResumesWhereItPaused) {
    // Keys are case-sensitive, so this one moves nothing.
    Send("Orange", 1);
    EXPECT_EQ(Named("turnstile").Angle(), 0);
    Send("orange", 1);
    Send("orange", 1);
    EXPECT_NEAR(Named("turnstile").Angle(), 90, 3);
    Send("orange", 0.5);
    EXPECT_NEAR(Named("turnstile").Angle(), 135, 3);
}

TEST_F(MechanismsTest, ASaveAreaServesOnlyItsHeroesAndACheckpointTheFirstComer) {
    Put(PlayerType::Chick, {39, 0});
    Play("hero chick\nwalk 43");
    // At 43, inside the area, the chick's point is 39. The cow in the same area gets one near
    // where it stands, as does the chick once it is out at 48.
    EXPECT_EQ(MainModel::savePointChick, (Vec2{39, 0}));

    Put(PlayerType::Cow, {38, 0});
    Play("walk 48\nhero cow\nwalk 42");
    EXPECT_NEAR(MainModel::savePointChick.x, 48, 0.6f);
    EXPECT_NEAR(MainModel::savePointCow.x, 42, 1.3f);
    EXPECT_EQ(MainModel::savePointAdventure, (Vec2{47, 0}));
}

TEST_F(MechanismsTest, TheGateWantsAllThreeAtOnceButNoStars) {
    const ObjectHome& gate = *Named("gate").Get<ObjectHome>();
    Put(PlayerType::Cow, {51, 0});
    // The cow stays in control throughout. It visits the gate and leaves again before the chick
    // comes, so all three have been there but not together, and the gate must not finish.
    Play("walk 53\nwait 0.5\nwalk 50\nwait 1");
    EXPECT_FALSE(gate.Get<Collider>()->IsEnabled());

    Put(PlayerType::Pig, {59, 0});
    Play("walk 55\nwait 1.2\nwalk 50");
    Put(PlayerType::Chick, {57, 0});
    Play("wait 1.2");
    EXPECT_FALSE(gate.stoped);

    Play("walk 55");
    EXPECT_TRUE(gate.stoped);
    Play("until scene home");
}

TEST_F(MechanismsTest, AGateThatAHeroOpensAsItIsPlacedLooksOpen) {
    const Node& gate = Build(R"({"prefab": "objects/gate", "at": [5, 0]})");
    Play("wait 0.5");
    EXPECT_EQ(gate.FindChild("barn")->Get<Rig>()->Current().Name(), "on");
}

TEST_F(MechanismsTest, WhatHumsDoesSoOnceAndFallsSilentWhenItStops) {
    // Counts sources by the clip they hold, so a sound started twice shows as 2. A source without
    // a clip is passed over.
    const auto playing = [](std::string_view clip) {
        int count = 0;
        SceneTree::Top().ForEach<AudioSource>(
            [&](const AudioSource& source) { count += source.clip && source.clip->name == clip; });
        return count;
    };
    Put(PlayerType::Cow, {53, 0});
    Play("wait 10");
    EXPECT_EQ(playing("home-wheel"), 1);
    Play("walk 50\nwait 0.1");
    EXPECT_EQ(playing("home-wheel"), 0);

    // Sent again while the door is still moving, so each sending turns it round in mid-travel and
    // must not add another source.
    for (int sending = 0; sending < 3; ++sending) Send("red", 0.2);
    EXPECT_EQ(playing("object-door-switch"), 1);
    Play("wait 0.5");
    EXPECT_EQ(playing("object-door-switch"), 0);
}

TEST_F(MechanismsTest, AHeroWhoHopsOffALeversStickIsUprightAndFreeAgain) {
    const Node& stick = *Named("lever").FindChild("stick");
    const Player& chick = Put(PlayerType::Chick, stick.ToWorld({0, 1.3f}));
    session.Until(
        "the stick to carry it", [&] { return chick.GetNode().Parent() == &stick; }, 1);
    Play("hero chick\nwait 0.5");
    EXPECT_NEAR(DeltaAngle(0, chick.GetNode().Angle()), 0, 1);
    Play("jump 19");
    // Back under its own parent, the chick must keep nothing of the stick's lean or scale; -1 is
    // its normal size, facing left.
    EXPECT_EQ(chick.GetNode().Parent(), chick.parent.Get());
    EXPECT_NEAR(DeltaAngle(0, chick.GetNode().Angle()), 0, 0.01f);
    EXPECT_NEAR(chick.GetNode().Scale().x, -1, 0.001f);
}

TEST_F(MechanismsTest, ADeathEffectReportsAndRemovesItself) {
    const Ref<Node> effect = Instantiate(Library::Get("fx/dead"));
    int reports = 0;
    effect->Get<EffectDead>()->onComplete = {session, [&reports] { ++reports; }};
    session.Wait(1);
    EXPECT_EQ(reports, 1);
    // The Ref turns false once its node is destroyed.
    EXPECT_FALSE(effect);
}

class LeverTest : public MechanismsTest, public testing::WithParamInterface<int> {
protected:
    LeverTest() : MechanismsTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Hz, LeverTest, FRAME_RATES);

TEST_P(LeverTest, EachHeroSwingsItBothWaysWithItsBodyAndItsTwinFollows) {
    const Node& stick = *Named("lever").FindChild("stick");
    const Node& twin = *Named("twin").FindChild("stick");
    for (const auto& [type, name] :
         {std::pair{PlayerType::Cow, "cow"}, {PlayerType::Pig, "pig"}, {PlayerType::Chick, "chick"}}) {
        SCOPED_TRACE(name);
        Node& hero = Hero(type).GetNode();
        const Vec2 start = hero.Position();
        hero.SetPosition({19, 0});
        sent.clear();

        Play(fmt::format("hero {}\ndown Right\nwait 0.7\nup Right\nwait 0.6", name));
        EXPECT_EQ(sent, (Sent{{"blue", true}}));
        EXPECT_FLOAT_EQ(Lift("blue-door"), 2.5f);
        EXPECT_NEAR(DeltaAngle(-38, stick.Angle()), 0, 4);
        EXPECT_NEAR(DeltaAngle(-38, twin.Angle()), 0, 4);

        // The hero jumps over the lever to push it from the other side.
        Play("jump 25\ndown Left\nwait 0.7\nup Left\nwait 0.6");
        EXPECT_EQ(sent, (Sent{{"blue", true}, {"blue", false}}));
        EXPECT_FLOAT_EQ(Lift("blue-door"), 0);
        EXPECT_NEAR(DeltaAngle(42, twin.Angle()), 0, 4);
        Play("jump 19");
        // Jumping back over it must not swing it, so there is no third entry.
        EXPECT_EQ(sent.size(), 2u);
        // Pushing may turn the stick but not shift it from its pivot.
        EXPECT_NEAR(Distance(stick.LocalPosition(), {0, 0.22f}), 0, 0.02f);
        // Clears the way for the next hero.
        hero.SetPosition(start);
    }
}

}  // namespace
}  // namespace grove
