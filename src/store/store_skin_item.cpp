/*
 * Draws the card of one hero's skin and handles its clicks. Refesh is the centre: it reads
 * ownership, the worn skin and card progress from the model, then passes them to the helpers that
 * set buttons, collection progress and the notice dot. A skin caged in an adventure hides its
 * figure and offers the way to that mode instead of the usual buttons. Buying with coins, getting
 * by video and revealing by cards all go through MainController::BuyCoinSkin, the last two at
 * price 0.
 */
#include "store/store_skin_item.h"

#include "core/coroutine_helper.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "services/tracking_manager.h"
#include "store/ownership.h"

#include <fmt/format.h>

namespace grove {
namespace {

// Closes the store first and waits six frames before it opens the adventure choice, so the two
// popups are not switched within one frame.
Routine LeaveForAdventure() {
    MainController::ClosePopup(PopupType::Store, true);
    co_await Frames(6);
    MainController::OpenPopup(PopupType::SelectAdventure, false);
}

}  // namespace

GROVE_COMPONENT(StoreSkinItem);

void StoreSkinItem::Describe(Fields& fields) {
    StoreCard::Describe(fields);
    fields.Add("m_playerType", m_playerType);
    fields.Require("m_icon", m_icon);
    fields.Require("m_textUnlockAllSkin", m_textUnlockAllSkin);
    fields.Require("m_textUnlockAdventure", m_textUnlockAdventure);
    fields.Require("m_buttonRevealCardSkin", m_buttonRevealCardSkin);
    fields.Require("m_buttonTry", m_buttonTry);
    fields.Require("m_buttonAdventure", m_buttonAdventure);
    fields.Require("m_noticeCardSkin", m_noticeCardSkin);
    fields.Require("m_fireworkEffect", m_fireworkEffect);
    fields.Handler("BuyCoinOnclick", &StoreSkinItem::BuyCoinOnclick);
    fields.Handler("TryOnclick", &StoreSkinItem::TryOnclick);
    fields.Handler("GetOnclick", &StoreSkinItem::GetOnclick);
    fields.Handler("RevealCardSkinOnClick", &StoreSkinItem::RevealCardSkinOnClick);
    fields.Handler("SelectOnclick", &StoreSkinItem::SelectOnclick);
    fields.Handler("DirectionToModeAdventureOnclick", &StoreSkinItem::DirectionToModeAdventureOnclick);
}

void StoreSkinItem::Verify() {
    // These children are looked up by name later and used without a null check, so a badly built
    // card has to be refused here.
    const Node* mask = m_icon->GetNode().FindChild("mask");
    RefuseIf(!mask || !mask->GetInChildren<Rig>(), "the icon needs a child \"mask\" with a figure in it");
    RefuseIf(!m_boardProgress->FindChild("process"), "the board needs a child \"process\"");
    RefuseIf(!m_buttonRevealCardSkin->FindChild("text"), "the reveal button needs a child \"text\"");
}

void StoreSkinItem::Init(const StoreSkinConfig& config) {
    m_config = config;
    Refesh();
}

void StoreSkinItem::Refesh() {
    // Ends the pulse started by an earlier Refesh. Without this each redraw would add another loop
    // of echoes over the reveal text.
    StopAllRoutines();
    const bool owned = CountsAsOwned(m_config, m_playerType);
    const bool worn = MainModel::CurrentSkin(m_playerType) == Skin();
    const int cardSkinProgress = MainModel::GetCardSkinProgress(Skin(), m_playerType);
    // Ownership outweighs the cage: a skin the player already has is shown freely even if its
    // entry is marked unlock_adventure.
    m_unlockAdventure = owned || !m_config.unlock_adventure;
    const bool caged = !m_unlockAdventure;

    // The skin is put on before ShowFace and ShowCollection, which take the title and the figure's
    // bounds from this icon.
    GameExtension::SetSkin(*m_icon, Skin());
    m_icon->GetNode().SetActive(!caged);
    m_check->SetActive(worn);
    ShowFace(*m_icon, caged);
    ShowLevelLock(m_config.level_unlock >= MainModel::mapLevel && !owned);
    ShowCollection(owned, cardSkinProgress);
    ShowNoticeDot();
    if (!caged) ShowButtons(owned, worn, cardSkinProgress);
    if (m_buttonRevealCardSkin->IsActiveSelf())
        StartRoutine(PulseRevealText(m_buttonRevealCardSkin->FindChild("text")));

    // mapLevel is one ahead of the level compared here: with levelShowModeAdventure at 10, the
    // button first appears at mapLevel 11.
    m_buttonAdventure->SetActive(caged && MainModel::mapLevel - 1 >= RemoteConfig::levelShowModeAdventure);
    m_textUnlockAdventure->GetNode().SetActive(caged);
}

void StoreSkinItem::ShowButtons(bool owned, bool worn, int cardSkinProgress) {
    const int level = m_config.level_unlock;
    // Decides between Try and Get for a skin with a level. With level_unlock 5, Try shows up to
    // mapLevel 5 and Get from 6 on. Level 0 never shows Get.
    const bool passed = level < MainModel::mapLevel;
    const bool isCardSkin = m_config.collection_card > 0;
    m_buttonRevealCardSkin->SetActive(!owned && isCardSkin && cardSkinProgress >= m_config.collection_card);
    m_buttonSelect->SetActive(owned && !worn);
    m_buttonBuy->SetActive(!owned && !isCardSkin && m_config.price > 0 && !m_config.unlock_adventure);
    // A skin the player has is worn with Select, never tried on for a video.
    m_buttonTry->SetActive(!owned && (level > 0 || m_config.unlock_adventure ? !passed : !isCardSkin));
    m_buttonGet->SetActive(!owned && level > 0 && passed);
}

void StoreSkinItem::ShowCollection(bool owned, int cardSkinProgress) {
    const int needed = m_config.collection_card;
    const bool isLockCardSkin = needed > 0 && !owned;
    // An owned card skin has no cards left to wait for, however it came: revealed, or bought in the special shop.
    m_textUnlockAllSkin->GetNode().SetActive(isLockCardSkin);
    m_textUnlockAllSkin->SetText(fmt::format("{0}/{1}", cardSkinProgress, needed));
    // The figure stands still until its cards are complete and the skin is owned, then moves at
    // normal speed.
    m_icon->SetTimeScale(isLockCardSkin ? 0 : 1);
    m_icon->GetNode().FindChild("mask")->SetActive(isLockCardSkin);
    m_boardProgress->SetActive(isLockCardSkin);
    if (!isLockCardSkin) return;

    // The return above leaves only entries with needed over 0, so this cannot divide by zero. With
    // 3 of 4 cards the bar fills to 0.75 and the mask darkens the other 0.25; surplus cards are
    // clamped to a full bar.
    const float collected = Clamp01(static_cast<float>(cardSkinProgress) / static_cast<float>(needed));
    m_boardProgress->FindChild("process")->Get<Image>()->SetFill(collected);
    MaskIcon(1 - collected);
}

void StoreSkinItem::MaskIcon(float share) {
    const Rect figure = m_icon->LocalBounds();
    Node& mask = *m_icon->GetNode().FindChild("mask");
    // The mask hangs from the figure's top edge. For bounds from y 0 to 200 and a share of 0.25 it
    // sits at 200 and is 50 high.
    mask.SetLocalPosition({0, figure.max.y});
    mask.Get<Widget>()->SetHeight(figure.Size().y * share);

    Rig& silhouette = *mask.GetInChildren<Rig>();
    // Undoes the mask's own offset, so that the dark copy lies exactly over the figure. The mask
    // moves with the bounds, and the copy must move back by the same amount.
    silhouette.GetNode().SetLocalPosition({0, -figure.max.y});
    GameExtension::SetSkin(silhouette, Skin());
}

void StoreSkinItem::ShowNoticeDot() {
    m_noticeCardSkin->SetActive(m_config.collection_card > 0 && MainModel::HasNoticeCardSkin({m_playerType, Skin()}));
}

Routine StoreSkinItem::PulseRevealText(Ref<Node> text) {
    constexpr float FADE_SECONDS = 0.5f;
    // Each round lets a copy of the text grow and fade while the text itself stays put. A copy
    // lives 0.5 seconds and the next comes after 0.7, so they never overlap. The copy's removal is
    // scheduled at once and does not wait for this loop to resume.
    while (m_buttonRevealCardSkin->IsActiveSelf()) {
        Node& echo = Instantiate(*text, text->Parent());
        Tweens::Scale(echo, 2, FADE_SECONDS);
        Tweens::Fade(*echo.Get<Label>(), 0, FADE_SECONDS);
        echo.Destroy(FADE_SECONDS);
        co_await Seconds(0.7);
    }
}

void StoreSkinItem::ActiveSelectItem(bool active) {
    StoreCard::ActiveSelectItem(active);
    // Has to precede ShowNoticeDot, which asks the model whether the notice still exists.
    MainModel::RemoveNoticeCardSkin({m_playerType, Skin()});
    ShowNoticeDot();
}

void StoreSkinItem::BuyCoinOnclick() {
    SoundManager::PlayClick();
    if (CheckPrice()) MainController::BuyCoinSkin(m_config.price, Skin(), m_playerType);
}

void StoreSkinItem::TryOnclick() {
    AskForVideo({this, [this] { MainController::TrySkin(Skin(), m_playerType); }});
}

void StoreSkinItem::GetOnclick() {
    const auto pay = [this] {
        // Price 0, because the video is the payment.
        MainController::BuyCoinSkin(0, Skin(), m_playerType);
        TrackingManager::WatchAdUnlockSkinStore();
        Refesh();
    };
    AskForVideo({this, pay});
}

void StoreSkinItem::RevealCardSkinOnClick() {
    SoundManager::PlayClick();
    m_buttonRevealCardSkin->SetActive(false);
    m_fireworkEffect->SetActive(true);
    // The collected cards are the payment, hence price 0. The purchase precedes Refesh, which
    // reads ownership anew to decide whether mask, progress and reveal button still belong on the
    // card.
    MainController::BuyCoinSkin(0, Skin(), m_playerType);
    Refesh();
    MainController::UpdateUINoti();
    TrackingManager::ImpressionRevealCardSkin(Skin(), m_playerType);
}

void StoreSkinItem::SelectOnclick() {
    SoundManager::PlayClick();
    MainController::SelectSkin(Skin(), m_playerType);
}

void StoreSkinItem::SelectItemOnclick() {
    // A card already chosen ignores further clicks, so neither the base handler nor the notice
    // update runs again.
    if (m_isChoose) return;
    StoreCard::SelectItemOnclick();
    MainController::UpdateUINoti();
}

void StoreSkinItem::DirectionToModeAdventureOnclick() {
    SoundManager::PlayClick();
    // Run through CoroutineHelper and not as a routine of this card: the routine closes the store
    // that holds the card, and Refesh stops the card's own routines.
    CoroutineHelper::NewCoroutine(LeaveForAdventure());
}

}  // namespace grove
