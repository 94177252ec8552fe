/*
 * Pays out the idle chest, plain or threefold after a video. Each opening runs OnActive, which
 * resets the state and starts the wait for the plain button. Both buttons lead to Claim, where
 * m_claimed lets only the first payment of an opening through. Claim also restarts the chest's
 * cooldown and closes the popup.
 */
#include "popups/popup_idle_chest.h"

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/ui/button.h"
#include "home/idle_chest_button.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

constexpr int VIDEO_RATIO = 3;
// The division drops a remainder: a constant of 100 would make 33 here, and 99 for the threefold
// claim.
constexpr int CHEST_COINS = GameConstant::BONUS_COIN_IDLE_CHEST / VIDEO_RATIO;
constexpr float NO_THANKS_DELAY = 3;

}  // namespace

GROVE_COMPONENT(PopupIdleChest);

void PopupIdleChest::Describe(Fields& fields) {
    fields.Require("claimx3Btn", claimx3Btn);
    fields.Require("noThanksBtn", noThanksBtn);
    fields.Require("idleChestButton", idleChestButton);
    fields.Handler("OnNoThankClick", &PopupIdleChest::OnNoThankClick);
    fields.Handler("OnClaimX3Click", &PopupIdleChest::OnClaimX3Click);
}

void PopupIdleChest::OnEnable() {
    OnActive();
}

void PopupIdleChest::OnActive() {
    m_claimX3ClickCount = 0;
    m_noThankClickCount = 0;
    m_claimed = false;
    claimx3Btn->SetInteractable(true);
    noThanksBtn->SetInteractable(false);
    noThanksBtn->GetNode().SetActive(false);
    StartRoutine(DelayShowNoThanks());
}

Routine PopupIdleChest::DelayShowNoThanks() {
    co_await RealSeconds(NO_THANKS_DELAY);
    // The video's claim may have come during the wait; the button then appears but cannot be
    // pressed.
    noThanksBtn->SetInteractable(!m_claimed);
    noThanksBtn->GetNode().SetActive(true);
}

void PopupIdleChest::OnNoThankClick() {
    if (m_noThankClickCount++ == 0) Claim(1);
}

void PopupIdleChest::OnClaimX3Click() {
    // The count is not reset when a video ends without a reward, so the button stays off until the
    // next opening.
    if (m_claimX3ClickCount++ > 0) return;
    claimx3Btn->SetInteractable(false);
    const auto pay = [this] {
        Claim(VIDEO_RATIO);
        TrackingManager::WatchAdsIdleChest();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupIdleChest::Claim(int ratio) {
    // The plain button can still be pressed while the video is pending. Whichever claim comes
    // second pays nothing, though a watched video is tracked all the same.
    if (std::exchange(m_claimed, true)) return;
    claimx3Btn->SetInteractable(false);
    noThanksBtn->SetInteractable(false);
    // Before the coins, whose save then holds the new cooldown too.
    idleChestButton->DeleteKey();
    idleChestButton->StartCoolDown();
    MainController::BonusCoin(CHEST_COINS * ratio, true);
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::IdleChest, true);
}

}  // namespace grove
