/*
 * Copies the headline, body and call to action of the holder's ad into three labels whenever the
 * holder raises its impression event.
 */
#include "services/ads/native_ad_tile.h"

#include "engine/ui/label.h"
#include "services/ads/native_ad_holder.h"

namespace grove {

GROVE_COMPONENT(NativeAdTile);

void NativeAdTile::Describe(Fields& fields) {
    fields.Require("m_adHolder", m_adHolder);
    fields.Require("m_headline", m_headline);
    fields.Require("m_body", m_body);
    fields.Require("m_callToAction", m_callToAction);
}

void NativeAdTile::OnCreate() {
    m_adHolder->impressionEvent.Add(this, &NativeAdTile::ShowAd);
}

void NativeAdTile::ShowAd() {
    // The holder must already have its ad when it raises the event, because value() expects one.
    const platform::NativeAd& ad = m_adHolder->Ad().value();
    m_headline->SetText(ad.headline);
    m_body->SetText(ad.body);
    m_callToAction->SetText(ad.callToAction);
}

}  // namespace grove
