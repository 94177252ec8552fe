#pragma once

#include <vector>

#include "platform/launch_ads.h"
#include "platform/native_ads.h"
#include "platform/settings.h"

namespace grove::platform {

class HouseClip;

/// There is no form on screen: the settings say whether one is due and how the player answers it.
class DesktopConsent final : public Consent {
public:
    /// The one among the running services, for a test or tool to script.
    static DesktopConsent& Current();

    explicit DesktopConsent(const Settings& settings)
        : allowed(!settings.consentForm), answer(settings.consentAnswer) {}

    bool CanRequestAds() const override { return allowed; }
    void UpdateInformation(StepDone done) override;
    void ShowFormIfRequired(StepDone done) override;

    bool allowed;
    bool answer;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
};

/// Serves the house clip for the ad units that the settings say are filled.
class HouseLaunchAds final : public LaunchAds {
public:
    /// The one among the running services, for a test or tool to script.
    static HouseLaunchAds& Current();

    HouseLaunchAds(HouseClip& clip, const Settings& settings) : filledUnits(settings.filledAdUnits), m_clip(clip) {}

    void Initialize(std::function<void()> done) override;
    void Load(std::string_view adUnit, Loaded done) override;

    std::vector<std::string> filledUnits;
    std::optional<std::string> showError;  ///< Makes the ads loaded from now on fail to show.

private:
    HouseClip& m_clip;
};

/// The game's own slogans, in turn. They lead to its page in the store.
class HouseNativeAds final : public NativeAds {
public:
    /// The one among the running services, for a test or tool to watch.
    static HouseNativeAds& Current();

    void Fetch(std::string_view tag, std::function<void(const std::optional<NativeAd>&)> done) override;
    void Open(const NativeAd& ad) override;

    int Fetches() const { return m_fetches; }

private:
    int m_fetches = 0;
};

}  // namespace grove::platform
