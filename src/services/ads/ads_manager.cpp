/*
 * Starts the ad mediation, listens to its events and carries one pending payment from the request
 * for a video to the closing of that video. `ShowVideoReward` stores the callback, the rewarded
 * event raises `m_rewarded`, and `OnVideoClosed` pays if that flag is up. A failed load or show
 * drops the callback instead. `m_ready` turns true when the SDK reports that it is initialized,
 * and gates both the videos and the loading of interstitials.
 */
#include "services/ads/ads_manager.h"

#include <utility>

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "level/game_controller.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

platform::AdMediation& Mediation() {
    return *platform::Get().adMediation;
}

}  // namespace

GROVE_COMPONENT(AdsManager);

void AdsManager::Describe(Fields& fields) {
    fields.Add("m_androidAppKey", m_androidAppKey);
    fields.Add("m_iOSAppKey", m_iOSAppKey);
}

void AdsManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    if (!Instance) Instance = this;

    platform::AdMediation& mediation = Mediation();
    // The handlers are attached before `Initialize` is called below, so that an event raised
    // during that call is not missed.
    mediation.initialized.Add(this, &AdsManager::OnSdkInitialized);
    mediation.impression.Add(this, TrackingManager::AdsImpression);
    mediation.videoOpened.Add(this, TrackingManager::VideoRewardShow);
    // Only notes the reward. Paying waits for the close event, so that it does not happen
    // underneath the video.
    mediation.videoRewarded.Add(this, [this] { m_rewarded = true; });
    mediation.videoClosed.Add(this, &AdsManager::OnVideoClosed);
    mediation.videoLoadFailed.Add(this, &AdsManager::OnAdVideoLoadFailed);
    mediation.videoShowFailed.Add(this, &AdsManager::OnAdVideoShowFailed);
    mediation.interstitialLoadFailed.Add(this, &AdsManager::LoadInterstitial);

    using enum platform::AdUnit;
    mediation.TrackNetworkState(true);
    mediation.Initialize(AppKey(), {RewardedVideo, Interstitial, Banner});
}

void AdsManager::OnStart() {
    platform::Get().playAnalytics->FollowAdImpressions();
}

void AdsManager::OnAppPause(bool paused) {
    Mediation().SetApplicationPaused(paused);
    // Stays as it is while the game is in the background and is lowered on the way back.
    if (!paused) resumeFromNativeAds = false;
}

std::string_view AdsManager::AppKey() const {
    const platform::DeviceKind kind = platform::Get().device->kind;
    if (kind == platform::DeviceKind::Android) return m_androidAppKey;
    if (kind == platform::DeviceKind::Ios) return m_iOSAppKey;
    return {};
}

void AdsManager::OnSdkInitialized() {
    // Has to come before `LoadInterstitial`, which does nothing while this is false.
    m_ready = true;
    Mediation().PauseGameDuringAds(true);
    LoadInterstitial();
    Log::Debug("[DEBUG] - SdkInitializationCompletedEvent!!!");
}

void AdsManager::ShowVideoReward(Callback<> pay) {
    const bool available = Mediation().HasRewardedVideo();
    Log::Debug("[DEBUG] - Show Video - Ready = {0} - Has Reward = {1}", m_ready, available);
    if (!m_ready || !available) {
        MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
        return;
    }
    m_doAction = std::move(pay);
    // Closing a video does not lower the flag, so without this line the reward of an earlier video
    // would also pay for one that the player breaks off.
    m_rewarded = false;
    Mediation().ShowRewardedVideo();
}

void AdsManager::OnVideoClosed() {
    GameController::ResetInput();
    // Leaves the callback stored; the next `ShowVideoReward` that finds a video overwrites it.
    if (!m_rewarded) return;
    // Taken out first: paying may ask for the next video.
    std::exchange(m_doAction, nullptr)();
    TrackingManager::VideoRewardComplete();
}

void AdsManager::OnAdVideoLoadFailed() {
    Log::Debug("[DEBUG] - OnAdVideoLoadFailed!!!");
    m_doAction = nullptr;
    MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
}

void AdsManager::OnAdVideoShowFailed() {
    Log::Debug("[DEBUG] - OnAdVideoShowFailed!!!");
    GameController::ResetInput();
    m_doAction = nullptr;
    MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
}

void AdsManager::ShowInterstitial(std::string_view, const Callback<>& next) {
    Log::Debug(
        "[DEBUG] - Show Interstitial - Ready = {0} - Has Reward = {1} - Level show = {2} - Can show Inters = {3}",
        m_ready, Mediation().HasRewardedVideo(), RemoteConfig::levelShowInterstitial, false);
    next();
}

void AdsManager::LoadInterstitial() {
    // Also bound to the load-failed event, so a failure leads to another request unless an
    // interstitial is already there.
    if (m_ready && !Mediation().HasInterstitial()) Mediation().LoadInterstitial();
}

void AdsManager::ShowBanner() {
    Mediation().SetBannerVisible(true);
}

void AdsManager::HideBanner() {
    Mediation().SetBannerVisible(false);
}

}  // namespace grove
