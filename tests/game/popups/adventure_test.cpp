/*
 * Drives the adventure popups from the home screen: choosing a level, the result after a win,
 * replays paid for by a video, and their effect on the normal result popups. Levels are not played
 * here; the fixture writes the progress and stars that a win would leave and then returns to the
 * home screen. The scripts set how the next video ends before tapping, so one button can be tried
 * with no video, one closed early and one that pays. Level indexes count from 0, while the titles
 * on the buttons count from 1.
 */
#include "core/main_controller.h"
#include "engine/ui/label.h"
#include "game/home/home_fixture.h"
#include "popups/adventure/adventure_levels.h"
#include "popups/adventure/level_button.h"

#include <fmt/format.h>

namespace grove {
namespace {

class AdventureMenus : public HomeTest {
protected:
    void SetUp() override { LaunchHome("pref map-level 12\npref user-coin 1000"); }

    // Stands in for playing: the level is chosen, its progress and star counts are stored, and
    // only then does the home screen come back, since the result popup reads them.
    void WinAdventure(int level, int oldStar, int newStar) {
        ChooseAdventure(level);
        MainModel::SaveMapLevelAdventure(level);
        MainModel::oldStar = oldStar;
        MainModel::newStar = newStar;
        ComeBack({.isComplete = true, .isFinish = true});
    }

    /// The level numbers once the page is dealt, with L for a lock, V for a video and C for the chick.
    std::string Page() {
        // The buttons are dealt over time, so an earlier look could miss some.
        Play("wait 2");
        std::string page;
        Scenes::FindNode("popup-select-adventure")->ForEach<LevelButton>([&](const LevelButton& button) {
            const Node& node = button.GetNode();
            // The last page has fewer levels than buttons, and the spare ones are inactive.
            if (!node.IsActive()) return;
            const auto mark = [&](const char* child, const char* letter) {
                return node.FindChild(child)->IsActive() ? letter : "";
            };
            // Level 2, open for a video and with the chick on it, reads "2VC ".
            page += fmt::format("{}{}{}{} ", node.FindChild("title")->Get<Label>()->Text(), mark("lock", "L"),
                                mark("icon-ads", "V"), mark("marker", "C"));
        });
        return page;
    }
};

TEST_F(AdventureMenus, OpensOnThePageOfTheLastWinAndNeverMixesPages) {
    // Index 11 is the level titled 12, so the whole first page is won and 13 is next.
    MainModel::SaveMapLevelAdventure(11);
    Play("tap SelectAdventureOnclick");
    EXPECT_EQ(Page(), "1V 2V 3V 4V 5V 6V 7V 8V 9V 10V 11V 12V ");
    // The pages are turned without waiting for the deal, so buttons of the page just left must not
    // turn up in the next.
    Play(R"(expect buttons lacks "PreviousOnClick"
            tap NextOnclick
            tap PreviousOnClick
            tap NextOnclick
            expect buttons lacks "NextOnclick")");
    EXPECT_EQ(Page(), "13C 14L ");

    // Closed on the second page, the popup has a next button again when reopened, so it is back on
    // the page of the last win.
    Play("tap CloseOnclick\nuntil button SelectAdventureOnclick\ntap SelectAdventureOnclick\nuntil button NextOnclick");
}

TEST_F(AdventureMenus, MarksALostLevelAndReplaysOnlyForAVideo) {
    // Levels 1 to 3 are won. The chick would stand on 4, but the loss of index 1 puts it on 2.
    MainModel::SaveMapLevelAdventure(2);
    ChooseAdventure(1);
    ComeBack({});
    EXPECT_EQ(Page(), "1V 2VC 3V 4 5L 6L 7L 8L 9L 10L 11L 12L ");

    // A video closed early leaves the popup open; one that pays starts index 1, the level titled
    // 2.
    Play(R"(video close
            tap PlayOnclick 0
            wait 4
            expect popups == ["SelectAdventure"]
            video reward
            tap PlayOnclick 1
            until scene level
            expect model.mapLevelAdventure == 1)");
}

TEST_F(AdventureMenus, TooFewStarsLeaveTheCageShutAndAnUnpaidReplayCanBeTriedAgain) {
    const AdventureConfig level = AdventureAt(1);
    WinAdventure(1, 0, 1);
    // The counter starts from the old stars and reaches the new ones by the time the replay button
    // appears.
    Play(fmt::format(R"(expect popups == ["PrisonAdventure"]
                        expect texts has "0/{0}"
                        until button ReplayOnclick
                        expect texts has "1/{0}"
                        expect texts has "Next")",
                     level.star));
    EXPECT_FALSE(MainModel::OwnsSkin(level.skin, PlayerType::Chick));

    // Neither a missing video nor one closed early may use up the button, as the third tap has to
    // work.
    Play(R"(video none
            tap ReplayOnclick
            wait 2
            video close
            tap ReplayOnclick
            wait 4
            expect scene == "home"
            video reward
            tap ReplayOnclick
            until scene level
            expect model.mapLevelAdventure == 1)");
}

TEST_F(AdventureMenus, TheLastLevelsResultLeadsBackEvenAfterAFailedReplay) {
    // The last index has no level after it, so the button says "Back" where other results say
    // "Next".
    WinAdventure(AdventureCount() - 1, 1, 0);
    Play(R"(until button ReplayOnclick
            expect texts has "Back"
            video fail
            tap ReplayOnclick
            wait 2
            tap HomeAdventureOnclick
            wait 1
            expect popups == ["SelectAdventure"])");
}

TEST_F(AdventureMenus, AFreeChickPaysCoinsAndAsManyAgainForOneVideo) {
    // The chick in this cage is already owned, so freeing it pays coins instead.
    MainController::BuyCoinSkin(0, AdventureAt(0).skin, PlayerType::Chick);
    WinAdventure(0, 0, 0);
    // The coins go from 1000 to 1500 for the cage and to 2000 for the video. The popup's amount
    // stays at 500, the size of one payment.
    Play(R"(expect prefs.user-coin == 1000
            until button GetX2RewardOnclick
            expect prefs.user-coin == 1500
            wait 0.5
            video none
            tap GetX2RewardOnclick
            video close
            tap GetX2RewardOnclick
            wait 4
            expect prefs.user-coin == 1500
            video reward
            tap GetX2RewardOnclick
            wait 6
            expect prefs.user-coin == 2000
            expect texts has "500"
            expect texts lacks "1,500"
            expect buttons == ["NextLevelOnClick"]
            tap NextLevelOnClick
            expect buttons == []
            wait 1
            tap CloseOnclick
            wait 1
            expect popups == [])");
}

TEST_F(AdventureMenus, AReplayThatNeverBeganLeavesTheNormalResultAlone) {
    MainModel::SaveMapLevelAdventure(2);
    Play("video none");
    // Asks for a replay while no video is to be had, so the level does not begin, and closes the
    // menu again.
    const char* browse = "tap SelectAdventureOnclick\nwait 1\ntap PlayOnclick 0\nwait 1\ntap CloseOnclick\n";

    // First the result of a won level is interrupted by browsing, then below that of a lost one.
    // Both have to go on to their own buttons.
    MainModel::keyQuantity = 1;
    Win(9, 4);
    Play(browse);
    Play(R"(until button ItemOnclick
            wait 0.5
            tap ItemOnclick
            tap BackOnclick
            until button X2LevelRewardOnclick)");

    GameAssetManager::api->SetModePlay(ModePlay::Normal);
    ComeBack({.mapLevel = 10});
    Play("until button SkipLevelOnclick");
    Play(browse);
    Play(R"(until button SkipLevelOnclick
            video reward
            tap SkipLevelOnclick
            until scene level
            expect model.mapLevel == 11)");
    // Had the failed replay left adventure mode on, the skipped level would not count as a normal
    // one.
    EXPECT_EQ(GameAssetManager::api->m_modePlay, ModePlay::Normal);
}

TEST_F(AdventureMenus, NoVideoInterruptsALevelThatIsStarting) {
    MainModel::SaveMapLevelAdventure(2);
    Play(R"(tap SelectAdventureOnclick
            wait 1
            tap PlayOnclick 0
            tap CloseOnclick
            until button ShopOnclick
            tap PlayOnclick)");
    // The replay's video was asked for just before the level was started. A count that stays the
    // same shows that no video reported itself afterwards.
    const size_t reports = session.AnalyticsEvents().size();
    Play("wait 1.5");
    EXPECT_EQ(session.AnalyticsEvents().size(), reports);
}

}  // namespace
}  // namespace grove
