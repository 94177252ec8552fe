/*
 * Wins a level for each row of a table, taps the row's stars or close button in the popup that
 * follows, and compares the new analytics events and opened pages with the row. The rows share one
 * launch, so nothing may carry over from one to the next.
 */
#include "game/home/home_fixture.h"
#include "platform/device.h"
#include "platform/platform.h"

#include <algorithm>

namespace grove {
namespace {

using RateUsTest = HomeTest;

TEST_F(RateUsTest, OnlyTheLastChoiceCountsAndOnlyAGoodOneOpensTheStore) {
    using enum platform::DeviceKind;
    const struct {
        const char* taps;
        platform::DeviceKind device;
        long good, bad;
        size_t pages;
    } cases[] = {
        {"tap Star4Onclick", Desktop, 1, 0, 1},
        {"tap Star3Onclick", Desktop, 0, 1, 0},
        {"tap Star5Onclick", Ios, 1, 0, 0},
        {"tap Star5Onclick\nwait 0.3\ntap Star2Onclick", Desktop, 0, 1, 0},
        {"tap Star5Onclick\ntap CloseOnclick", Desktop, 0, 0, 0},
        {"tap CloseOnclick", Desktop, 0, 0, 0},
    };
    LaunchHome("remote LEVEL_SHOW_POPUP_RATE_US 1\nremote IS_SHOW_IN_APP_REVIEW false");
    platform::Device& device = *platform::Get().device;
    const auto sent = [&](const char* event) { return std::ranges::count(session.AnalyticsEvents(), event); };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.taps);
        // Events pile up over the whole launch, so each row counts from the totals before its win;
        // the opened pages are cleared instead.
        const long good = sent("RATING_GOOD"), bad = sent("RATING_BAD");
        device.kind = one.device;
        device.openedUrls.clear();
        Win(1, 0);
        Play(fmt::format("until button Star1Onclick\nwait 0.5\n{}\nwait 1\nexpect popups == []", one.taps));
        EXPECT_EQ(sent("RATING_GOOD") - good, one.good);
        EXPECT_EQ(sent("RATING_BAD") - bad, one.bad);
        EXPECT_EQ(device.openedUrls.size(), one.pages);
    }
}

}  // namespace
}  // namespace grove
