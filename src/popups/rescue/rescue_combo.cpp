/*
 * Offers the single skin handed to `Init` and grants it at price 0 when the video pays. While the
 * skin is negative no hero is shown and the button only plays its click.
 */
#include "popups/rescue/rescue_combo.h"

#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

GROVE_COMPONENT(RescueCombo);

void RescueCombo::Describe(Fields& fields) {
    RescuePanel::Describe(fields);
    fields.Handler("GetFreeOnclick", &RescueCombo::GetFreeOnclick);
}

void RescueCombo::Init(RescueSkinInfo info) {
    m_info = info;
    if (m_info.skin >= 0) ShowHero(m_info);
}

void RescueCombo::GetFreeOnclick() {
    SoundManager::PlayClick();
    if (m_info.skin < 0) return;
    // The popup is closed in here, so a video that ends without its reward leaves it open for
    // another try.
    const auto pay = [this] {
        MainController::BuyAndTryCoinSkin(0, m_info.skin, m_info.skinType);
        TrackingManager::WatchAdRescueSkin();
        MainController::ClosePopup(PopupType::RescueComboSkins, true);
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

}  // namespace grove
