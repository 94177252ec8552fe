/*
 * Deals a fresh set of cards at each enabling, then credits and animates the claimed ones.
 * UnlockCard does both, called directly by the free claim and also serving as the handler of
 * unlockCardSkinEvent. It books the progress first and only then sends copies of the cards flying
 * to the store button. Both claims start a timer that closes the popup.
 */
#include "popups/popup_unlock_card_skin.h"

#include "core/coroutine_helper.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "platform/platform.h"
#include "popups/card_skin_item.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

constexpr float STORE_HIDDEN_X = -520;
constexpr float STORE_SLIDE_SECONDS = 0.5f;
constexpr float LONGEST_GAP = 0.5f;  ///< Seconds between two flying copies of a card.
constexpr float SECONDS_TO_CLOSE = 4;

}  // namespace

GROVE_COMPONENT(PopupUnlockCardSkin);

void PopupUnlockCardSkin::Describe(Fields& fields) {
    fields.Require("m_content", m_content);
    fields.Require("m_item", m_item);
    fields.Require("m_buttonGetFree", m_buttonGetFree);
    fields.Require("m_buttonGetAds", m_buttonGetAds);
    fields.Require("m_buttonStore", m_buttonStore);
    fields.Handler("ClaimCardSkin", &PopupUnlockCardSkin::ClaimCardSkin);
    fields.Handler("ClaimCardSkinAds", &PopupUnlockCardSkin::ClaimCardSkinAds);
}

void PopupUnlockCardSkin::OnEnable() {
    MainController::unlockCardSkinEvent.Add(this, &PopupUnlockCardSkin::UnlockCard);
    Deal();
}

void PopupUnlockCardSkin::OnStart() {
    // Read before the button is moved aside, so that the cards fly to its visible place and not to
    // the hidden one.
    m_positionStore = m_buttonStore->Position();
    m_buttonStore->SetOffset({STORE_HIDDEN_X, m_buttonStore->Offset().y});
}

void PopupUnlockCardSkin::OnDisable() {
    MainController::unlockCardSkinEvent.Remove(this);
}

void PopupUnlockCardSkin::Deal() {
    m_content->DestroyChildren();
    // The old references go together with their nodes; UnlockCard walks this list and must find
    // only the cards just dealt.
    m_cardItems.clear();
    for (int i = 0; i < MAX_CARD_SKIN_ITEM; ++i) {
        const PlayerType hero = Random::Range(0, 2) == 0 ? PlayerType::Cow : PlayerType::Pig;
        Node& card = Instantiate(*m_item, m_content.Get());
        card.SetActive(true);
        m_cardItems.emplace_back(card.Get<CardSkinItem>())->Init(i, hero);
    }
}

void PopupUnlockCardSkin::ClaimCardSkin() {
    SoundManager::PlayClick();
    // The argument counts the cards left out, not those claimed: with four cards and two of them
    // free it is 4 - 2 = 2, which credits cards 0 and 1.
    UnlockCard(MAX_CARD_SKIN_ITEM - CardSkinItem::FREE_CARDS);
    CoroutineHelper::NewCoroutine(IClosePopup());
}

void PopupUnlockCardSkin::ClaimCardSkinAds() {
    SoundManager::PlayClick();
    const auto pay = [] {
        MainController::UnlockCardSkinItems(0);
        CoroutineHelper::NewCoroutine(IClosePopup());
        TrackingManager::WatchAdsUnlockCardSkins();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupUnlockCardSkin::UnlockCard(int limit) {
    m_buttonGetFree->SetActive(false);
    m_buttonGetAds->SetActive(false);
    Tweens::OffsetX(*m_buttonStore, 0, STORE_SLIDE_SECONDS);
    // The cards of one claim reach the disk together.
    platform::Prefs().InOneFlush([&] {
        for (int i = 0; i < std::ssize(m_cardItems) - limit; ++i) m_cardItems[i]->UpdateCardSkinProgress();
    });
    // The same range as above, in a second pass: the progress of every claimed card is booked
    // before any animation starts. std::ssize is signed, so a limit above the card count means no
    // pass at all.
    for (int i = 0; i < std::ssize(m_cardItems) - limit; ++i) {
        m_cardItems[i]->InitCards();
        StartRoutine(ICollectionCardSkin(m_cardItems[i]));
    }
}

Routine PopupUnlockCardSkin::ICollectionCardSkin(Ref<CardSkinItem> card) {
    for (int i = 0; i < card->CardReward(); ++i) {
        const bool first = i == 0;
        card->CollectionCardSkin(m_positionStore, first ? 0 : 1);
        // A reward of 3 sends copies at 0 s, at 0.5 s and at most 0.5 s after that.
        co_await Seconds(first ? LONGEST_GAP : Random::Range(0.f, LONGEST_GAP));
    }
}

Routine PopupUnlockCardSkin::IClosePopup() {
    // The time runs from the claim, not from the last flying copy, so longer animations need a
    // larger SECONDS_TO_CLOSE.
    co_await Seconds(SECONDS_TO_CLOSE);
    MainController::ClosePopup(PopupType::UnlockCardSkin, true);
}

}  // namespace grove
