#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace grove::platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue;  ///< US dollars.
    std::string precision;
    std::string country;
    std::string placement;
    std::string encryptedCpm;
};

/// Rewarded videos, interstitials and banners. No event is raised from inside a call, so a handler may ask again.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// How the analytics dashboards know this mediation.
    virtual std::string_view Name() const = 0;
    virtual std::string_view AttributionKind() const = 0;

    virtual void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void PauseGameDuringAds(bool pause) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual bool HasRewardedVideo() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    Event<> initialized;
    Event<const AdImpression*> impression;  ///< The record may be missing.
    Event<> videoOpened;
    Event<> videoRewarded;
    Event<> videoClosed;
    Event<> videoLoadFailed;
    Event<> videoShowFailed;
    Event<> interstitialLoadFailed;
};

}  // namespace grove::platform
