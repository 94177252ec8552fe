#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/home_fixture.h"

namespace grove {
namespace {

/// Whether a picture drawn after `mark`, within `day`, hides it whole.
bool IsHidden(const Node& day, const Node& mark) {
    const Rect bounds = mark.Get<Widget>()->WorldBounds();
    bool after = false;
    bool hidden = false;
    day.ForEach<Image>([&](const Image& image) {
        const Node& node = image.GetNode();
        if (&node == &mark) after = true;
        if (!after || &node == &mark || !IsShown(node) || !image.GetSprite() || image.GetColor().a < 1) return;
        const Rect cover = image.WorldBounds();
        hidden = hidden || (cover.Contains(bounds.min) && cover.Contains(bounds.max));
    });
    return hidden;
}

class DailyRewardTest : public HomeTest {};

// The day that can be claimed keeps its "lock" node, as every unclaimed day does, but shows no padlock.
TEST_F(DailyRewardTest, OnlyTheDaysAheadShowAPadlock) {
    LaunchHome("pref map-level 3\npref daily-rewards-count 0");
    Play("tap DailyRewardOnclick\nwait 1");
    for (int day = 1; day <= 7; ++day) {
        const Node& node = *Scenes::FindNode(fmt::format("day-{}", day));
        const Node& lock = *node.FindChild("lock");
        ASSERT_EQ(lock.IsActive(), day >= 2) << day;
        if (lock.IsActive()) {
            EXPECT_EQ(IsHidden(node, lock), day == 2) << day;
        }
    }
}

// Amounts carry thousands separators, as the counters above the popup do.
TEST_F(DailyRewardTest, ItsAmountsAreWrittenWithThousandsSeparators) {
    LaunchHome("pref map-level 3");
    Play(
        "tap DailyRewardOnclick\nwait 1\nexpect texts has \"1,000\"\nexpect texts has \"5,000\"\n"
        "expect texts has \"10,000\"");
}

// Day 2 gives the chick's skin 2, and day 5 the pig's skin 3.
TEST_F(DailyRewardTest, ASkinDayOfASkinThePlayerHasPaysCoinsAndShowsThem) {
    LaunchHome(R"(pref map-level 3
                  pref daily-rewards-count 0
                  pref unlock-skins-chick "1,2")");
    Play("tap DailyRewardOnclick\nwait 1");
    const auto shows = [](int day, const char* amount, bool skin) {
        const Node& card = *Scenes::FindNode(fmt::format("day-{}", day));
        EXPECT_EQ(card.FindChild("card/amount")->Get<Label>()->Text(), amount) << day;
        EXPECT_EQ(card.FindChild("card/window/skin")->IsActive(), skin) << day;
        EXPECT_EQ(card.FindChild("card/window/stand-in")->IsActive(), !skin) << day;
    };
    shows(2, "500", false);
    shows(5, "Skin", true);

    const int coins = MainModel::totalCoin;
    Play("expect buttons has \"ClaimX2Onclick\"\nuntil button ClaimOnclick\ntap ClaimOnclick\nwait 1");
    EXPECT_EQ(MainModel::totalCoin, coins + MainModel::SKIN_STAND_IN_COINS);
    EXPECT_EQ(MainModel::unlockChickSkins, (std::vector{1, 2}));
}

}  // namespace
}  // namespace grove
