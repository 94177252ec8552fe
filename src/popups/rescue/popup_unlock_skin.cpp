/*
 * Fills the popup with the rescued hero on start and grants that skin at price 0 once a video has
 * paid. `m_info` is read once, in `OnStart`; a negative skin in it means that there is nothing to
 * offer, and then the free button only plays its click. Otherwise the click itself closes the
 * popup, not the payment callback.
 */
#include "popups/rescue/popup_unlock_skin.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

GROVE_COMPONENT(PopupUnlockSkin);

void PopupUnlockSkin::Describe(Fields& fields) {
    SkinOffer::Describe(fields);
    fields.Handler("GetFreeOnclick", &PopupUnlockSkin::GetFreeOnclick);
    fields.Handler("BackOnclick", &PopupUnlockSkin::BackOnclick);
}

void PopupUnlockSkin::OnStart() {
    m_info = MainModel::GetUnlockRescueSkin();
    // Returns before `HideHeroes`, so with nothing to offer the heroes stay as they were set up.
    if (m_info.skin < 0) return;
    HideHeroes();
    ShowHero(m_info);
}

void PopupUnlockSkin::GetFreeOnclick() {
    SoundManager::PlayClick();
    if (m_info.skin < 0) return;
    const auto pay = [this] {
        MainController::BuyAndTryCoinSkin(0, m_info.skin, m_info.skinType);
        TrackingManager::WatchAdUnlockSkinPopup();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
    // However the video ends: the store goes on offering the skin.
    MainController::ClosePopup(PopupType::UnlockSkin, true);
}

void PopupUnlockSkin::BackOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::UnlockSkin, true);
}

}  // namespace grove
