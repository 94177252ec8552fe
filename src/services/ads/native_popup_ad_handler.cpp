/*
 * Asks the holder for an ad at each enabling, and again when the app resumes after a click on the
 * ad.
 */
#include "services/ads/native_popup_ad_handler.h"

#include "core/remote_config.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_ad_holder.h"

namespace grove {

GROVE_COMPONENT(NativePopupAdHandler);

void NativePopupAdHandler::Describe(Fields& fields) {
    fields.Add("m_adHolder", m_adHolder);
}

void NativePopupAdHandler::OnCreate() {
    if (m_adHolder) m_adHolder->clickedEvent.Add(this, &NativePopupAdHandler::OnAdClicked);
}

void NativePopupAdHandler::OnEnable() {
    if (!m_adHolder) return;
    if (Node* frame = m_adHolder->GetNode().Parent()) frame->SetActive(RemoteConfig::useAdNative);
    m_adHolder->FetchAd();
}

void NativePopupAdHandler::OnAdClicked() {
    adClicked = true;
    AdsManager::Instance->resumeFromNativeAds = true;
}

void NativePopupAdHandler::OnAppPause(bool paused) {
    // A set flag implies a holder, since OnCreate subscribes only if there is one. If the node is
    // inactive at the resume, the flag stays set for a later one.
    if (paused || !adClicked || !GetNode().IsActive()) return;
    adClicked = false;
    m_adHolder->FetchAd();
}

}  // namespace grove
