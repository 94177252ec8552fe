#pragma once

#include "platform/ad_mediation.h"

namespace grove::platform {

class HouseClip;

enum class VideoOutcome {
    UpToThePlayer,  ///< The whole clip, which pays unless it is closed early.
    // The rest are for tests and tools. A video then ends by itself after SCRIPTED_SECONDS.
    Reward,
    Close,
    Fail,
    None,  ///< No video is ready.
};

/// Every rewarded video is the house clip. There are no banners to show.
class HouseAdMediation final : public AdMediation {
public:
    static constexpr float SCRIPTED_SECONDS = 1;

    /// The one among the running services, for a test or tool to script.
    static HouseAdMediation& Current();

    HouseAdMediation(HouseClip& clip, VideoOutcome outcome) : videoOutcome(outcome), m_clip(clip) {}

    std::string_view Name() const override { return "GroveHouse"; }
    std::string_view AttributionKind() const override { return "custom"; }

    void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) override;
    void TrackNetworkState(bool) override {}
    void PauseGameDuringAds(bool pause) override { m_pausesGame = pause; }
    void SetApplicationPaused(bool) override {}

    bool HasRewardedVideo() const override { return m_servesVideos && videoOutcome != VideoOutcome::None; }
    void ShowRewardedVideo() override;
    bool HasInterstitial() const override { return m_hasInterstitial; }
    void LoadInterstitial() override;
    void SetBannerVisible(bool) override {}

    VideoOutcome videoOutcome;
    int interstitialFailures = 0;  ///< So many of the next loads fail.

private:
    void ReportOpening();

    HouseClip& m_clip;
    bool m_servesVideos = false;
    bool m_hasInterstitial = false;
    bool m_pausesGame = false;
};

}  // namespace grove::platform
