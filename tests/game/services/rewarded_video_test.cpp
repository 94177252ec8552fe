/*
 * Drives the ads manager against the desktop mediation, both by raising the mediation's events by
 * hand and by letting scripted videos run their course. `Ask` hands over a callback that appends
 * its mark to `m_paid`, so that string records who was paid, how often and in which order.
 * Notices, journal entries and input resets are counted beside it.
 */
#include "core/game_constant.h"
#include "game/services/services_fixture.h"
#include "level/game_controller.h"
#include "platform/desktop/house_ad_mediation.h"
#include "services/ads/ads_manager.h"

namespace grove {
namespace {

using platform::HouseAdMediation;
using platform::VideoOutcome;

class RewardedVideo : public ServicesTest {
protected:
    RewardedVideo() {
        GameController::onResetInputEvent.Add(m_owner, [this] { ++m_inputResets; });
    }
    void Ask(char mark = 'a') {
        AdsManager::Instance->ShowVideoReward({m_owner, [this, mark] { m_paid += mark; }});
    }

    std::string m_paid;
    int m_inputResets = 0;
};

// A later request replaces the earlier one: in `aoborc` only b is paid. A second close, as in
// `aorcc`, does not pay again but counts as another completion and another input reset, whereas in
// `aocr` the reward comes after the close and completes nothing.
TEST_F(RewardedVideo, EveryOrderOfEventsPaysAtMostOnce) {
    // a, b: ask. Then what the mediation reports: o opened, r rewarded, c closed, l load failed, s show failed.
    const struct {
        std::string steps, paid;
        int completions, notices, inputResets;
    } cases[] = {
        {"aorc", "a", 1, 0, 1},    {"aoc", "", 0, 0, 1},    {"aocr", "", 0, 0, 1},    {"aorcc", "a", 2, 0, 2},
        {"as", "", 0, 1, 1},       {"aorsc", "", 1, 1, 2},  {"l", "", 0, 1, 0},       {"aolrc", "", 1, 1, 1},
        {"aorcboc", "a", 1, 0, 2}, {"aorboc", "", 0, 0, 1}, {"aoborc", "b", 1, 0, 1}, {"aocborc", "b", 1, 0, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.steps);
        Boot();
        m_paid.clear();
        m_notices.clear();
        m_inputResets = 0;
        const platform::AdMediation& sdk = HouseAdMediation::Current();
        const std::map<char, const Event<>*> reports{{'o', &sdk.videoOpened},
                                                     {'r', &sdk.videoRewarded},
                                                     {'c', &sdk.videoClosed},
                                                     {'l', &sdk.videoLoadFailed},
                                                     {'s', &sdk.videoShowFailed}};
        // A letter that names no report is taken as a request with that mark. No frame runs
        // between the steps.
        for (const char step : expected.steps) reports.contains(step) ? reports.at(step)->Raise() : Ask(step);

        EXPECT_EQ(m_paid, expected.paid);
        EXPECT_EQ(Sent("cloud rewarded_show"), std::ranges::count(expected.steps, 'o'));
        EXPECT_EQ(Sent("cloud rewarded_show_complete"), expected.completions);
        EXPECT_EQ(m_notices, Lines(expected.notices, GameConstant::MESSAGE_NO_ADS));
        EXPECT_EQ(m_inputResets, expected.inputResets);
    }
}

TEST_F(RewardedVideo, ScriptedOutcomesEndByThemselves) {
    const std::tuple<VideoOutcome, std::string, size_t> cases[] = {{VideoOutcome::Reward, "a", 0},
                                                                   {VideoOutcome::Close, "", 0},
                                                                   {VideoOutcome::Fail, "", 1},
                                                                   {VideoOutcome::None, "", 1}};
    for (const auto& [outcome, paid, notices] : cases) {
        Boot();
        m_paid.clear();
        m_notices.clear();
        HouseAdMediation::Current().videoOutcome = outcome;
        Ask();
        // The outcome falls between the two checks, 54 and 66 frames after the request.
        Run(0.9);
        EXPECT_EQ(m_paid, "");
        Run(0.2);
        EXPECT_EQ(m_paid, paid);
        EXPECT_EQ(m_notices.size(), notices);
    }
}

TEST_F(RewardedVideo, ARequestBeforeTheMediationIsReadyIsNeverPaid) {
    PowerOn();
    Launch();
    Ask();
    // Long enough for a whole video, so a request kept for later would show up here.
    Run(2);
    EXPECT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_paid, "");
}

TEST_F(RewardedVideo, DoesNotPayIntoASceneThatHasGone) {
    Boot();
    // The owner belongs to the old scene, so its callback must not run, yet the video is still
    // reported as complete.
    AdsManager::Instance->ShowVideoReward({Node::Create("popup"), [] { FAIL(); }});
    Library::Add("next", "{}");
    Scenes::Load("next");
    Run(1.1);
    EXPECT_EQ(Sent("cloud rewarded_show_complete"), 1);
}

TEST_F(RewardedVideo, PaysBeforeItReportsAndMayAskForTheNextVideo) {
    Boot();
    AdsManager::Instance->ShowVideoReward({m_owner, [this] {
                                               EXPECT_EQ(Sent("cloud rewarded_show_complete"), 0);
                                               Ask('b');
                                           }});
    // Two videos of about a second each. The request made inside the callback has to survive the
    // handling of the first video.
    Run(2.2);
    EXPECT_EQ(m_paid, "b");
}

TEST_F(RewardedVideo, InterstitialsNeverHoldTheGameUpAndAreRetriedOnceAFrame) {
    PowerOn();
    HouseAdMediation& sdk = HouseAdMediation::Current();
    sdk.interstitialFailures = 100;
    Launch();
    Run(1);
    // One second is 60 frames, and 100 - 41 = 59 of them used up a failure. The next 60 frames
    // exhaust the other 41, after which a load succeeds.
    EXPECT_EQ(sdk.interstitialFailures, 41);
    AdsManager::Instance->ShowInterstitial("play", {m_owner, [this] { m_paid = "next"; }});
    // Checked with no frame in between: without a loaded interstitial the callback runs at once.
    EXPECT_EQ(m_paid, "next");
    Run(1);
    EXPECT_TRUE(sdk.HasInterstitial());
}

}  // namespace
}  // namespace grove
