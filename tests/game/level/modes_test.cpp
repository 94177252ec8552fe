/*
 * Plays the chase and the chick's flight to a win by way of deaths, revives, pauses and restarts.
 * Scripts are put together from string constants that end in a line break, so they can be joined
 * without a separator; CHASE and FLIGHT load a level and the others carry on from where the last
 * left off. Modes holds the tests written out step by step and repeats them at each listed frame
 * rate, while Interrupted and RestartedFromTheHud share a table of moments, each with the script
 * that leads to it and the one that wins from there.
 */
#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "objects/wolf/object_wolf.h"

namespace grove {
namespace {

// The chase: a checkpoint at 40, a wall at 54, a pit from 66 to 70, the cow at 88.
constexpr const char* CHASE = "level adventure-test-chase\n";
// Without a jump the pig is stopped by the wall at 54 and the wolf catches it.
constexpr const char* CHASE_LOST = "set off\nuntil state heroes.pig.dead == true\n";
// Clears the wall at 54 and the pit from 66. It leaves out setting off, so that it also serves
// after a revive at 40, which lies before both jumps.
constexpr const char* CHASE_WON = "jump at 51.5\njump at 65\nuntil hero x > 84\n";
// The flight: slow motion low down at 16, brambles at 24, a ghost at 34 for the hedge at 42, the pig at 70, spikes
// at 82.
constexpr const char* FLIGHT = "level level-test-flight\n";
constexpr const char* FLIGHT_FLOWN = "fly 64.5 4.6\n";
constexpr const char* REVIVE = "until button RiviveOnclick\nwait 0.4\ntap RiviveOnclick\n";
constexpr const char* PAUSE = "tap ShowPanelPauseOnclick\nwait 0.4\n";
constexpr const char* COUNTDOWN = "until state texts has \"3s\"\n";
// Waits for the 1 to appear before waiting for it to go; the second line alone would pass at once
// while the count still stands at 3 or has not begun.
constexpr const char* COUNTDOWN_OVER = "until state texts has \"1s\"\nuntil state texts lacks \"1s\"\n";

Player& Hero(PlayerType type) {
    return *Player::Find(type);
}

// Returns -1 if no source holds the chase music, which keeps a missing source apart from one muted
// to 0.
float MusicVolume() {
    float volume = -1;
    SceneTree::Top().ForEach<AudioSource>([&](const AudioSource& source) {
        if (source.clip && source.clip->name == GameConstant::AUDIO_MUSIC_CHASE) volume = source.volume;
    });
    return volume;
}

class Modes : public GameTestAtEachRate {
protected:
    template <class... Steps>
    void Play(const Steps&... steps) {
        // The fold starts from a std::string because two character pointers cannot be added. It
        // calls the base by its full name, as this template hides that Play and would call itself.
        GameTest::Play((std::string() + ... + steps));
    }
    void ExpectWin() {
        session.Until("the win", [] { return MainModel::levelResult && MainModel::levelResult->isComplete; });
        Play("until scene home");
    }
};
INSTANTIATE_TEST_SUITE_P(Hz, Modes, FRAME_RATES);

TEST_P(Modes, AChaseLostToTheWolfIsRevivedAtItsCheckpointAndWon) {
    // The first press comes too early to count: a second later the pig is still at its start near
    // 20. The second sets it off.
    Play(CHASE, "wait 2.5\npress Space\nwait 1\nexpect heroes.pig.x < 20.1\npress Space\n");
    const ObjectWolf& wolf = *Scenes::Find<ObjectWolf>();
    for (int life = 0; life < 2; ++life) {
        Play("until state heroes.pig.dead == true\nexpect heroes.chick.dead == true\nexpect heroes.pig.x > 52\n");
        EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
        Play(REVIVE, COUNTDOWN);
        EXPECT_NEAR(Hero(PlayerType::Pig).Position().x, 40, 0.3);
        EXPECT_NEAR(Hero(PlayerType::Chick).Position().y, 1.3, 0.1);
        EXPECT_NEAR(wolf.Position().x, 34, 0.6);
        Play("wait 1.1\nexpect texts has \"2s\"\nwait 1\nexpect texts has \"1s\"\nexpect heroes.pig.x < 40.3\n");
    }
    Play(CHASE_WON, "wait 2.5\nexpect heroes.pig.facing == -1\nexpect model.starAdventure == 1\n");
    EXPECT_NEAR(Hero(PlayerType::Pig).Position().y, 1.8, 0.1);
    EXPECT_NEAR(Hero(PlayerType::Chick).Position().y, 3.1, 0.1);
    // The wolf has to turn back at the end: 2.4 seconds later it must be more than 3 units to the
    // left of here.
    const float nearest = wolf.Position().x;
    Play("wait 2.4\n");
    EXPECT_LT(wolf.Position().x, nearest - 3);
    ExpectWin();
}

TEST_P(Modes, TheWolfsTouchCatchesAgainAfterEachReviveButNotOnItsWayOut) {
    // From the pit, the wolf leaves the screen by way of the cow.
    Play(CHASE, "set off\njump at 51.5\nuntil state heroes.pig.dead == true\n");
    for (int life = 0; life < 2; ++life) {
        Play(REVIVE, COUNTDOWN, "expect heroes.pig.dead == false\n");
        // Standing still, the wolf does not look ahead: only its touch can catch.
        Scenes::Find<ObjectWolf>()->GetNode().SetPosition(Hero(PlayerType::Pig).Position() - Vec2{1, 0});
        // The catch comes while the count still shows 3, and has to take the count off the screen
        // too.
        Play("wait 0.2\nexpect heroes.pig.dead == true\nexpect texts lacks \"3s\"\n");
    }
}

TEST_P(Modes, AChaseLostDuringItsCelebrationIsRunAgainInViewAndWon) {
    Play(CHASE, "set off\n", CHASE_WON, "wait 4\n");
    GameController::UpdateHealth(-100, PlayerType::Pig);
    Play(REVIVE, COUNTDOWN);
    EXPECT_NEAR(Screen::View().Centre().x, 40, 1);
    EXPECT_NEAR(Scenes::Find<ObjectWolf>()->Position().x, 34, 0.6);
    Play(COUNTDOWN_OVER, "until hero x > 51.5\npress Space\nuntil hero x > 65\npress Space\n");
    ExpectWin();
    // The celebration is reached twice, but the level may count once.
    EXPECT_EQ(MainModel::mapLevelAdventure, 2);
}

TEST_P(Modes, AWolfAheadOfItsPreyWaitsForItToPass) {
    Play(CHASE, "set off\n");
    Node& wolf = Scenes::Find<ObjectWolf>()->GetNode();
    // Out of reach overhead: it waits wherever it is.
    wolf.SetPosition({30, 5});
    // At 36 the pig is 6 units ahead and the wolf has not moved; by 46 the wolf must be past 35
    // and running again.
    Play("until hero x > 36\n");
    EXPECT_NEAR(wolf.Position().x, 30, 0.5);
    Play("until hero x > 46\n");
    EXPECT_GT(wolf.Position().x, 35);
}

TEST_P(Modes, APauseOverAPitKeepsTheJumpAndRespectsTheMusicSwitch) {
    Play(CHASE, "set off\njump at 51.5\n", PAUSE);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    Play("tap CloseOnclick\n", COUNTDOWN_OVER);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);

    // The pause falls over the pit, 0.2 seconds into the jump from 65, so the far side is reached
    // only if the jump's speed outlasts it. The switch turned off inside the panel must also beat
    // the volumes of 0.2 and 1 used for pausing and playing.
    Play("jump at 65\nwait 0.2\n", PAUSE, "tap MusicOnclick\ntap CloseOnclick\n", COUNTDOWN, PAUSE);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    Play("tap CloseOnclick\n", COUNTDOWN_OVER);
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    Play("jump at 75\n");
    ExpectWin();
}

TEST_P(Modes, AFlightIsLostRevivedAboveTheBramblesAndWon) {
    Play(FLIGHT, "until playing\npress Space\nuntil state texts has \"TAP TO FLAP!\"\n");
    Play("wait 1\nexpect heroes.chick.x < 18\n");
    Play("press Space\nwait 0.1\nexpect texts lacks \"TAP TO FLAP!\"\nuntil state heroes.chick.dead == true\n");
    Play(REVIVE, COUNTDOWN, "wait 2\nexpect heroes.chick.y > 2.9\nexpect heroes.chick.x < 24\n");
    Play(COUNTDOWN_OVER, FLIGHT_FLOWN, "jump at 80\nwait 0.3\n");
    const Vec2 cow = Hero(PlayerType::Cow).Position();
    EXPECT_GT(cow.y, 2);
    EXPECT_NEAR(Hero(PlayerType::Chick).Position().y, cow.y + 3.1, 0.2);
    ExpectWin();
}

TEST_P(Modes, TheFlightSpeedsUpAndOnlyAGhostPassesTheHedge) {
    Play(FLIGHT, "set off\nfly 29 7.5\n");
    EXPECT_FLOAT_EQ(Hero(PlayerType::Chick).controller().MaxVelocity(), 5);
    Play("fly 38 7.5\n");
    EXPECT_FLOAT_EQ(Hero(PlayerType::Chick).controller().MaxVelocity(), 6);
    // At a height of 7.5 the chick missed the ghost at 34, so the hedge at 42 stops it.
    Play("until state heroes.chick.dead == true\nexpect heroes.chick.x < 42\n");
    // This column has no free height at all, so it restarts a unit below the middle of the sky.
    Play(REVIVE, COUNTDOWN);
    EXPECT_NEAR(Hero(PlayerType::Chick).Position().y, 3.75, 0.1);
}

TEST_P(Modes, AGhostsTrailEndsWithItsDeathAndTheRevivedChickBlinksOnlyWhileImmune) {
    Play(FLIGHT, "set off\nfly 36 4.6\n");
    const Rig& chick = Hero(PlayerType::Chick).Skeleton();
    EXPECT_TRUE(chick.HasGhostTrail());
    GameController::UpdateHealth(-100, PlayerType::Chick);
    Play("wait 0.1\n");
    EXPECT_FALSE(chick.HasGhostTrail());

    // Steps the frames itself and keeps the highest fill, because a single look could fall between
    // two blinks. The parameter is the frame rate: 0.5 seconds at 60 takes 30 frames.
    const auto brightestFor = [&](double seconds) {
        float brightest = 0;
        for (int frame = 0; frame < seconds * GetParam(); ++frame) {
            session.Frame();
            brightest = std::max(brightest, chick.FillAmount());
        }
        return brightest;
    };
    Play(REVIVE, COUNTDOWN);
    EXPECT_FLOAT_EQ(brightestFor(0.5), 0.7f);
    // It stays immune for 2 s of flight, through the hedge.
    Play(COUNTDOWN_OVER);
    EXPECT_FLOAT_EQ(brightestFor(1.5), 0.7f);
    // 1.5 and 0.8 seconds make 2.3, past the 2 seconds of immunity.
    Play("wait 0.8\n");
    EXPECT_EQ(brightestFor(0.5), 0);
    Play("expect heroes.chick.dead == false\n");
}

TEST_P(Modes, WaterSparesARevivedChickOnlyForAWhile) {
    Play("level level-test-flooded\nset off\nuntil state heroes.chick.dead == true\nexpect heroes.chick.x < 24\n");
    Play(REVIVE, COUNTDOWN_OVER, "until state heroes.chick.dead == true\nexpect heroes.chick.x > 30\n");
    Play("expect heroes.chick.x < 45\n");
}

TEST_P(Modes, PausingOftenDoesNotStretchARevivedChicksImmunity) {
    Play("level level-test-flooded\nset off\nuntil state heroes.chick.dead == true\n", REVIVE, COUNTDOWN_OVER);
    const Player& chick = Hero(PlayerType::Chick);
    // Less than its 2 s of immunity between two pauses, all the way over the second pond.
    for (int pauses = 0; !chick.dead && chick.Position().x < 47; ++pauses) {
        ASSERT_LT(pauses, 20);
        for (int frame = 0; frame < 0.8 * GetParam() && !chick.dead; ++frame) session.Frame();
        if (!chick.dead) Play(PAUSE, "tap CloseOnclick\n", COUNTDOWN_OVER);
    }
    EXPECT_TRUE(chick.dead);
    EXPECT_GT(chick.Position().x, 30);
}

TEST_P(Modes, ABlowInTheCowsRunSendsTheCowBackToTryAgain) {
    // Nothing jumps the spikes at 82, so the cow's run ends there, and it is the chick that counts
    // as dead.
    Play(FLIGHT, "set off\n", FLIGHT_FLOWN, "until state heroes.chick.dead == true\nexpect heroes.cow.x > 78\n");
    Play(REVIVE, "until state heroes.chick.dead == false\nexpect heroes.cow.x < 71\n");
    Play("jump at 80\nwait 0.8\nexpect heroes.chick.dead == false\ndown Space\n");
    ExpectWin();
}

// One point to interrupt a level at. The script in before ends in a line break, because a further
// step is joined to it.
struct Moment {
    const char* name;
    const char* level;
    std::string before;
    std::string after;  ///< Wins from there.
};

// These strings are built as the program starts, in the order they are written here. One that uses
// another must come after it, and MOMENTS after them all.
const std::string CHASE_FROM_START = std::string("set off\n") + CHASE_WON;
const std::string CHASE_REVIVED = std::string(CHASE_LOST) + REVIVE;
const std::string COW_RUN = "jump at 80\n";
const std::string FLIGHT_ON = FLIGHT_FLOWN + COW_RUN;
const std::string FLIGHT_FROM_START = "set off\n" + FLIGHT_ON;
const std::string SLOWED = "set off\nuntil state texts has \"TAP TO FLAP!\"\n";
const std::string FLIGHT_LOST = SLOWED + "until state heroes.chick.dead == true\n";
const std::string LANDING = std::string("set off\n") + FLIGHT_FLOWN + "until hero x > 65.5\n";

// An empty last field means nothing is left to steer: the level wins itself from there.
const Moment MOMENTS[] = {
    {"Howl", CHASE, "until playing\n", CHASE_FROM_START},
    {"ChaseVeil", CHASE, "wait 4\n", CHASE_FROM_START},
    {"Run", CHASE, "set off\nwait 2\n", CHASE_WON},
    {"Caught", CHASE, CHASE_LOST, std::string(REVIVE) + COUNTDOWN_OVER + CHASE_WON},
    {"ChaseHeart", CHASE, CHASE_REVIVED + "until state buttons lacks \"RiviveOnclick\"\nwait 1\n",
     std::string(COUNTDOWN_OVER) + CHASE_WON},
    {"WolfLeaving", CHASE, CHASE_REVIVED + "until state heroes.pig.dead == false\n", CHASE_WON},
    {"ChaseCountdown", CHASE, CHASE_REVIVED + COUNTDOWN, CHASE_WON},
    {"JumpOntoCow", CHASE, CHASE_FROM_START + "wait 0.5\n", ""},
    {"FlightVeil", FLIGHT, "until playing\n", FLIGHT_FROM_START},
    {"SlowMotion", FLIGHT, SLOWED, FLIGHT_ON},
    {"Ghost", FLIGHT, "set off\nfly 44.5 4.6\n", FLIGHT_ON},
    {"Fall", FLIGHT, FLIGHT_LOST, std::string(REVIVE) + COUNTDOWN + FLIGHT_ON},
    {"FlightHeart", FLIGHT, FLIGHT_LOST + REVIVE + "until state buttons lacks \"RiviveOnclick\"\nwait 1\n",
     COUNTDOWN + FLIGHT_ON},
    {"FlightCountdown", FLIGHT, FLIGHT_LOST + REVIVE + COUNTDOWN, FLIGHT_ON},
    {"JumpOntoPig", FLIGHT, LANDING, COW_RUN},
    {"HandOver", FLIGHT, LANDING + "wait 2.3\n", COW_RUN},
    {"CowRun", FLIGHT, LANDING + "until hero x > 73\n", COW_RUN},
    {"Gate", FLIGHT, FLIGHT_FROM_START + "until state model.mapLevel == 2\n", ""},
};

class Interrupted : public GameTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override { Play(GetParam().level + GetParam().before + PAUSE); }

    void ExpectWin() {
        session.Until(
            "the win", [] { return MainModel::levelResult && MainModel::levelResult->isComplete; }, 12);
    }

    // Mode, load count and result are read before the tap, since the restart changes them. For an
    // unfinished level it waits for the new load, so that the script does not steer the old level.
    void RestartAndWin() {
        const bool chase = MainModel::IsAdventure();
        const int loads = Scenes::LoadCount();
        // Once finished, the level is won whichever way it is left.
        const bool finished = MainModel::levelResult && MainModel::levelResult->isFinish;
        Play("tap RestartOnclick");
        if (finished) {
            ExpectWin();
            return Play("until scene home");
        }
        session.Until("the restart", [&] { return Scenes::LoadCount() > loads; });
        Play(chase ? CHASE_FROM_START : FLIGHT_FROM_START);
        ExpectWin();
    }
};
INSTANTIATE_TEST_SUITE_P(At, Interrupted, testing::ValuesIn(MOMENTS),
                         [](const auto& moment) { return moment.param.name; });

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

TEST_P(Interrupted, ResumesAndIsWon) {
    Play("tap CloseOnclick\n" + GetParam().after);
    ExpectWin();
}

TEST_P(Interrupted, RestartsAndIsWon) {
    RestartAndWin();
}

TEST_P(Interrupted, LeavesNothingBehindForANormalLevel) {
    Play("tap HomeOnclick\nuntil scene home");
    EXPECT_EQ(MusicVolume(), -1) << "the chase's music, turned down, has outlived it";
    // These statics and the ignored layer pairs outlive a scene, so the mode itself has to reset
    // them before a normal level is played.
    EXPECT_FALSE(FlappyChickController::slowMotion);
    EXPECT_FALSE(MainModel::fakeMode);
    for (const char* layer : {"physic-object", "physic-special", "monster"}) {
        EXPECT_FALSE(Physics::AreLayersIgnored(Layers::Index("player"), Layers::Index(layer))) << layer;
    }
    // OpenSceneLevel takes no arguments, so mode and level number must be set first.
    GameAssetManager::api->SetModePlay(ModePlay::Normal);
    MainModel::mapLevel = 2;
    GameAssetManager::api->OpenSceneLevel();
    Play("until scene level\nprove");
}

// The HUD's own restart button, with no pause panel in between.
class RestartedFromTheHud : public Interrupted {
protected:
    void SetUp() override { Play(GetParam().level + GetParam().before); }
};
INSTANTIATE_TEST_SUITE_P(At, RestartedFromTheHud, testing::ValuesIn(MOMENTS),
                         [](const auto& moment) { return moment.param.name; });

TEST_P(RestartedFromTheHud, IsWon) {
    RestartAndWin();
}

}  // namespace
}  // namespace grove
