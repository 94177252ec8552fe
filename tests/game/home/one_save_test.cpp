#include <nlohmann/json.hpp>

#include "game/home/home_fixture.h"
#include "platform/platform.h"

#include <string>
#include <vector>

namespace grove {
namespace {

/// A step that spends and pays, and the stored keys that it changes together.
struct PaidStep {
    const char* name;
    const char* setUp;   ///< Before the launch.
    const char* before;  ///< From the home screen up to the step.
    const char* step;
    std::vector<const char*> keys;
};

class OneSaveTest : public HomeTest, public testing::WithParamInterface<PaidStep> {
protected:
    /// The step's keys as the store holds them.
    static nlohmann::json Keys(const nlohmann::json& store, const PaidStep& step) {
        nlohmann::json keys = nlohmann::json::object();
        for (const char* key : step.keys) keys[key] = store.contains(key) ? store[key] : nullptr;
        return keys;
    }
};

// A kill can come between any two writes of the save. Each write while a purchase or a gift goes through holds what
// it spends and what it pays both, or neither.
TEST_P(OneSaveTest, EveryWriteHoldsTheSpendingAndThePaymentOrNeither) {
    const PaidStep& step = GetParam();
    LaunchHome(step.setUp);
    Play(step.before);
    platform::Preferences& prefs = platform::Prefs();
    const nlohmann::json before = Keys(nlohmann::json::parse(prefs.ToJson()), step);
    std::vector<nlohmann::json> written;
    prefs.written = [&](const std::string& store) { written.push_back(Keys(nlohmann::json::parse(store), step)); };
    Play(step.step);
    prefs.written = nullptr;

    const nlohmann::json after = Keys(nlohmann::json::parse(prefs.ToJson()), step);
    ASSERT_NE(after, before) << "the step changed nothing";
    ASSERT_FALSE(written.empty()) << "the step saved nothing";
    EXPECT_EQ(written.back(), after);
    for (const nlohmann::json& state : written) {
        EXPECT_TRUE(state == before || state == after)
            << state.dump() << " between " << before.dump() << " and " << after.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OneSaveTest,
    testing::Values(PaidStep{"ASkinBoughtInTheStore",
                             "pref map-level 6\npref user-coin 600",
                             "tap ShopOnclick\nwait 1\n"
                             "tap TabCowSkinOnclick\nwait 1",
                             "tap BuyCoinOnclick\nwait 1.5",
                             {"user-coin", "unlock-skins-cow"}},
                    PaidStep{"ADailyGift",
                             "pref map-level 3\npref daily-rewards-count 0",
                             "tap DailyRewardOnclick\nuntil button ClaimOnclick",
                             "tap ClaimOnclick\nwait 3",
                             {"user-heart", "user-coin", "unlock-skins-chick", "daily-rewards-count"}},
                    PaidStep{
                        "ADecoBoughtInTheRoom",
                        "no-cloud\npref SHOW_DECOR 1\npref FORCE_PLAY_BEGIN 0\npref map-level 6\npref user-coin 300",
                        "tap EditThemeOnclick\nwait 1",
                        "tap BuyDecoOnclick\nwait 1",
                        {"user-coin", "theme-unlock-curtains"}}),
    [](const testing::TestParamInfo<PaidStep>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grove
