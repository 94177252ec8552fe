/*
 * Plays small levels through text scripts and, between two scripts, calls GameController directly
 * to bring about a death, a pickup or an exit at a chosen moment. Play runs a script to its end
 * before it returns, so the order of script and call decides which state a call meets. Results
 * come from the scripts' own expect lines, from MainModel's static fields and from nodes found by
 * name. Several tests work in the gap between the level counter going up at the gate and the home
 * scene loading.
 */
#include "core/level_config.h"
#include "core/main_model.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/image.h"
#include "game/game_fixture.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/panels/panel_boost_items.h"
#include "platform/platform.h"
#include "popups/adventure/adventure_levels.h"

namespace grove {
namespace {

float FillOf(std::string_view node, std::string_view path) {
    return Scenes::FindNode(node)->FindChild(path)->Get<Image>()->Fill();
}

class LevelScene : public GameTest {
protected:
    void Begin(const std::string& layout = "level-test-meadow") { Play("level " + layout + "\nuntil playing"); }
    // Needs the level counter to start at 1. It returns as soon as the counter reads 2, which is
    // before the home scene loads, and lets go of the key so that it is not held in later scripts.
    void ReachTheGate() { Play("down Right\nuntil state model.mapLevel == 2\nup Right"); }
};

TEST_F(LevelScene, EachReviveOfferStartsWithAFullRingAndClosingOneFails) {
    Begin();
    GameController::UpdateCoin(4);
    GameController::UpdateHealth(-40, PlayerType::Cow);
    EXPECT_FLOAT_EQ(FillOf("avatar", "health/fill"), 0.6f);
    Play("wait 2");

    // The first round takes the offer and the second turns it down. Five seconds pass before each
    // answer, so a second ring that merely carried on from the first would not be near full.
    for (const char* answer : {"tap RiviveOnclick\nuntil state heroes.cow.dead == false", "tap CloseOnclick"}) {
        GameController::UpdateHealth(-100, PlayerType::Cow);
        Play("until button RiviveOnclick");
        EXPECT_GT(FillOf("panel-revive", "panel/inset/stage/ring/fill"), 0.98f);
        EXPECT_TRUE(Scenes::FindNode("skeleton-cow"));
        EXPECT_FALSE(Scenes::FindNode("skeleton-pig"));
        Play("wait 5");
        Play(answer);
        Play("wait 1");
    }
    Play("until scene home\nexpect model.totalCoin == 0\nexpect model.mapLevel == 1");
}

TEST_F(LevelScene, LeavingDuringTheGatesWaitEndsInOneExit) {
    Begin("level-test-doorstep");
    ReachTheGate();
    const int loads = Scenes::LoadCount();
    Play("wait 1\ntap ShowPanelPauseOnclick\nwait 0.4\ntap HomeOnclick\nwait 1.5");
    // Three more ways to end the level are asked for after Home has been tapped. None may add a
    // scene load or change the 10 coins of the win.
    GameController::Finish({});
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Restart);
    Play("wait 0.5\nexpect scene == \"home\"\nwait 3");
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
    EXPECT_EQ(MainModel::totalCoin, 10);
}

TEST_F(LevelScene, ASkipDuringTheGatesWaitIsTheWinAndNoMore) {
    Begin("level-test-doorstep");
    ReachTheGate();
    Play("tap ShowPanelPauseOnclick\nwait 0.4\ntap SkipLevelOnclick\nuntil scene home");
    EXPECT_EQ(MainModel::mapLevel, 2);
    EXPECT_EQ(MainModel::totalCoin, 10);
}

struct WayOut {
    const char* name;
    const char* taps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes, so it has to stay in the namespace of WayOut.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

/// Taken once the third hero is in the gate, before the level has been paid.
class LeavingAWonLevel : public LevelScene, public testing::WithParamInterface<WayOut> {};
INSTANTIATE_TEST_SUITE_P(By, LeavingAWonLevel,
                         testing::Values(WayOut{"Restart", "tap RestartOnclick"},
                                         WayOut{"PauseRestart",
                                                "tap ShowPanelPauseOnclick\nwait 0.4\ntap RestartOnclick"},
                                         WayOut{"PauseHome", "tap ShowPanelPauseOnclick\nwait 0.4\ntap HomeOnclick"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LeavingAWonLevel, PaysItInFull) {
    Begin("level-test-doorstep");
    const int keys = MainModel::keyQuantity;
    GameController::UpdateKeyTreasure(1, {}, 0);
    ReachTheGate();
    Play(GetParam().taps);
    // Restart leads home here as well, since the level is already won.
    Play("until scene home");
    EXPECT_EQ(MainModel::mapLevel, 2);
    EXPECT_EQ(MainModel::totalCoin, 10);
    EXPECT_EQ(MainModel::keyQuantity, keys + 1);
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_TRUE(MainModel::levelResult->isComplete);
}

TEST_F(LevelScene, ARestartIsNotWonByTheOldLevelsGate) {
    Begin("level-test-doorstep");
    // Right stays held across the restart, so the cow walks on past 13 before the key is let go.
    // Neither that walk nor the direct CompleteLevel call may win the level: 4 seconds later it is
    // still level 1 with no coins.
    Play("down Right\nuntil hero x > 10.5\ntap RestartOnclick\nwait 1.5\nexpect heroes.cow.x > 13\nup Right");
    GameController::CompleteLevel();
    Play("wait 4\nexpect scene == \"level\"\nexpect model.mapLevel == 1\nexpect model.totalCoin == 0");
    ReachTheGate();
    Play("until scene home\nexpect model.totalCoin == 10");
}

/// With every star of its goal, or one short of it.
class AChaseWon : public LevelScene, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(EveryStar, AChaseWon, testing::Bool());

TEST_P(AChaseWon, FreesItsCagedChickOnlyWithItsGoal) {
    const bool everyStar = GetParam();
    Play("level adventure-test-chase\nset off\njump at 51.5\njump at 65\nuntil state model.mapLevelAdventure == 2");
    // The stars are counted when the cheer is over.
    const AdventureConfig& caged = AdventureAt(1);
    // Writing the count directly tests both sides of the limit: a goal of 3, say, gives 3 for one
    // run and 2 for the other.
    MainModel::starAdventure = caged.star - (everyStar ? 0 : 1);
    EXPECT_FALSE(MainModel::OwnsSkin(caged.skin, PlayerType::Chick));
    Play("until scene home");
    EXPECT_EQ(MainModel::OwnsSkin(caged.skin, PlayerType::Chick), everyStar);
    Play(everyStar ? R"(expect popups == ["SpecialSkinAdventure"])" : R"(expect popups == ["PrisonAdventure"])");
}

TEST_F(LevelScene, ClosingTheGameAfterAChaseLostOnItsWayOutPaysNothing) {
    Play("pref key-quantity 2\nlevel adventure-test-chase\nset off\njump at 51.5\njump at 65");
    Play("until state model.mapLevelAdventure == 2");
    // The pig dies after the counter has already gone up, and the revive is turned down. Quitting
    // 0.2 seconds later must leave the keys at 2 both in the model and in the stored preferences.
    GameController::UpdateHealth(-100, PlayerType::Pig);
    Play("until button CloseOnclick\ntap CloseOnclick\nwait 0.2");
    SceneTree::TellQuit();
    EXPECT_EQ(MainModel::keyQuantity, 2);
    EXPECT_EQ(platform::Prefs().GetInt("key-quantity"), 2);
}

TEST_F(LevelScene, AnAdventureFollowsItsSettingsAndKeepsItsStarsWhenSkipped) {
    Begin("adventure-test-stroll");
    MainModel::SaveStarLevelAdventure(1, 2);
    Play(R"(expect texts has "LEVEL 2"
            expect buttons lacks "ChickOnclick"
            press E
            expect heroes.pig.active == true
            until button SkipLevelOnclick
            wait 3
            expect buttons lacks "SkipLevelOnclick"
            until button SkipLevelOnclick
            wait 1
            tap SkipLevelOnclick
            until state model.mapLevelAdventure == 2)");
    EXPECT_EQ(MainModel::GetStarLevelAdventure(1), 2);
}

TEST_F(LevelScene, AMissingLayoutLeadsHome) {
    Begin();
    // Swaps the list of levels while one is running, so the restart is what first meets names
    // without a layout.
    LevelConfig::instance->UpdateSortDefault({"lost", "also-lost"});
    Play("tap RestartOnclick\nuntil scene home\nexpect model.mapLevel == 1");
}

TEST_F(LevelScene, TheCameraKeepsInsideTheLevelAndComesBackFromAZoomWiderThanIt) {
    Play("level level-test-meadow\nwait 0.1");
    EXPECT_NEAR(Screen::View().min.x, 0, 0.01f);
    EXPECT_NEAR(Screen::View().min.y, -3, 0.01f);
    Play("until playing\nwalk 30\njump\nwait 2");
    const Rect view = Screen::View();
    EXPECT_NEAR(view.Centre().x, 30, 0.2f);

    Play("touch 1 down 0.956 0.168\ntouch 2 down 0.956 0.168\nwait 2");
    EXPECT_FLOAT_EQ(Screen::View().Size().y, 24);
    GameController::ZoomCamera(4, 1);
    Play("wait 4");
    GameController::ZoomCamera(-1, 1);
    Play("touch 1 up 0.956 0.168\ntouch 2 up 0.956 0.168\nwait 4");
    EXPECT_LT(Distance(Screen::View().min, view.min) + Distance(Screen::View().max, view.max), 0.05f);
}

TEST_F(LevelScene, AStoryHoldsTheControlsUntilItsLastLine) {
    Begin();
    // An empty story must not take the controls. The second story comes 0.2 seconds into the walk
    // and holds the cow between 11 and 11.5, and since Right is not released the cow walks on by
    // itself after the last line.
    GameController::ShowStory({});
    Play("down Right\nwait 0.2");
    GameController::ShowStory({{PlayerType::Pig, "Who is there?"}, {PlayerType::Chick, "Only me."}});
    Play(R"(wait 1
            expect heroes.cow.x > 11
            expect heroes.cow.x < 11.5
            expect texts has "Pig"
            expect texts has "Next>>>"
            tap NextOnclick
            expect texts has "Only me."
            expect texts lacks "Pig"
            expect texts has "OK"
            tap NextOnclick
            until hero x > 13)");
}

TEST_F(LevelScene, AStoryWhereTheHeroesStartLeavesOneOfThemInControl) {
    Play("level level-test-meadow");
    // Shown straight after loading, without waiting for play to begin; the walk to 30 then needs a
    // hero that takes input and a camera that follows it.
    GameController::ShowStory({{PlayerType::Cow, "Good morning."}});
    Play("until button NextOnclick\nexpect heroes.cow.active == true\ntap NextOnclick\nwalk 30\nwait 2");
    EXPECT_NEAR(Screen::View().Centre().x, 30, 0.2f);
}

TEST_F(LevelScene, APadLetGoUnderAPanelIsNotStillHeldAfterwards) {
    Begin();
    const std::pair<std::function<void()>, const char*> panels[] = {
        {[] {
             GameController::ShowStory({{PlayerType::Cow, "Wait!"}});
         },
         "tap NextOnclick"},
        {[] { GameController::ShowPanelLuckyRewardIngame(true); }, "tap GetLuckyRewardOnclick\ntap CloseOnclick"},
        {[this] { Play("tap ShowPanelPauseOnclick"); }, "tap CloseOnclick"}};
    for (const auto& [open, close] : panels) {
        SCOPED_TRACE(close);
        const Player& cow = *Player::Find(PlayerType::Cow);
        const float start = cow.Position().x;
        Play("touch 1 down 0.168 0.87\nwait 0.3");
        open();
        Play("wait 0.5\ntouch 1 up 0.168 0.87\nwait 0.1");
        Play(close);
        // This touch in the middle of the screen would walk the cow on if the pad still counted as
        // held. As it is, the distance comes from the 0.3 seconds or so before the panel opened.
        Play("touch 1 down 0.5 0.5\nwait 1\ntouch 1 up 0.5 0.5\nwait 0.1");
        EXPECT_NEAR(cow.Position().x - start, 1.8f, 0.3f);
    }
}

TEST_F(LevelScene, AHeroKeyCountsDuringTheOpeningButNotWhileAHeroIsDead) {
    Play("level level-test-meadow\nwait 1.7\npress E\nuntil playing\nexpect heroes.chick.active == true");
    GameController::UpdateHealth(-100, PlayerType::Chick);
    Play(R"(press Q
            wait 0.6
            expect heroes.chick.active == true
            expect texts has "Can't Swap Character")");
}

TEST_F(LevelScene, TheClockStandsOverAHeroWhoDiesBeforeItStarts) {
    Begin();
    GameController::UpdateHealth(-100, PlayerType::Cow);
    Play("wait 1.9\nexpect texts has \"2:00\"");
}

TEST_F(LevelScene, AHeroWhoseLastFlinchIsCutShortCanWalkOnceRevived) {
    Play("pref user-heart 1");
    Begin();
    GameController::UpdateHealth(-100, PlayerType::Cow);
    // The flinch begins right after the fatal blow. With a heart in store the cow comes back
    // without a tap, and the walk to 13 fails if the flinch still holds the controls.
    Player::Find(PlayerType::Cow)->PlayHit();
    Play("until state heroes.cow.dead == false\nwalk 13");
}

TEST_F(LevelScene, ADeathInTheGateCostsNeitherTheWinNorAHeart) {
    Play("pref user-heart 1");
    Begin("level-test-doorstep");
    ReachTheGate();
    Play("wait 0.5");
    // The heart in store would otherwise be spent on a revive; a death after the win leaves it at
    // 1.
    GameController::UpdateHealth(-100, PlayerType::Cow);
    Play("until scene home\nexpect model.totalCoin == 10\nexpect model.totalHeart == 1");
}

TEST_F(LevelScene, AMagnetTakenAsTheLastRunsOutIsSwitchedOn) {
    Begin();
    const Object listener;
    bool on = false;
    GameController::activeMagnetEvent.Add(listener, [&](bool active) { on = active; });
    // The first magnet lasts 1 second and the wait 1.25, so the second is taken just after the
    // first has run out. It then has 28.75 seconds left, shown rounded up as 29.
    for (const float seconds : {1.f, 30.f}) {
        GameController::ActiveMagnet(true);
        GameController::TimeActiveMagnet(seconds);
        Play("wait 1.25");
    }
    Play("expect texts has \"29s\"");
    EXPECT_TRUE(on);
}

TEST_F(LevelScene, MagnetTimeAddsUpAndOutlastsARestart) {
    Begin();
    GameController::TimeActiveMagnet(30);
    Play("wait 10");
    GameController::TimeActiveMagnet(30);
    Play("wait 10.5\ntap RestartOnclick");
    EXPECT_NEAR(MainModel::timeMagnet, 40, 0.1f);
    Play("wait 2\nuntil state texts has \"39s\"");
    // The bar is full at 50 seconds, the 20 left of the first magnet plus the 30 of the second, so
    // 40 fills 0.8 of it. The restart has to keep that maximum too.
    EXPECT_NEAR(FillOf("canvas", "hud/magnet/bar/fill"), 0.8f, 0.01f);
    Play("wait 41");
    EXPECT_EQ(MainModel::timeMagnet, 0);
    EXPECT_EQ(MainModel::maxTimeMagnet, 0);
}

TEST_F(LevelScene, PickupsReachTheirCountersAndLeaveNothingBehind) {
    Begin();
    const Vec2 pickup{12, 2};
    EXPECT_EQ(FillOf("progress-normal", "fill"), 1) << "a level without stars";
    GameController::BonusHearts(3, pickup);
    GameController::BonusCoins(1200, pickup);
    GameController::ActiveX2Coins(pickup);
    GameController::UpdateKeyTreasure(1, pickup, 1);
    GameController::PickupKey("red");
    GameController::PickupKey("blue");
    Play(R"(expect texts lacks "3"
            wait 3
            expect texts has "3"
            expect texts has "1,200"
            expect texts has "x2"
            expect texts has "X2")");
    EXPECT_TRUE(Scenes::FindNode("treasure-keys"));
    EXPECT_EQ(Scenes::FindNode("layer-effect")->ChildCount(), 0);
    GameController::RemoveKey("red");
    Play("wait 1\nexpect texts lacks \"X2\"");
    EXPECT_FALSE(Scenes::FindNode("treasure-keys"));
}

TEST_F(LevelScene, ABoostIsOnlySoldToThoseWhoCanPay) {
    Play("pref user-coin 1500");
    Begin();
    PanelBoostItems& panel = *SceneTree::Top().GetInChildren<PanelBoostItems>();
    const BoostDamageItem offer{{1000, 2, true}};
    panel.GetNode().SetActive(true);
    panel.OnActiveItem(offer);
    panel.OnActiveItem(BoostHealthItem{});
    // The price is 1000 of 1500 coins, so the second tap must buy nothing: 500 stay.
    Play(R"(wait 0.5
            expect texts has "X2 DAMAGE"
            expect buttons lacks "BuyItemHealthOnclick"
            tap BuyItemDamageOnclick
            tap BuyItemDamageOnclick
            expect model.totalCoin == 500)");
    panel.OnUseItem(offer);
    Play("wait 0.6");
    EXPECT_FALSE(panel.IsLive());
}

class TutorialLayout : public GameTestAtEachRate {};
INSTANTIATE_TEST_SUITE_P(Hz, TutorialLayout, FRAME_RATES);

TEST_P(TutorialLayout, IsWonWithTheOrdinaryControlsOnTheSecondLap) {
    Play("launch\nwait 1");
    // The counter starts from 0 for the list's first entry, so its size is one past the last and
    // wraps round to level-00. With 10 levels, counter 10 plays level-00 and a win makes it 11.
    const int secondLap = static_cast<int>(LevelConfig::instance->levels.size());
    MainModel::mapLevel = secondLap;
    Play(R"(until playing
            expect level == "level-00"
            expect buttons has "PigOnclick"
            solve)");
    EXPECT_EQ(MainModel::mapLevel, secondLap + 1);
}

}  // namespace
}  // namespace grove
