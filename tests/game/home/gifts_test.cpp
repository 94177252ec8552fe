/*
 * Checks the gifts that the home scene hands out: the daily reward, the lucky wheel and the timed
 * chest. The tests tap buttons as a player does, move the simulated clock, and let the script
 * decide how the next video ends. Wealth is the common measure: a copy taken before a claim, and
 * Gained after it, show what was paid. An empty Wealth stands for a skin, which is then checked
 * through the model and the heroes on show.
 */
#include <fmt/format.h>

#include "core/main_controller.h"
#include "core/remote_config.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/home/home_fixture.h"
#include "home/hero_trio.h"
#include "platform/platform.h"

#include <map>
#include <set>

namespace grove {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
// This is 20834 whole days after the epoch, so whole days added to it land on midnight in UTC
// again.
constexpr double MIDNIGHT_UTC = 1800057600;

struct Wealth {
    int coins = 0;
    int hearts = 0;

    static Wealth Now() { return {MainModel::totalCoin, MainModel::totalHeart}; }
    Wealth Gained() const { return {MainModel::totalCoin - coins, MainModel::totalHeart - hearts}; }
    Wealth Times(int ratio) const { return {coins * ratio, hearts * ratio}; }
    bool operator==(const Wealth&) const = default;
};

/// What each segment of the wheel pays, its skin aside.
const std::map<std::string, Wealth> WHEEL_PRIZES{{"1", {100, 0}}, {"2", {0, 1}},   {"3", {200, 0}}, {"4", {0, 2}},
                                                 {"5", {100, 0}}, {"6", {500, 2}}, {"7", {500, 0}}, {"8", {0, 1}},
                                                 {"9", {100, 0}}, {"10", {}}};

class GiftsTest : public HomeTest {
protected:
    void SetUp() override { LaunchHome("pref map-level 3"); }

    void Tap(const std::string& handler) { Play("until button " + handler + "\nwait 0.3\ntap " + handler); }

    /// Leaves the pig's skin 2 the only one that the wheel can still give.
    static void OwnEveryWheelSkinButThePigs2() {
        for (const PlayerType hero : HEROES) {
            for (const StoreSkinConfig& entry : MainModel::storeConfig.SkinsOf(hero)) {
                // The wheel can give a skin that is neither unlocked by the adventure nor built
                // from collection cards.
                const bool given = !entry.unlock_adventure && entry.collection_card <= 0;
                if (given && !(hero == PlayerType::Pig && entry.skin == 2)) MainModel::BuySkin(entry.skin, hero);
            }
        }
    }

    static void ExpectTheSkinShownIsWon() {
        const HeroTrio& heroes = *Scenes::FindNode("icon-skin")->Get<HeroTrio>();
        int shown = 0;
        for (const PlayerType hero : HEROES) {
            const Rig& rig = heroes.RigOf(hero);
            // Each hero has a rig in the icon and the active one is the prize, so exactly one may
            // be active.
            if (!rig.GetNode().IsActive()) continue;
            ++shown;
            EXPECT_TRUE(MainModel::OwnsSkin(std::stoi(rig.Skin()), hero));
            EXPECT_TRUE(!MainModel::HasDefaultSkin(hero) || rig.Skin() == "1");
        }
        EXPECT_EQ(shown, 1);
    }

    /// The wheel's topmost segment, found without its colliders.
    static Node& TopSegment() {
        Node* top = nullptr;
        for (Node& segment : Scenes::FindNode("machine")->FindChild("wheel")->Children()) {
            // Up().y is 1 for an upright segment and less the more it leans, so the greatest marks
            // the one under the arrow.
            if (!top || segment.Up().y > top->Up().y) top = &segment;
        }
        return *top;
    }
};

class DailyGiftTest : public GiftsTest, public testing::WithParamInterface<int> {};

TEST_P(DailyGiftTest, TheWeekPaysEachDayOnceAndThenEnds) {
    const int ratio = GetParam();
    // Days two and five pay skins, hence the empty entries; with the three skins of a new player
    // they make the total of 5 checked after the loop.
    const Wealth week[] = {{1000, 0}, {}, {0, 5}, {5000, 0}, {}, {0, 10}, {10000, 10}};
    int day = 0;
    for (const Wealth& gift : week) {
        // The count goes up here, so day is 1 for the first gift. The clock then stands 1, 4, 9
        // and so on to 49 days after the start, with gaps growing from 3 days to 13.
        SCOPED_TRACE(++day);
        // Ever longer absences, none of which breaks the series.
        platform::Get().clock.Set(MIDNIGHT_UTC + day * day * DAY);
        const Wealth before = Wealth::Now();
        Tap("DailyRewardOnclick");
        // Behind the last gift's banner, while that is still up.
        Play("until state popups == [\"DailyReward\"]");
        const Node& card = *Scenes::FindNode("day-" + std::to_string(day));
        EXPECT_TRUE(card.FindChild("glow")->IsActive());
        EXPECT_FALSE(card.FindChild("check")->IsActive());

        // A skin cannot be doubled, so those days take the plain claim at either ratio.
        Tap(ratio == 2 && gift != Wealth{} ? "ClaimX2Onclick" : "ClaimOnclick");
        Play("until button PlayOnclick\nwait 1.5");
        EXPECT_EQ(before.Gained(), gift.Times(ratio));
        EXPECT_TRUE(card.FindChild("check")->IsActiveSelf());
    }
    Play("expect model.chickSkin == 2\nexpect model.pigSkin == 3\nexpect model.totalSkin == 5");

    platform::Get().clock.Advance(DAY);
    Tap("DailyRewardOnclick");
    Play("until state popups == [\"DailyReward\"]\nwait 2.5\nexpect buttons == [\"CloseOnclick\"]");
}

INSTANTIATE_TEST_SUITE_P(Ratio, DailyGiftTest, testing::Values(1, 2));

TEST_F(GiftsTest, ADayBeginsAtLocalMidnight) {
    const auto checkAt = [](double hours) {
        // The offset is in seconds: five hours behind UTC, so local midnight is 05:00 UTC. In
        // local time -1 is 18:00, 4.9 is 23:54 of the same day, and 5.1 is 00:06 of the next, when
        // a gift is due again.
        platform::Get().clock.Set(MIDNIGHT_UTC + hours * HOUR, -5 * static_cast<int>(HOUR));
        MainController::CheckAndShowDailyReward();
    };
    checkAt(-1);
    Tap("ClaimOnclick");
    // Once the gift's banner has gone, a popup that is due opens at once.
    Play("until button PlayOnclick\nuntil state texts lacks \"+1,000\"");
    checkAt(4.9);
    Play("expect popups == []");
    checkAt(5.1);
    Play("expect popups == [\"DailyReward\"]");
}

TEST_F(GiftsTest, TheWheelPaysTheSegmentUnderTheArrow) {
    Tap("LuckySpinOnclick");
    std::set<std::string> seen;
    for (int spin = 0; seen.size() < WHEEL_PRIZES.size() && spin < 200; ++spin) {
        const Wealth before = Wealth::Now();
        Tap(spin == 0 ? "SpinOnclick" : "SpinAdsOnclick");
        Play("wait 7.5");
        const Node& segment = TopSegment();
        SCOPED_TRACE(segment.name);
        seen.insert(segment.name);
        const Wealth prize = WHEEL_PRIZES.at(segment.name);
        // Near zero means that the wheel stopped on the middle of a segment, not merely somewhere
        // within it.
        EXPECT_NEAR(segment.Up().x, 0, 0.01);
        EXPECT_EQ(before.Gained(), prize);

        const std::string& shown = segment.FindChild("amount")->Get<Label>()->Text();
        if (prize == Wealth{}) {
            Play("expect texts has \"1 SKIN\"\nexpect buttons lacks \"X2RewardOnclick\"");
            ExpectTheSkinShownIsWon();
            Tap("GotOnclick");
            continue;
        }
        EXPECT_EQ(shown, std::to_string(prize.coins > 0 ? prize.coins : prize.hearts));
        const char* videos[] = {"video reward", "video close", "video none"};
        // A rewarded video doubles the prize; one closed early or not available leaves it as it
        // is. Spin 4 gives 4 % 3 = 1, a closed video. Afterwards the video is set back to
        // rewarding, as the next spin needs one.
        Play(videos[spin % 3]);
        Tap("X2RewardOnclick");
        Play("wait 1.5\nvideo reward");
        EXPECT_EQ(before.Gained(), prize.Times(spin % 3 == 0 ? 2 : 1));
    }
    EXPECT_EQ(seen.size(), WHEEL_PRIZES.size());
    Play("expect model.spinQuatity == 0");
}

TEST_F(GiftsTest, TheWheelsSkinIsOneThePlayerLacksAndCoinsOnceThereIsNone) {
    // Every skin that the wheel gives is owned but the pig's skin 2.
    OwnEveryWheelSkinButThePigs2();
    Tap("LuckySpinOnclick");
    int skinPrizes = 0;
    // The first skin prize is the pig's skin 2; at the second there is nothing left to give, and
    // 500 coins take its place.
    for (int spin = 0; skinPrizes < 2 && spin < 200; ++spin) {
        const Wealth before = Wealth::Now();
        const int skins = MainModel::totalSkin();
        Play("video reward");
        Tap(spin == 0 ? "SpinOnclick" : "SpinAdsOnclick");
        // From here no video is available, so X2RewardOnclick leaves an ordinary prize undoubled.
        Play("wait 7.5\nvideo none");
        if (TopSegment().name != "10") {
            Tap("X2RewardOnclick");
            continue;
        }
        SCOPED_TRACE(fmt::format("skin prize {}", skinPrizes + 1));
        if (++skinPrizes == 1) {
            EXPECT_EQ(MainModel::totalSkin(), skins + 1);
            EXPECT_TRUE(MainModel::OwnsSkin(2, PlayerType::Pig));
            ExpectTheSkinShownIsWon();
            Tap("GotOnclick");
            continue;
        }
        EXPECT_EQ(MainModel::totalSkin(), skins);
        EXPECT_EQ(before.Gained(), (Wealth{500, 0}));
        Play("expect texts has \"+500 COINS\"\nvideo reward");
        Tap("X2RewardOnclick");
        Play("wait 1.5");
        EXPECT_EQ(before.Gained(), (Wealth{1000, 0}));
    }
    EXPECT_EQ(skinPrizes, 2);
}

// Closing the game is told to the game as it is told at a real quit, but the game goes on, so that what the quit has
// stored can be read, and the rest of the turn watched.
TEST_F(GiftsTest, AGameClosedDuringTheTurnStoresWhatTheWheelStopsAtAndNoMore) {
    // The wheel's one skin left is the pig's skin 2, and the pig wears its own.
    OwnEveryWheelSkinButThePigs2();
    Tap("LuckySpinOnclick");
    for (int spin = 0; !MainModel::OwnsSkin(2, PlayerType::Pig) && spin < 200; ++spin) {
        const Wealth before = Wealth::Now();
        Play("video reward");
        Tap(spin == 0 ? "SpinOnclick" : "SpinAdsOnclick");
        // The turn lasts longer than these 3 seconds, so the quit comes in the middle of it. It
        // must bring the wheel to its stop, and pay and store the prize at once. After 7.5 seconds
        // in all the gain has to be the same, not paid twice.
        Play("wait 3");
        SceneTree::TellQuit();
        const Node& segment = TopSegment();
        SCOPED_TRACE(segment.name);
        EXPECT_NEAR(segment.Up().x, 0, 0.01);
        const Wealth prize = WHEEL_PRIZES.at(segment.name);
        EXPECT_EQ(before.Gained(), prize);
        EXPECT_EQ(platform::Prefs().GetInt("user-coin", -1), MainModel::totalCoin);
        EXPECT_EQ(platform::Prefs().GetInt("user-heart", -1), MainModel::totalHeart);

        Play("wait 4.5\nvideo none");
        EXPECT_EQ(before.Gained(), prize);
        Tap(prize == Wealth{} ? "GotOnclick" : "X2RewardOnclick");
    }
    EXPECT_TRUE(platform::Prefs().GetString("unlock-skins-pig").ends_with(",2"));
    EXPECT_EQ(platform::Prefs().GetInt("current-skin-pig", -1), 2);
}

TEST_F(GiftsTest, WinsBringTheDailyGiftAndTheWheelButNeverTheOfflineGift) {
    platform::Get().clock.Advance(DAY);
    // Both popups are due from the same win and come one after the other. Although a day has
    // passed, no offline gift comes between the wheel and the level reward.
    RemoteConfig::levelShowDailyReward = RemoteConfig::levelShowLuckySpin = 7;
    Win(7, 0);
    Play("until state popups == [\"DailyReward\"]");
    Tap("CloseOnclick");
    Play("until state popups == [\"LuckySpin\"]");
    Tap("CloseOnclick");
    Play("until button X2LevelRewardOnclick");
}

TEST_F(GiftsTest, ARemoteCooldownMovesTheChestAtOnce) {
    RemoteConfig::idleChestCDTime = 7200;
    // The cooldown of 7200 seconds is 120 minutes, so 119:50 means that ten seconds have passed.
    // Once it is cut to 5 seconds, the chest is already due.
    Play("until state texts has \"119:50\"");
    RemoteConfig::idleChestCDTime = 5;
    Play("wait 0.1\nexpect buttons has \"OnClick\"");
}

}  // namespace
}  // namespace grove
