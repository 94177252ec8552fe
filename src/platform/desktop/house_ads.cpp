#include "platform/desktop/house_ads.h"

#include <algorithm>

#include "platform/desktop/house_clip.h"
#include "platform/platform.h"

namespace grove::platform {
namespace {

// Holds the showError of the time it was loaded, so changing that field later leaves this ad as it
// was. The clip is borrowed and must outlive the ad.
class HouseLaunchAd final : public LaunchAd {
public:
    HouseLaunchAd(HouseClip& clip, std::optional<std::string> error) : m_clip(clip), m_error(std::move(error)) {}

    void Show(Handlers handlers) override {
        if (m_error) {
            Post([failed = std::move(handlers.failed), error = *m_error] { failed(error); });
        } else {
            m_clip.Play({}, std::move(handlers.opened), [closed = std::move(handlers.closed)](bool) { closed(); });
        }
    }

private:
    HouseClip& m_clip;
    std::optional<std::string> m_error;
};

}  // namespace

DesktopConsent& DesktopConsent::Current() {
    return dynamic_cast<DesktopConsent&>(*Get().consent);
}

void DesktopConsent::UpdateInformation(StepDone done) {
    Post([this, done = std::move(done)] { done(updateError); });
}

void DesktopConsent::ShowFormIfRequired(StepDone done) {
    Post([this, done = std::move(done)] {
        // The answer counts only while consent is missing and no form error is set; once allowed
        // is true, a later false answer does not withdraw it.
        if (!allowed && !formError) allowed = answer;
        done(formError);
    });
}

HouseLaunchAds& HouseLaunchAds::Current() {
    return dynamic_cast<HouseLaunchAds&>(*Get().launchAds);
}

void HouseLaunchAds::Initialize(std::function<void()> done) {
    Post(std::move(done));
}

void HouseLaunchAds::Load(std::string_view adUnit, Loaded done) {
    std::shared_ptr<LaunchAd> ad;
    if (std::ranges::count(filledUnits, adUnit) > 0) ad = std::make_shared<HouseLaunchAd>(m_clip, showError);
    Post([ad, done = std::move(done)] { done(ad, ad ? "" : "no ad to show"); });
}

HouseNativeAds& HouseNativeAds::Current() {
    return dynamic_cast<HouseNativeAds&>(*Get().nativeAds);
}

void HouseNativeAds::Fetch(std::string_view, std::function<void(const std::optional<NativeAd>&)> done) {
    static const NativeAd ADS[] = {
        {"Topple Grove", "Three friends, one way home!", "VISIT"},
        {"Topple Grove", "Stack up and reach the stars!", "VISIT"},
        {"Topple Grove", "Can you outrun the wolf?", "VISIT"},
    };
    // The counter moves at the call, not at the reply: fetches 0, 1, 2 and 3 get slogans 0, 1, 2
    // and 0.
    Post([ad = ADS[m_fetches++ % std::size(ADS)], done = std::move(done)] { done(ad); });
}

void HouseNativeAds::Open(const NativeAd&) {
    Get().device->OpenUrl(Get().settings.storeUrl);
}

}  // namespace grove::platform
