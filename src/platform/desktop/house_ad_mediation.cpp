/*
 * Plays the house clip as a rewarded video and turns its callbacks into mediation events, with
 * videoOutcome choosing the length and whether it pays. A shown video raises videoOpened,
 * impression, videoRewarded if earned, then videoClosed; one that cannot be shown raises
 * videoShowFailed alone.
 */
#include "platform/desktop/house_ad_mediation.h"

#include <algorithm>

#include "platform/desktop/house_clip.h"
#include "platform/platform.h"

namespace grove::platform {

HouseAdMediation& HouseAdMediation::Current() {
    return dynamic_cast<HouseAdMediation&>(*Get().adMediation);
}

void HouseAdMediation::Initialize(std::string_view, const std::vector<AdUnit>& units) {
    Post([this, videos = std::ranges::count(units, AdUnit::RewardedVideo) > 0] {
        m_servesVideos = videos;
        initialized.Raise();
    });
}

void HouseAdMediation::ShowRewardedVideo() {
    if (videoOutcome == VideoOutcome::Fail || !HasRewardedVideo()) {
        Post([this] { videoShowFailed.Raise(); }, SCRIPTED_SECONDS);
        return;
    }
    const float seconds = videoOutcome == VideoOutcome::UpToThePlayer ? HouseClip::SECONDS : SCRIPTED_SECONDS;
    // With Close the clip still runs its full second, so watched is true, and pays is what holds
    // back the reward.
    const auto ended = [this, pays = videoOutcome != VideoOutcome::Close](bool watched) {
        if (watched && pays) videoRewarded.Raise();
        videoClosed.Raise();
    };
    m_clip.Play(
        {.seconds = seconds, .rewarded = true, .pausesGame = m_pausesGame}, [this] { ReportOpening(); }, ended);
}

void HouseAdMediation::ReportOpening() {
    videoOpened.Raise();
    const AdImpression record{.adNetwork = "house",
                              .adUnit = "rewarded_video",
                              .instanceName = "house_clip",
                              .precision = "exact",
                              .placement = "default"};
    // The record is a local, so the pointer is valid only until this function returns.
    impression.Raise(&record);
}

void HouseAdMediation::LoadInterstitial() {
    // The count is read when the posted call runs: with interstitialFailures at 2, two loads fail
    // and the third makes HasInterstitial true.
    Post([this] {
        m_hasInterstitial = interstitialFailures == 0;
        if (m_hasInterstitial) return;
        --interstitialFailures;
        interstitialLoadFailed.Raise();
    });
}

}  // namespace grove::platform
