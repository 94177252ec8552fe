/*
 * Plays the home screen through scripted input and checks what a player then sees and owns:
 * buttons, counters, popups, the level strip, the room and the mascots. The usual path is a launch
 * with stored settings, a new entry with a level's result, then a script of taps, waits and
 * expectations. Where the script is too coarse, a test reads the nodes or the static models
 * directly. Models and settings outlive a scene change, so what one step stores is what the next
 * entry shows. The waits matter, because rewards, flights and popups come in over time.
 */
#include <fmt/format.h>

#include "core/level_config.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "core/ui/counting_label.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/home/home_fixture.h"

namespace grove {
namespace {

// A node without a sprite gives an empty name, so an empty slot compares like a filled one. The
// node must carry an Image.
std::string SpriteOf(const Node& node) {
    const SpriteRef sprite = node.Get<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

// In every row at least one of the three flags is set, so no win leaves the player without a
// button. Level 0 with coins is the one row that lacks the play button: there the free doubling is
// the way on.
TEST_F(HomeTest, EveryWinOffersAWayOn) {
    LaunchHome();
    const struct {
        int level, coinUnits;
        bool free, video, play;
    } wins[] = {
        {0, 0, false, false, true}, {0, 4, true, false, false}, {1, 0, false, false, true},
        {3, 4, true, false, true},  {7, 0, false, true, true},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(fmt::format("level {} with {} coins", win.level, win.coinUnits));
        Win(win.level, win.coinUnits);
        Play("wait 1");
        // Hidden buttons are asserted as well as shown ones, so an extra offer fails the row just
        // as a missing one does.
        const auto expectButton = [&](const char* handler, bool shown) {
            Play(fmt::format("expect buttons {} \"{}\"", shown ? "has" : "lacks", handler));
        };
        expectButton("X2FreeLevelRewardOnclick", win.free);
        expectButton("X2LevelRewardOnclick", win.video);
        expectButton("PlayOnclick", win.play);
    }
}

TEST_F(HomeTest, DoublingForAVideoPaysOnceAndOnlyWhenWatched) {
    LaunchHome();
    // Win books the 30 units at once as 150 coins, five to a unit. The closed video must leave
    // 150, the watched one adds the same again for 300, and then the button is gone.
    Win(7, 30);
    Play(R"(video close
            tap X2LevelRewardOnclick
            wait 2
            expect model.totalCoin == 150
            video reward
            tap X2LevelRewardOnclick
            wait 2
            expect model.totalCoin == 300
            expect buttons lacks "X2LevelRewardOnclick"
            expect buttons has "PlayOnclick")");
}

// The doubling and both heart gifts start without a pause between them, so each counter has to end
// on the sum and not on the target of a single flight. Coins: 20 units make 100, doubled 200.
// Hearts: 10 + 8 + 1 = 19.
TEST_F(HomeTest, CountersEndOnTheBalanceWhenFlightsOverlap) {
    LaunchHome("pref user-heart 10");
    Win(3, 20);
    Play("wait 1.2\ntap X2FreeLevelRewardOnclick");
    MainController::BonusHeart(8);
    MainController::BonusHeart(1);
    Play(R"(wait 6
            expect texts has "200"
            expect texts has "19")");
}

TEST_F(HomeTest, TheCoinRainNeverRunsTheCounterBackAfterAPopupPaid) {
    // Both popup settings name level 3, the level won below, so the daily gift and the rating
    // stand between the win and its coin rain.
    LaunchHome(R"(remote LEVEL_SHOW_DAILY_REWARD 3
                  remote LEVEL_SHOW_POPUP_RATE_US 3
                  remote IS_SHOW_IN_APP_REVIEW false)");
    Win(3, 40);
    Play(R"(until button ClaimOnclick
            tap ClaimOnclick
            until button Star1Onclick
            wait 4
            tap CloseOnclick
            until state popups == [])");
    // The label belongs to the scene that Win has loaded. No later step loads another, so the
    // reference holds to the end of the test.
    const CountingLabel& counter = *Scenes::FindNode("counters")->FindChild("coins/text")->Get<CountingLabel>();
    // The gift has come in; the level's own coins come with the rain, which the popups held back.
    ASSERT_EQ(counter.Shown(), MainModel::totalCoin - 40 * GameConstant::COIN_RATIO);
    // Samples the counter every 0.05 s for 5 s. Each value is held against the one before and not
    // against a fixed curve, so the rain may run at its own pace but must not step back.
    for (int frame = 0, last = counter.Shown(); frame < 100; ++frame) {
        Play("wait 0.05");
        EXPECT_GE(counter.Shown(), last) << "at " << frame * 0.05 << " s";
        last = counter.Shown();
    }
    // The gift's 1,000 and the level's 40 units at five coins each make 1,200.
    Play("wait 1\nexpect texts has \"1,200\"");
    EXPECT_EQ(counter.Shown(), MainModel::totalCoin);
}

// Every amount is written as the coin counter writes its balance, from the hearts beside it to the gifts' banners;
// a level's number stays plain.
TEST_F(HomeTest, AmountsCarryThousandsSeparatorsAsTheCoinCounterDoes) {
    // The label of that name, or in a node of that name, somewhere under the shown node named `top`.
    const auto text = [](std::string_view top, std::string_view name) {
        // The start value says what was looked for, so a missing node or label shows up as
        // readable text in the failed comparison. If several labels match, the last one visited
        // counts.
        std::string found = fmt::format("no {} under {}", name, top);
        if (Node* node = Scenes::FindNode(top)) {
            node->ForEach<Label>([&](const Label& label) {
                const Node& at = label.GetNode();
                if (at.name == name || (at.Parent() && at.Parent()->name == name)) found = label.Text();
            });
        }
        return found;
    };
    // The offline gift is due, and stands in front of the play button.
    Play(R"(remote FORCE_PLAY_BEGIN false
            remote LEVEL_SHOW_CARDSKIN 1000
            pref map-level 11
            pref user-heart 1500
            pref user-coin 1500
            pref offline-gift-countdown-time "1600000000"
            launch
            until button NoThanksOnclick)");
    EXPECT_EQ(text("coins", "text"), "1,500");
    EXPECT_EQ(text("hearts", "text"), "1,500");
    EXPECT_EQ(text("popup-offline-gift", "amount"), "+1,000");
    Play("tap NoThanksOnclick\nwait 0.3");
    EXPECT_EQ(text("canvas", "text-coin-value"), "+1,000");

    // With no cooldown left, the chest can be opened after the short wait.
    RemoteConfig::idleChestCDTime = 0;
    Play("wait 3\ntap OnClick\nuntil state popups == [\"IdleChest\"]");
    EXPECT_EQ(text("popup-idle-chest", "amount"), "+1,000");
    Play("tap OnClaimX3Click\nuntil state popups == []\nwait 0.3");
    EXPECT_EQ(text("canvas", "text-coin-value"), "+3,000");

    Win(11, 300);
    // Win returns when the iris is gone, which can be before the reward panel is there. Its 300
    // units make the 1,500 expected below.
    session.Until("the level's reward", [] { return Scenes::FindNode("level-reward"); });
    EXPECT_EQ(text("level-reward", "text-level-value"), "1,500");
    Play("expect texts has \"LEVEL 11\"");
    Play("go level\nuntil playing");
    EXPECT_EQ(text("text-heart", "text-heart"), "1,500");
}

TEST_F(HomeTest, ACardPeriodBelowOneMeansNoCardPopup) {
    LaunchHome("remote LEVEL_COUNT_SHOW_CARDSKIN 0");
    Win(5, 1);
    Play(R"(wait 1
            expect popups == []
            expect buttons has "X2LevelRewardOnclick")");
}

TEST_F(HomeTest, TheFreeSpinCountsTimeAwayAndIsGrantedOnce) {
    LaunchHome("pref spin-quantity 0");
    Play(R"(expect texts has "11:59:59"
            background 43190)");
    // An update by zero must neither grant a spin nor start the countdown afresh. The time away is
    // 11:59:50, so of the 11:59:59 seen before it about nine seconds are left, and the clock soon
    // reads 00:00:08.
    MainController::UpdateSpin(0);
    MainController::UpdateSpin(0);
    Play(R"(expect texts has "00:00:08"
            wait 12
            expect model.spinQuatity == 1
            expect prefs lacks "lucky-spin-start-time")");
    // Taking the granted spin brings the count back to zero, and a full countdown starts.
    MainController::UpdateSpin(-1);
    Play(R"(expect texts has "12:00:00")");
}

TEST_F(HomeTest, TheStoreDotTellsOfACardSkinReadyAsSoonAsTheHomeScreenOpens) {
    // Looks the button up anew at each call, because ComeBack replaces the scene and its nodes.
    const auto dotShown = [] { return Scenes::FindNode("button-store")->FindChild("icon-noti")->IsActive(); };
    LaunchHome(R"(pref progress-card-skins-pig "8_10")");
    EXPECT_TRUE(dotShown());

    MainModel::BuySkin(8, PlayerType::Pig);
    ComeBack({.mapLevel = 1});
    EXPECT_FALSE(dotShown());
}

TEST_F(HomeTest, TheStripShowsTheStretchBetweenTwoBosses) {
    LaunchHome();
    // The levels have to be in place before ComeBack, which enters the scene that shows them. With
    // bosses at 1 and 6 the strip covers 2 to 5. Level 4 is current and orange, 2 and 3 are behind
    // it and green, 5 is ahead and grey.
    LevelConfig::instance->levels = {"0", "1-boss", "2", "3-bonus", "4-run", "5-skin", "6-boss", "7"};
    MainModel::mapLevel = 4;
    ComeBack({.mapLevel = 4});
    Play("wait 0.2");

    std::vector<std::string> shown;
    for (const Node& node : Scenes::FindNode("level-progress")->FindChild("nodes")->Children()) {
        if (!node.IsActive()) continue;
        // Bonus and skin nodes carry their picture on a child, a normal node on itself. Only a
        // normal node is asked for the run icon.
        const Node* special = node.FindChild("bg");
        const bool runs = !special && node.FindChild("icon")->IsActive();
        shown.push_back(node.name + " " + SpriteOf(special ? *special : node) + (runs ? " run" : ""));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"node-normal buttons/round-green", "node-bonus buttons/round-green",
                                        "node-normal buttons/round-orange run", "node-skin buttons/round-grey"}));
}

// From the third lap on the first level is left out, so the boss that ends one lap comes right before index 1.
TEST_F(HomeTest, TheStripOnLaterLapsBeginsAfterTheBossThatEndedTheLastOne) {
    // The first two laps are 24 levels long, 0 to 23 and 24 to 47. The third begins at 48 and has
    // 23, so the next begins at 71: after level 72 two places are done and 73 comes next.
    const struct {
        int finished;
        std::vector<std::string> strip;
    } laps[] = {
        {23, {"24", "25", "26", "27", "28", "29"}},
        {47, {"48", "49", "50", "51", "52"}},
        {49, {"done", "done", "50", "51", "52"}},
        {72, {"done", "done", "73", "74", "75"}},
    };
    LaunchHome();
    for (const auto& lap : laps) {
        SCOPED_TRACE(fmt::format("after level {}", lap.finished));
        MainModel::SaveMapLevel(lap.finished);
        ComeBack({.mapLevel = MainModel::mapLevel});
        Play("wait 0.2");
        std::vector<std::string> shown;
        for (const Node& node : Scenes::FindNode("level-progress")->FindChild("nodes")->Children()) {
            if (!node.IsActive()) continue;
            const Node* number = node.FindChild("number");
            shown.push_back(!number ? node.name : number->IsActive() ? number->Get<Label>()->Text() : "done");
        }
        EXPECT_EQ(shown, lap.strip);
    }
}

TEST_F(HomeTest, TheLevelJumpIgnoresWhatIsNoLevel) {
    LaunchHome("pref map-level 2");
    Play("tap CheatLeftOnclick\ntap CheatRightOnclick\ntap CheatCenterOnclick");
    TextField& input = *Scenes::FindNode("popup-cheat")->GetInChildren<TextField>();
    // Empty, negative, at both ends of the int range, beyond it, and with a letter behind the
    // digit. Both buttons are tapped for each text, so neither jump may take it.
    for (const char* text : {"", "-1", "-2147483648", "2147483647", "99999999999", "3x"}) {
        input.SetText(text);
        Play("tap OkOnclick\ntap CheatAdventureOnclick");
    }
    // A well-formed number can still name no adventure level. The stored 2 reads as model.mapLevel
    // 3, and that has to be unchanged after all the taps.
    input.SetText("500");
    Play(R"(tap CheatAdventureOnclick
            expect model.mapLevel == 3
            expect model.mapLevelAdventure == 0)");
}

TEST_F(HomeTest, TheRoomEditorIsOfferedBeforeTheWinEffectAndPutsBackWhatWasOnlyPreviewed) {
    LaunchHome("no-cloud\npref SHOW_DECOR 1\npref FORCE_PLAY_BEGIN 0\npref SHOW_DECOR_AT_LEVEL 3");
    Win(3, 2);
    // The same node is read before and after the exit: first it shows the previewed curtain, then
    // it must be empty and transparent again. The win effect waits until the editor is left.
    const Node& curtain = *Scenes::FindNode("curtains-right");
    Play("expect buttons lacks \"ExitOnclick\"\nwait 1.5");
    EXPECT_EQ(SpriteOf(curtain), "decor/Rem1");
    EXPECT_FALSE(Scenes::FindNode("effect-win"));

    Play("tap ExitOnclick\nuntil button X2FreeLevelRewardOnclick");
    EXPECT_EQ(SpriteOf(curtain), "");
    EXPECT_EQ(curtain.Get<Image>()->GetColor().a, 0);
    EXPECT_TRUE(Scenes::FindNode("effect-win"));
}

TEST_F(HomeTest, ASavedChoiceTheRoomDoesNotOfferFallsBackToTheSlotsDefault) {
    // Unknown names, and nothing in a slot that cannot stand empty; the paint is sound and stays.
    LaunchHome(R"(no-cloud
                  pref SHOW_DECOR 1
                  pref FORCE_PLAY_BEGIN 0
                  pref theme-wall "Tuong9"
                  pref theme-bed ""
                  pref theme-curtains "Rem99"
                  pref theme-paint "Sunflower")");
    const Node& room = *Scenes::FindNode("room");
    const std::pair<const char*, const char*> drawn[] = {{"wall", "decor/Tuong0"},
                                                         {"bed", "decor/Giuong0"},
                                                         {"window/curtains/curtains-left", ""},
                                                         {"paint", "decor/Sunflower"}};
    // A slot without a picture must be fully transparent as well, or its Image would still draw a
    // plain rectangle.
    for (const auto& [slot, sprite] : drawn) {
        const Node& object = *room.FindChild(slot);
        EXPECT_EQ(SpriteOf(object), sprite) << slot;
        EXPECT_EQ(object.Get<Image>()->GetColor().a, *sprite ? 1 : 0) << slot;
    }

    // The editor takes the fallback for what is applied, so it has nothing unsaved to warn of.
    Play("tap EditThemeOnclick\nwait 1");
    EXPECT_FALSE(Scenes::FindNode("button-exit")->FindChild("unsaved")->IsActive());
}

TEST_F(HomeTest, MascotsCelebrateBetweenIdles) {
    LaunchHome();
    const Rig& cow = *Scenes::FindNode("mascots")->FindChild("skeleton-cow")->Get<Rig>();
    // Two rounds show that the celebration comes back after an idle and isn't played just once.
    for (int round = 0; round < 2; ++round) {
        session.Until("a celebration", [&] { return cow.Current().Name() != "idle"; });
        session.Until("the next idle", [&] { return cow.Current().Name() == "idle"; });
    }
}

}  // namespace
}  // namespace grove
