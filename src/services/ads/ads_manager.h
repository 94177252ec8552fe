#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace grove {

/// The game's one door to the ad mediation. The only ads that it shows are the rewarded videos the player asks for.
class AdsManager final : public Component {
public:
    static inline Ref<AdsManager> Instance;

    void Describe(Fields& fields) override;

    /// `pay` runs once, after the video has closed, and only if it earned its reward and the callback's owner is
    /// still there. Without a video the player gets a notice. The caller never hears of a video that did not pay.
    void ShowVideoReward(Callback<> pay);
    /// Shows nothing and runs `next` before it returns.
    void ShowInterstitial(std::string_view placement, const Callback<>& next = nullptr);
    void LoadInterstitial();
    /// No banner is ever loaded, so these three show nothing.
    void LoadBanner() {}
    void ShowBanner();
    void HideBanner();

    bool resumeFromNativeAds = false;  ///< The player has left the game by clicking a native ad.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    std::string_view AppKey() const;
    void OnSdkInitialized();
    void OnVideoClosed();
    void OnAdVideoLoadFailed();
    void OnAdVideoShowFailed();

    std::string m_androidAppKey;
    std::string m_iOSAppKey;

    bool m_ready = false;
    bool m_rewarded = false;
    Callback<> m_doAction;
};

}  // namespace grove
