/*
 * Draws three offers as the shop opens and sells them: a skin and coins for a video each, a heart
 * for coins. OnEnable settles the skin, the coin amount and the heart price before it fills in the
 * labels, and the handlers then pay exactly those values. While the shop is open, OnUpdateCoin
 * follows the player's total and decides whether the heart can be bought.
 */
#include "popups/popup_shop_special.h"

#include "core/game_asset_manager.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

/// `end` is excluded.
int RandomHundreds(int least, int end) {
    // The whole-number division cuts down to the hundred, so 1999 gives 1900 and the bounds 500
    // and 2000 yield 500 to 1900. `least` should itself be a full hundred: with 550, a draw of 560
    // would give 500.
    return Random::Range(least, end) / 100 * 100;
}

}  // namespace

GROVE_COMPONENT(PopupShopSpecial);

void PopupShopSpecial::Describe(Fields& fields) {
    fields.Require("m_textTotalCoin", m_textTotalCoin);
    fields.Require("m_iconItem1", m_iconItem1);
    fields.Require("m_textItem2", m_textItem2);
    fields.Require("m_priceItem3", m_priceItem3);
    fields.Require("m_buttonItem1", m_buttonItem1);
    fields.Require("m_iconButtonItem1", m_iconButtonItem1);
    fields.Require("m_textButtonItem1", m_textButtonItem1);
    fields.Require("m_buttonItem2", m_buttonItem2);
    fields.Require("m_buttonItem3", m_buttonItem3);
    fields.Handler("Item1Onclick", &PopupShopSpecial::Item1Onclick);
    fields.Handler("Item2Onclick", &PopupShopSpecial::Item2Onclick);
    fields.Handler("Item3Onclick", &PopupShopSpecial::Item3Onclick);
    fields.Handler("BackOnclick", &PopupShopSpecial::BackOnclick);
}

// Keeps the picture and the words set in the scene, because OnEnable overwrites both and needs
// them again when the offer changes between sold out and open.
void PopupShopSpecial::OnCreate() {
    m_soldOut = m_iconItem1->GetSprite();
    m_offerWords = m_textButtonItem1->Text();
}

void PopupShopSpecial::OnEnable() {
    GetRandomSkin();
    m_coin = RandomHundreds(500, 2000);
    m_heartPrice = RandomHundreds(1000, 2000);

    // With every skin the player's, the stall shows its wrapped gift and says that it is sold out: a greyed video
    // button alone would read as a video that is not ready.
    const bool soldOut = m_skin == MainModel::NO_SKIN;
    if (!soldOut) {
        GameAssetManager::api->GetAvatar(m_skin, *m_iconItem1, m_skinType, true);
    } else {
        m_iconItem1->SetSprite(m_soldOut);
        m_iconItem1->FitContent();
    }
    // Also switches the button back on after a purchase in an earlier opening.
    m_buttonItem1->SetInteractable(!soldOut);
    m_iconButtonItem1->SetActive(!soldOut);
    m_textButtonItem1->SetText(soldOut ? "SOLD OUT" : m_offerWords);
    m_textItem2->SetText("+" + GameUtils::CoinToString(m_coin));
    m_priceItem3->SetText(GameUtils::CoinToString(m_heartPrice));
    // Called by hand, as the event tells only of later changes. It compares with `m_heartPrice`,
    // so the price must be drawn by now.
    OnUpdateCoin(MainModel::totalCoin);
    MainController::updateCoinEvent.Add(this, &PopupShopSpecial::OnUpdateCoin);
    TrackingManager::SpecialShopOpen();
}

void PopupShopSpecial::OnDisable() {
    // Pairs with the Add in OnEnable, so that a hidden shop gets no updates and a reopened one is
    // not subscribed twice.
    MainController::updateCoinEvent.Remove(this);
}

void PopupShopSpecial::GetRandomSkin() {
    m_skinType = Random::Pick(HEROES);
    const auto anySkin = [](const StoreSkinConfig&, PlayerType) { return true; };
    const std::optional<MainModel::SkinGift> offer = MainModel::DrawLackingSkin(m_skinType, anySkin);
    // Hero and skin come from the same gift, since the draw may have turned to another hero than
    // the one picked first. A skin number means nothing without its hero.
    m_skinType = offer ? offer->hero : m_skinType;
    m_skin = offer ? offer->skin : MainModel::NO_SKIN;
}

void PopupShopSpecial::OnUpdateCoin(int total) {
    m_textTotalCoin->SetText(GameUtils::CoinToString(total));
    // Runs at each change of the total: at a price of 1400 the button is on with 1500 coins and
    // off with 100.
    m_buttonItem3->SetInteractable(total >= m_heartPrice);
}

void PopupShopSpecial::Item1Onclick() {
    SoundManager::PlayClick();
    // Nothing is left to give, so no video may be shown for it.
    if (m_skin == MainModel::NO_SKIN) return;
    const auto pay = [this] {
        MainController::BuyCoinSkin(0, m_skin, m_skinType);
        MainController::AutoEquipSkin(m_skin, m_skinType);
        m_buttonItem1->SetInteractable(false);
        TrackingManager::SpecialShopBuySkin();
    };
    // A video that is missing or closed early leaves the offer open for another try.
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupShopSpecial::Item2Onclick() {
    SoundManager::PlayClick();
    const auto pay = [this] {
        // Pays the amount drawn at the opening, the same that the label shows.
        MainController::UpdateCoin(m_coin);
        m_buttonItem2->SetInteractable(false);
        TrackingManager::SpecialShopBuyCoin();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupShopSpecial::Item3Onclick() {
    SoundManager::PlayClick();
    // Tested here too and not left to the button's state, as the price is taken off without a
    // further look at the total. The heart can be bought again for as long as the coins last.
    if (MainModel::totalCoin < m_heartPrice) return;
    // Price and heart are saved together, so that a game killed in between does not keep one
    // without the other.
    platform::Prefs().InOneFlush([this] {
        MainController::UpdateCoin(-m_heartPrice);
        MainController::UpdateHeart(1);
    });
    TrackingManager::SpecialShopBuyLive();
}

void PopupShopSpecial::BackOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::Shop, true);
}

}  // namespace grove
