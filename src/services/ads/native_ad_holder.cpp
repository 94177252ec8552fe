/*
 * Fetches a native ad, shows it while it is not disabled and reports its impression and clicks.
 * `OnUpdate` drives the first fetch and the impression, so both wait until the component is
 * updated. `m_ad` and `m_disabled` together decide whether the content shows, and `Refresh` has to
 * follow a change to either.
 */
#include "services/ads/native_ad_holder.h"

#include "platform/platform.h"

namespace grove {

GROVE_COMPONENT(NativeAdHolder);

void NativeAdHolder::Describe(Fields& fields) {
    fields.Add("adTag", adTag);
    fields.Require("m_content", m_content);
    fields.Handler("AdOnclick", &NativeAdHolder::AdOnclick);
}

void NativeAdHolder::OnUpdate() {
    if (m_wantsAd && !m_disabled) FetchAd();
    if (IsShown() && !m_seen) {
        m_seen = true;
        impressionEvent.Raise();
    }
}

void NativeAdHolder::FetchAd() {
    // Lowered before the request, or `OnUpdate` would ask again on every frame until the answer.
    m_wantsAd = false;
    using Fetched = Callback<const std::optional<platform::NativeAd>&>;
    platform::Get().nativeAds->Fetch(adTag, Fetched(this, &NativeAdHolder::Receive));
}

void NativeAdHolder::Receive(const std::optional<platform::NativeAd>& ad) {
    // A fetch without a result keeps the old ad and is not repeated by itself.
    if (!ad) return;
    m_ad = ad;
    // Each new ad gets its own impression, which waits while the holder is disabled.
    m_seen = false;
    Refresh();
}

void NativeAdHolder::DisableAd(bool disable) {
    m_disabled = disable;
    Refresh();
}

void NativeAdHolder::Refresh() {
    m_content->SetActive(IsShown());
}

void NativeAdHolder::AdOnclick() {
    if (!IsShown()) return;
    clickedEvent.Raise();
    platform::Get().nativeAds->Open(*m_ad);
}

}  // namespace grove
