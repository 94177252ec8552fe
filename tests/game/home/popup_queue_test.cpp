/*
 * Checks which popups the home screen shows, in what order, and what the player can do meanwhile.
 * Requests come from a level's result or straight from MainController, and PopupManager shows them
 * one at a time. The tests close each popup through the controller and compare the names seen with
 * the expected order. The main panel and the win effect have to stay away until the last one is
 * closed.
 */
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "game/home/home_fixture.h"
#include "popups/popup_manager.h"

namespace grove {
namespace {

class PopupQueueTest : public HomeTest {
protected:
    /// Closes popup after popup until the main panel is back. Their own buttons are tested with them.
    std::vector<std::string> CloseAll() {
        // The name is noted before the popup is closed, since closing changes the list.
        std::vector<std::string> seen;
        // A reference to the manager's own list, so the loop sees each popup that opens or closes
        // during the waits.
        const std::vector<PopupType>& shown = Scenes::Find<PopupManager>()->Shown();
        for (Play("wait 1"); !shown.empty(); Play("wait 1")) {
            EXPECT_EQ(shown.size(), 1u);
            EXPECT_FALSE(Scenes::FindNode("main-panel"));
            EXPECT_FALSE(Scenes::FindNode("canvas")->FindChild("effect-win")->IsActive());
            seen.emplace_back(NameOf(shown.front()));
            MainController::ClosePopup(shown.front(), true);
        }
        EXPECT_TRUE(Scenes::FindNode("main-panel"));
        return seen;
    }
};

using Names = std::vector<std::string>;

TEST_F(PopupQueueTest, AWinShowsItsPopupsInOrderAndThenTheWinEffect) {
    LaunchHome(R"(pref key-quantity 3
                  remote LEVEL_SHOW_CARDSKIN 4
                  remote LEVEL_SHOW_DAILY_REWARD 4
                  remote LEVEL_SHOW_POPUP_RATE_US 4
                  remote IS_SHOW_IN_APP_REVIEW false
                  remote LEVEL_SHOW_LUCKY_SPIN 4
                  remote SHOW_SPECIAL_SHOP "2,4")");
    // The combo's level comes from the store config and not from a remote setting, so it is set by
    // hand to the level won below.
    MainModel::storeConfig.rescue_combo_skins.front().level_unlock = 4;
    Win(4, 6);
    EXPECT_EQ(CloseAll(), (Names{"UnlockCardSkin", "UnlockSkin", "RescueComboSkins", "Treasure", "DailyReward",
                                 "RateUs", "LuckySpin", "Shop"}));
    EXPECT_TRUE(Scenes::FindNode("canvas")->FindChild("effect-win")->IsActive());
    Play(R"(expect buttons has "X2FreeLevelRewardOnclick")");
}

TEST_F(PopupQueueTest, AnUrgentRequestGoesFirstAndOneWithoutAPopupHoldsNothingUp) {
    LaunchHome();
    // RateUs is asked for after Shop but is urgent, so it comes before it. The value 3 has no
    // popup and must drop out without blocking the queue.
    MainController::OpenPopup(PopupType::Store, true);
    MainController::OpenPopup(static_cast<PopupType>(3), true);
    MainController::OpenPopup(PopupType::Shop, false);
    MainController::UpdatePopup(PopupType::RateUs, true);
    EXPECT_EQ(CloseAll(), (Names{"Store", "RateUs", "Shop"}));
}

TEST_F(PopupQueueTest, AnAdventureResultPicksItsPopup) {
    LaunchHome("pref map-level 12");
    GameAssetManager::api->SetModePlay(ModePlay::Adventure);
    MainModel::SaveMapLevelAdventure(0);
    const AdventureConfig goal = *LoaderConfig::Instance().GetAdventureData("0");
    // The stars are set before the scene is entered, which picks the popup from them and the
    // result. CloseAll then empties the queue for the next case.
    const auto popupAfter = [&](bool won, int stars, bool freed = false) {
        MainModel::newStar = stars;
        ComeBack({.isComplete = won, .mapLevel = 1, .freedSkin = freed});
        return CloseAll();
    };
    EXPECT_EQ(popupAfter(false, 0), Names{"SelectAdventure"});
    // One star short of the goal still leaves the chick caged.
    EXPECT_EQ(popupAfter(true, goal.star - 1), Names{"PrisonAdventure"});
    // The win that reaches the goal frees the chick, and its popup opens the cage.
    MainModel::BuySkin(goal.skin, PlayerType::Chick);
    EXPECT_EQ(popupAfter(true, goal.star, true), Names{"SpecialSkinAdventure"});
    EXPECT_EQ(popupAfter(true, goal.star), Names{"WinAdventure"});
    EXPECT_EQ(popupAfter(true, 0), Names{"WinAdventure"});
}

TEST_F(PopupQueueTest, AClosingPopupTakesNoTapsUntilItOpensAgain) {
    LaunchHome("pref map-level 12");
    using enum PopupType;
    // Store stands at both ends of the list, so its second opening shows that a popup that was
    // closed takes taps again.
    for (const PopupType type :
         {Store, DailyReward, LuckySpin, RateUs, UnlockSkin, Treasure, Shop, LeaderBoard, Store}) {
        SCOPED_TRACE(NameOf(type));
        MainController::OpenPopup(type, true);
        Play("wait 0.5\nexpect buttons != []");
        MainController::ClosePopup(type, true);
        // A tenth of a second into the closing no button may react, neither the popup's nor the
        // panel's.
        Play("wait 0.1\nexpect buttons == []\nuntil button PlayOnclick");
    }
}

}  // namespace
}  // namespace grove
