#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace grove {

namespace platform {
class LaunchAd;
}

/// Asks for the player's consent at start-up, then shows the first app-open ad that loads. Later ones are never shown.
class AppOpenAdManager final : public Component {
public:
    static constexpr bool ConfigOpenApp = true;  ///< The first ad of a run is shown as soon as it has loaded.
    static inline Ref<AppOpenAdManager> Instance;

    void LoadAd() { LoadAOA(); }
    void ShowAdIfAvailable();

private:
    void OnCreate() override;

    void OnInit();
    void OnConsentUpdated();
    void StartAds();
    void LoadAOA();
    void OnLoaded(std::shared_ptr<platform::LaunchAd> loaded, const std::string& error);
    bool IsAdAvailable() const;
    void ReplaceAd();

    Callback<> m_onCompleted;  ///< What follows the player's consent.
    bool m_initStatus = false;
    std::shared_ptr<platform::LaunchAd> ad;
    double loadTime = 0;  ///< Seconds since 1970.
    bool isShowingAd = false;
    bool showFirstOpen = false;
    int tierIndex = 1;  ///< Which ad unit the next load asks, from 1.
};

}  // namespace grove
