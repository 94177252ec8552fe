/*
 * Pays the offline coins once per opening, either plain or three times over after a video. Both
 * buttons end in Claim, where `m_claimed` lets the first one through; OnEnable clears it again. A
 * claim also restarts the waiting time that IsDue measures.
 */
#include "popups/popup_offline_gift.h"

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/scale_helper.h"
#include "core/sound_manager.h"
#include "core/ui/show_after.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

GROVE_COMPONENT(PopupOfflineGift);

void PopupOfflineGift::Describe(Fields& fields) {
    fields.Require("m_buttonNothanks", m_buttonNothanks);
    fields.Add("m_coin", m_coin);
    fields.Require("m_textCoin", m_textCoin);
    fields.Handler("NoThanksOnclick", &PopupOfflineGift::NoThanksOnclick);
    fields.Handler("ClaimX3Onclick", &PopupOfflineGift::ClaimX3Onclick);
}

bool PopupOfflineGift::IsDue() {
    return platform::Now() - MainModel::offlineGiftTime >= GameConstant::TIME_OFFLINE_GIFT;
}

void PopupOfflineGift::OnEnable() {
    m_claimed = false;
    m_textCoin->SetText("+" + GameUtils::CoinToString(m_coin));
    m_buttonNothanks->SetActive(false);
    StartRoutine(ShowAfter(m_buttonNothanks, TIME_DELAY));
}

void PopupOfflineGift::Claim(int ratio) {
    // The exchange sets the flag and tells its old value in one step, so a second claim leaves
    // before it can pay.
    if (std::exchange(m_claimed, true)) return;
    // Saved together, so that the coins are not stored without the new waiting time.
    platform::Prefs().InOneFlush([&] {
        MainModel::UpdateOfflineGiftTime();
        MainController::BonusCoin(m_coin * ratio, true);
    });
    ScaleHelper::ScaleClosePopup(GetNode());
}

void PopupOfflineGift::NoThanksOnclick() {
    SoundManager::PlayClick();
    Claim(1);
}

void PopupOfflineGift::ClaimX3Onclick() {
    // Spares the player a video for a gift already taken. Claim tests again, as the plain claim
    // may come before the video pays.
    if (m_claimed) return;
    SoundManager::PlayClick();
    const auto pay = [this] {
        Claim(3);
        TrackingManager::WatchAdClaimOfflineGift();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

}  // namespace grove
