#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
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

}  // namespace
}  // namespace grove
