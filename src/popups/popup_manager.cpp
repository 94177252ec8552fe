/*
 * Puts popups on screen one at a time, on requests that arrive as MainController events. `m_prev`
 * holds what is open or still closing, `m_queue` what waits its turn. Closing runs from
 * OnClosePopup, past an interstitial if the remote config asks for one, to the shrink in
 * StartClosePopup and then to OnPopupClosed, which strikes the type off and lets OpenNextInQueue
 * go on. OnUpdate tries the queue again each frame and, if so configured, stops time while the
 * device is offline.
 */
#include "popups/popup_manager.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "level/game_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "popups/popup_daily_reward.h"
#include "services/ads/ads_manager.h"
#include "store/popup_store.h"

#include <algorithm>

namespace grove {
namespace {

constexpr float ANIMATION_SECONDS = 0.25f;
constexpr int LAST_CHEAT_TAP = 2;

// Dereferences without a check, relying on Verify to refuse a popup that lacks this child.
Node& PanelOf(const Node& popup) {
    return *popup.FindChild("panel");
}

}  // namespace

GROVE_COMPONENT(PopupManager);

void PopupManager::Describe(Fields& fields) {
    fields.Require("m_store", m_store);
    fields.Require("m_dailyReward", m_dailyReward);
    fields.Require("m_rateUs", m_rateUs);
    fields.Require("m_luckySpin", m_luckySpin);
    fields.Require("m_idleChest", m_idleChest);
    fields.Require("m_unlockSkin", m_unlockSkin);
    fields.Require("m_unlockCardSkin", m_unlockCardSkin);
    fields.Require("m_treasure", m_treasure);
    fields.Require("m_shop", m_shop);
    fields.Require("m_leaderBoard", m_leaderBoard);
    fields.Require("m_noInternet", m_noInternet);
    fields.Require("m_cheat", m_cheat);
    fields.Require("m_selectAdventure", m_selectAdventure);
    fields.Require("m_winAdventure", m_winAdventure);
    fields.Require("m_unlockNewSkins", m_unlockNewSkins);
    fields.Require("m_prisonAdventure", m_prisonAdventure);
    fields.Require("m_specialSkinAdventure", m_specialSkinAdventure);
    fields.Require("m_rescueComboSkins", m_rescueComboSkins);
    fields.Add("m_banners", m_banners);
    fields.Handler("CheatLeftOnclick", &PopupManager::CheatLeftOnclick);
    fields.Handler("CheatCenterOnclick", &PopupManager::CheatCenterOnclick);
    fields.Handler("CheatRightOnclick", &PopupManager::CheatRightOnclick);
}

// Ties each type to its node for opening, closing and Verify alike. A new type needs a case here,
// or its requests are dropped without a word.
Node* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store:
            return m_store.Get();
        case PopupType::DailyReward:
            return m_dailyReward.Get();
        case PopupType::LuckySpin:
            return m_luckySpin.Get();
        case PopupType::RateUs:
            return m_rateUs.Get();
        case PopupType::UnlockSkin:
            return m_unlockSkin.Get();
        case PopupType::UnlockCardSkin:
            return m_unlockCardSkin.Get();
        case PopupType::Treasure:
            return m_treasure.Get();
        case PopupType::Shop:
            return m_shop.Get();
        case PopupType::LeaderBoard:
            return m_leaderBoard.Get();
        case PopupType::IdleChest:
            return m_idleChest.Get();
        case PopupType::SelectAdventure:
            return m_selectAdventure.Get();
        case PopupType::WinAdventure:
            return m_winAdventure.Get();
        case PopupType::PrisonAdventure:
            return m_prisonAdventure.Get();
        case PopupType::SpecialSkinAdventure:
            return m_specialSkinAdventure.Get();
        case PopupType::UnlockNewSkins:
            return m_unlockNewSkins.Get();
        case PopupType::RescueComboSkins:
            return m_rescueComboSkins.Get();
    }
    return nullptr;
}

void PopupManager::Verify() {
    // Walks the enum by number, so RescueComboSkins has to stay its last value: a type placed
    // after it would go unchecked.
    for (int type = 0; type <= static_cast<int>(PopupType::RescueComboSkins); ++type) {
        const Node* popup = PopupOf(static_cast<PopupType>(type));
        if (!popup) continue;
        RefuseIf(!popup->FindChild("panel"), popup->name + " has no child named \"panel\"");
        RefuseIf(!popup->Get<Group>(), popup->name + " has no Group");
        // One that is visible from the start would be on screen without standing in `m_prev`, and
        // the next request would open over it.
        RefuseIf(popup->IsActiveSelf(), popup->name + " must start hidden");
    }
}

void PopupManager::OnCreate() {
    MainController::openPopupEvent.Add(this, &PopupManager::OnOpenPopup);
    MainController::closePopupEvent.Add(this, &PopupManager::OnClosePopup);
    MainController::updatePopupEvent.Add(this, &PopupManager::OnOpenPopupAtFrist);
    MainController::showDailyRewardEvent.Add(this, &PopupManager::OnShowDailyReward);
}

void PopupManager::OnUpdate() {
    // Nothing here is told when a banner goes, so a waiting request is tried again each frame.
    // Without the test for an empty queue, OpenNextInQueue would bring back the main screen on
    // every idle frame.
    if (!m_queue.empty()) OpenNextInQueue();
    if (!RemoteConfig::showNoInternet) return;
    const bool online = platform::Get().device->IsOnline();
    m_noInternet->SetActive(!online);
    // Being online again does not end a pause: the scale returns to 1 only if `MainModel::paused`
    // is unset.
    if (!online) {
        Time::SetScale(0);
    } else if (!MainModel::paused) {
        Time::SetScale(1);
    }
}

void PopupManager::OnOpenPopup(PopupType type, bool showAnim, const std::any& data) {
    // Taken before the request is handled, as opening it fills `m_prev` and queueing it fills
    // `m_queue`; read afterwards, it would no longer tell that this request was the first.
    const bool idle = m_prev.empty() && m_queue.empty();
    if (idle && !BannerShown()) {
        OpenPopup({type, showAnim, data});
    } else {
        // Behind a banner it waits like any queued popup, and opens as soon as the banner has gone.
        m_queue.push_back({type, showAnim, data});
    }
    if (idle) GameController::DisableNativeAd(true);
}

// Overtakes the requests that wait, but not a popup on show. With X open and A, B queued, a
// request for C makes the queue C, A, B, and C opens once X has closed. Of two such requests the
// later one comes first.
void PopupManager::OnOpenPopupAtFrist(PopupType type, bool showAnim, const std::any& data) {
    if (m_prev.empty() && m_queue.empty() && !BannerShown()) {
        OpenPopup({type, showAnim, data});
    } else {
        m_queue.push_front({type, showAnim, data});
        OpenNextInQueue();
    }
}

void PopupManager::OnShowDailyReward() {
    if (m_dailyReward->Get<PopupDailyReward>()->HasReward()) MainController::OpenPopup(PopupType::DailyReward, true);
}

void PopupManager::OpenPopup(const PopupData& request) {
    Node* popup = PopupOf(request.pType);
    if (!popup) return;

    // Set before the node wakes up, and on every opening of the store, with null when no tab was
    // asked for. The callback keeps its own copy of the data, since `request` is gone once the
    // caller returns.
    if (PopupStore* store = popup->Get<PopupStore>()) {
        const Callback<> showTab{store, [store, data = request.data] { store->ShowTabSkinNow(data); }};
        store->OnCallBack(request.data.has_value() ? showTab : nullptr);
    }

    Log::Debug("Popup: {}", NameOf(request.pType));
    // Listed first, so that what the popup asks for as it wakes up waits behind it.
    m_prev.push_back(request.pType);
    // Undoes the lock that StartClosePopup left on the group; without it a popup would ignore taps
    // from its second opening on.
    popup->Get<Group>()->SetInteractable(true);
    popup->SetActive(true);
    Node& panel = PanelOf(*popup);
    // The last close left the panel at 0 or 0.75, so the scale is set in both cases: 0 to grow
    // from, or full size at once.
    panel.SetLocalScale(request.showAnim ? 0 : 1);
    if (request.showAnim) Tweens::Scale(panel, 1, ANIMATION_SECONDS).SetEase(Ease::OutBack);
}

// The close may have to wait for an interstitial, so it is handed on as a callback. A type without
// a popup skips all that and only gives the native ad back.
void PopupManager::OnClosePopup(PopupType type, bool showAnim) {
    if (PopupOf(type)) {
        const Callback<> close{this, [=, this] { StartClosePopup(type, showAnim); }};
        if (RemoteConfig::activeInterPopupBack) {
            AdsManager::Instance->ShowInterstitial("popup_back", close);
        } else {
            close();
        }
    }
    GameController::DisableNativeAd(false);
}

void PopupManager::StartClosePopup(PopupType type, bool showAnim) {
    const Node& popup = *PopupOf(type);
    // Or a second tap would pay again, ask for a video, or queue what comes next twice.
    popup.Get<Group>()->SetInteractable(false);
    Node& panel = PanelOf(popup);
    // Shrinks from full size even if the popup is closed before it has finished growing.
    panel.SetLocalScale(1);
    // Without the animation there is still a short shrink, so that both ways end in the same
    // completion callback. Until it runs, the type stays in `m_prev` and the queue waits.
    const Tween shrink =
        showAnim ? Tweens::Scale(panel, 0, ANIMATION_SECONDS).SetEase(Ease::InBack) : Tweens::Scale(panel, 0.75f, 0.1f);
    shrink.OnComplete({this, [this, type] { OnPopupClosed(type); }});
}

void PopupManager::OnPopupClosed(PopupType type) {
    PopupOf(type)->SetActive(false);
    // Must come before OpenNextInQueue, which does nothing while `m_prev` has an entry. Every
    // entry of this type goes, should it have been opened twice.
    std::erase(m_prev, type);
    OpenNextInQueue();
}

void PopupManager::OpenNextInQueue() {
    // A banner holds back waiting requests only. With an empty queue the call goes on to the end
    // and brings back the main screen, banner or not.
    if (!m_prev.empty() || (BannerShown() && !m_queue.empty())) return;
    // A request for a type without a popup is passed over, or it would hold up the queue for good.
    while (m_prev.empty() && !m_queue.empty()) {
        // Taken off the queue before it is opened: a popup that asks for another one as it wakes
        // up may put that request in front, and a later pop would remove the wrong one.
        const PopupData next = std::move(m_queue.front());
        m_queue.pop_front();
        OpenPopup(next);
    }
    if (m_prev.empty()) MainController::ShowMainUI();
}

bool PopupManager::BannerShown() const {
    // An empty slot in the list counts as no banner.
    return std::ranges::any_of(m_banners, [](const Ref<Node>& banner) { return banner && banner->IsActive(); });
}

// From -1 only place 0 is accepted, then 1, then 2, which opens the panel and sets the counter
// back to -1. A tap out of turn changes nothing, and the running second goes on.
void PopupManager::TapCheat(int place) {
    if (place != m_cheatCounter + 1) return;
    // Stops the timer of the tap before, which would otherwise reset the counter in the middle of
    // the sequence. Each right tap thus gives a full second for the next.
    StopAllRoutines();
    if (place == LAST_CHEAT_TAP) {
        m_cheatCounter = -1;
        m_cheat->SetActive(true);
    } else {
        m_cheatCounter = place;
        StartRoutine(DelayResetCheat());
    }
}

Routine PopupManager::DelayResetCheat() {
    co_await Seconds(1);
    m_cheatCounter = -1;
}

}  // namespace grove
