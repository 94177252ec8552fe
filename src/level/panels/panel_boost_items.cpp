/*
 * Fills two rows with boosts on offer and charges coins for them. OnActiveItem keeps a copy of the
 * offer, which the buy buttons read the price from, and counts it if it is active. OnUseItem takes
 * the row's buttons away and counts down, and the last one closes the panel. Init has to come
 * before a new set of offers, or the old count is added to.
 */
#include "level/panels/panel_boost_items.h"

#include <fmt/format.h>

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/ui/label.h"

namespace grove {
namespace {

void Buy(const BoostItem& offer) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // A purse that holds exactly the price is enough. With less, the click is heard and nothing is
    // charged.
    if (MainModel::totalCoin >= offer.price) MainController::UpdateCoin(-offer.price);
}

}  // namespace

GROVE_COMPONENT(PanelBoostItems);

void PanelBoostItems::Describe(Fields& fields) {
    fields.Require("m_itemDamage", m_itemDamage);
    fields.Require("m_itemHealth", m_itemHealth);
    fields.Handler("BuyItemDamageOnclick", &PanelBoostItems::BuyItemDamageOnclick);
    fields.Handler("BuyItemHealthOnclick", &PanelBoostItems::BuyItemHealthOnclick);
    fields.Handler("GetItemDamageOnclick", &PanelBoostItems::GetItemOnclick);
    fields.Handler("GetItemHealthOnclick", &PanelBoostItems::GetItemOnclick);
    fields.Handler("CloseOnclick", &PanelBoostItems::CloseOnclick);
}

void PanelBoostItems::OnActiveItem(const BoostDamageItem& offer) {
    m_damage = offer;
    ShowOffer(*m_itemDamage, offer, "DAMAGE");
}

void PanelBoostItems::OnActiveItem(const BoostHealthItem& offer) {
    m_health = offer;
    ShowOffer(*m_itemHealth, offer, "HEALTH");
}

void PanelBoostItems::ShowOffer(Node& row, const BoostItem& offer, const char* what) {
    row.SetActive(offer.active);
    row.FindChild("title")->Get<Label>()->SetText(fmt::format("X{} {}", offer.ratio, what));
    row.FindChild("button-buy/text")->Get<Label>()->SetText(GameUtils::CoinToString(offer.price));
    // An inactive offer gets its texts but is not counted, so the panel does not wait for it to be
    // used.
    if (offer.active) ++m_count;
}

void PanelBoostItems::UseUp(Node& row) {
    row.FindChild("button-buy")->SetActive(false);
    row.FindChild("button-get")->SetActive(false);
    // With two offers shown, the first use leaves 1 and the panel stays; the second leaves 0 and
    // it closes half a second later.
    if (--m_count <= 0) StartRoutine(DelayQuit());
}

Routine PanelBoostItems::DelayQuit() {
    co_await Seconds(0.5);
    GetNode().SetActive(false);
}

void PanelBoostItems::BuyItemDamageOnclick() {
    Buy(m_damage);
}

void PanelBoostItems::BuyItemHealthOnclick() {
    Buy(m_health);
}

void PanelBoostItems::GetItemOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

void PanelBoostItems::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    GetNode().SetActive(false);
}

}  // namespace grove
