/*
 * Starts the game with a chosen consent answer and set of filled ad units, and reads from the log
 * which tiers were requested and how many launch ads came up. A test calls PowerOn, sets errors on
 * the fakes if it needs them, and then calls StartUp, which clears the log and runs for longer
 * than one clip. Once an ad has been shown or has failed to show, loading starts again from the
 * first tier.
 */
#include "game/services/services_fixture.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/house_clip.h"
#include "services/ads/app_open_ad_manager.h"

namespace grove {
namespace {

using platform::DesktopConsent;
using platform::HouseLaunchAds;

class AppOpenAd : public ServicesTest {
protected:
    void StartUp() {
        m_log.text.clear();
        Launch();
        SystemController::InitAppOpen();
        Run(platform::HouseClip::SECONDS + 1);
    }
    /// One digit for each load that was asked for.
    std::string Tiers() const {
        constexpr std::string_view PREFIX = "Start request Open App Ads Tier ";
        std::string tiers;
        // Moves past the prefix and takes the one character after it, so requests for tiers 1, 2
        // and 3 give "123".
        for (size_t at = 0; (at = m_log.text.find(PREFIX, at)) != std::string::npos;) {
            tiers += m_log.text[at += PREFIX.size()];
        }
        return tiers;
    }
    int Shows() const { return Logged("content opened."); }
};

TEST_F(AppOpenAd, OnlyConsentStartsTheAds) {
    const struct {
        bool formDue, answer;
        std::optional<std::string> updateError, formError;
        int shows;
    } cases[] = {{false, false, "never asked", {}, 1},
                 {true, true, {}, {}, 1},
                 {true, false, {}, {}, 0},
                 {true, true, "offline", {}, 0},
                 {true, true, {}, "offline", 0}};
    m_settings.filledAdUnits = {m_settings.launchAdUnits[0]};
    for (const auto& test : cases) {
        m_settings.consentForm = test.formDue;
        m_settings.consentAnswer = test.answer;
        PowerOn();
        DesktopConsent::Current().updateError = test.updateError;
        DesktopConsent::Current().formError = test.formError;
        StartUp();
        EXPECT_EQ(Shows(), test.shows);
        // The second 1 is the load that follows the showing.
        EXPECT_EQ(Tiers(), test.shows ? "11" : "");
        EXPECT_EQ(Logged("offline"), test.updateError == "offline" || test.formError == "offline");
    }
}

TEST_F(AppOpenAd, TiersAreTriedInTurnAndOnlyTheFirstAdIsShown) {
    PowerOn();
    StartUp();
    EXPECT_EQ(Tiers(), "123");
    EXPECT_EQ(Logged("Failed to load the ad."), 3);

    m_settings.filledAdUnits = {m_settings.launchAdUnits[2]};
    PowerOn();
    StartUp();
    Engine::Pause(true);
    Engine::Pause(false);
    Run(1);
    EXPECT_EQ(Tiers(), "123123");
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAd, AnAdThatFailsToShowIsReplacedAndGoesStaleAfterFourHours) {
    m_settings.filledAdUnits = {m_settings.launchAdUnits[0]};
    PowerOn();
    HouseLaunchAds::Current().showError = "no screen";
    StartUp();
    EXPECT_EQ(Tiers(), "11");
    EXPECT_EQ(Logged("with error : no screen"), 1);

    // The first attempt fails and loads a new ad, so the 4.0 hours count from there: that ad is
    // stale, is not tried, and the count stays at 2.
    for (const auto& [hours, attempts] : {std::pair{3.9, 2}, {4.0, 2}}) {
        platform::Get().clock.Advance(hours * 3600);
        AppOpenAdManager::Instance->ShowAdIfAvailable();
        Run(0.1);
        EXPECT_EQ(Logged("with error : no screen"), attempts);
    }
}

}  // namespace
}  // namespace grove
