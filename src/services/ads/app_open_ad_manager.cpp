/*
 * Leads from the player's consent to the first app-open ad: `OnInit` checks or asks for consent,
 * `StartAds` initializes the ad library, `LoadAOA` requests an ad and `OnLoaded` shows the first
 * that arrives. The steps are chained by callbacks, and an error while updating the consent or
 * showing its form ends the chain there. After an ad has closed or failed to show, `ReplaceAd`
 * requests another, which is then kept in `ad`.
 */
#include "services/ads/app_open_ad_manager.h"

#include "core/system_controller.h"
#include "engine/base/log.h"
#include "platform/launch_ads.h"
#include "platform/platform.h"

namespace grove {
namespace {

// Four hours, or 14400 seconds: an ad loaded at time 1000 is fresh until just before 15400.
constexpr double FRESH_SECONDS = 4 * 3600;

platform::Consent& Consent() {
    return *platform::Get().consent;
}

/// Goes on to `next` unless the step failed; then there are no app-open ads in this run.
platform::StepDone OnSuccess(Callback<> next) {
    return [next = std::move(next)](const std::optional<std::string>& error) {
        if (error) {
            Log::Error("{}", *error);
        } else {
            next();
        }
    };
}

}  // namespace

GROVE_COMPONENT(AppOpenAdManager);

void AppOpenAdManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    Instance = this;
    // Set before the event is bound, because `OnInit` may call it at once.
    m_onCompleted = {this, &AppOpenAdManager::StartAds};
    SystemController::initAppOpenEvent.Add(this, &AppOpenAdManager::OnInit);
}

void AppOpenAdManager::OnInit() {
    if (Consent().CanRequestAds()) {
        m_onCompleted();
    } else {
        Consent().UpdateInformation(OnSuccess({this, &AppOpenAdManager::OnConsentUpdated}));
    }
}

void AppOpenAdManager::OnConsentUpdated() {
    const auto dismissed = [this] {
        // Checked again, since the form can be dismissed without a consent that allows ads.
        if (Consent().CanRequestAds()) m_onCompleted();
    };
    Consent().ShowFormIfRequired(OnSuccess({this, dismissed}));
}

void AppOpenAdManager::StartAds() {
    const auto started = [this] {
        m_initStatus = true;
        LoadAOA();
    };
    platform::Get().launchAds->Initialize(Callback<>(this, started));
}

void AppOpenAdManager::LoadAOA() {
    Log::Debug("Start request Open App Ads Tier {}", tierIndex);
    using Loaded = Callback<std::shared_ptr<platform::LaunchAd>, const std::string&>;
    const std::string& unit = platform::Get().settings.launchAdUnits.at(tierIndex - 1);
    platform::Get().launchAds->Load(unit, Loaded(this, &AppOpenAdManager::OnLoaded));
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<platform::LaunchAd> loaded, const std::string& error) {
    if (!loaded) {
        Log::Debug("Failed to load the ad. (reason: {0}), tier {1}", error, tierIndex);
        // Tries the units in order, one for each failure. With three units the tier goes from 1 to
        // 2 to 3; a third failure makes it 4, which puts it back to 1 and stops, so that a run of
        // failures does not loop for ever.
        if (++tierIndex > std::ssize(platform::Get().settings.launchAdUnits)) {
            tierIndex = 1;
        } else {
            LoadAOA();
        }
        return;
    }
    tierIndex = 1;
    ad = std::move(loaded);
    loadTime = platform::Now();
    if (!showFirstOpen && ConfigOpenApp) {
        ShowAdIfAvailable();
        // Set whether or not the ad came on screen, so an ad that loads later is not shown from
        // here.
        showFirstOpen = true;
    }
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad && platform::Now() - loadTime < FRESH_SECONDS;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!Consent().CanRequestAds()) return;
    if (!m_initStatus) {
        // Starts the chain over; this call itself shows nothing.
        OnInit();
        return;
    }
    if (!IsAdAvailable() || isShowingAd) return;

    const auto opened = [this] {
        Log::Debug("AOA - App open ad full screen content opened.");
        isShowingAd = true;
    };
    const auto closed = [this] {
        Log::Debug("AOA - App open ad full screen content closed.");
        isShowingAd = false;
        ReplaceAd();
    };
    const auto failed = [this](const std::string& error) {
        Log::Error("AOA - App open ad failed to open full screen content with error : {}", error);
        ReplaceAd();
    };
    ad->Show({Callback<>(this, opened), Callback<>(this, closed), Callback<const std::string&>(this, failed)});
}

void AppOpenAdManager::ReplaceAd() {
    ad.reset();
    LoadAOA();
}

}  // namespace grove
