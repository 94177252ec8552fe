/*
 * Holds what store cards have in common: their face, level lock, selection mark, price test and
 * the request for a video. The numbers shown come from `Entry()`, the card's line in the
 * catalogue. A tap passes the card itself to the `MainController`, while `ActiveSelectItem` keeps
 * the flag, the button and the outline in step.
 */
#include "store/store_card.h"

#include "core/game_utils.h"
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

namespace grove {

void StoreCard::Describe(Fields& fields) {
    fields.Require("m_textTitle", m_textTitle);
    fields.Require("m_textPrice", m_textPrice);
    fields.Require("m_textLevelUnlock", m_textLevelUnlock);
    fields.Require("m_colorBackground", m_colorBackground);
    fields.Require("m_colorBox", m_colorBox);
    fields.Require("m_colorShadow", m_colorShadow);
    fields.Require("m_boardProgress", m_boardProgress);
    fields.Require("m_check", m_check);
    fields.Require("m_buttonSelectItem", m_buttonSelectItem);
    fields.Require("m_buttonSelect", m_buttonSelect);
    fields.Require("m_buttonBuy", m_buttonBuy);
    fields.Require("m_buttonGet", m_buttonGet);
    fields.Require("m_outlineCardSkin", m_outlineCardSkin);
    fields.Handler("SelectItemOnclick", &StoreCard::SelectItemOnclick);
}

void StoreCard::ActiveSelectItem(bool active) {
    m_isChoose = active;
    m_buttonSelectItem->SetInteractable(!active);
    m_outlineCardSkin->SetActive(active);
}

void StoreCard::SelectItemOnclick() {
    // The chosen card ignores a further tap, so neither the sound nor the selection repeats.
    if (m_isChoose) return;
    SoundManager::PlayClick();
    MainController::SelectItemSkin(this);
}

void StoreCard::ShowFace(const Rig& icon, bool sealed) {
    // The result of `FindSkin` is used unchecked, so the icon must already wear a skin its rig
    // has.
    m_textTitle->SetText(icon.GetData().FindSkin(icon.Skin())->title);
    m_textPrice->SetText(GameUtils::CoinToString(Entry().price));
    m_colorBox->GetNode().SetActive(!sealed);
    // A sealed card is grey whatever colour the catalogue gives it.
    const auto color = sealed ? ColorBackGroundType::Grey : static_cast<ColorBackGroundType>(Entry().color_background);
    LoaderConfig::Instance().GetBGAndShadowInStore(*m_colorBackground, *m_colorBox, *m_colorShadow, color);
}

void StoreCard::ShowLevelLock(bool shown) {
    m_textLevelUnlock->SetActive(shown);
    // The text is written even when the lock is hidden.
    m_textLevelUnlock->GetInChildren<Label>()->SetText(
        fmt::format("<size=35>UNLOCK AT\n<size=50>LEVEL {}", Entry().level_unlock));
}

// Only compares and takes no coins; a total equal to the price is enough. On failure it has
// already told the player, so the caller just stops.
bool StoreCard::CheckPrice() const {
    if (MainModel::totalCoin >= Entry().price) return true;
    MainController::NoticeNotEnoughMoney();
    MainController::ShowNotice("You don't have enough coin");
    return false;
}

// `pay` is moved on to the ads manager, so nothing is granted here.
void StoreCard::AskForVideo(Callback<> pay) {
    SoundManager::PlayClick();
    AdsManager::Instance->ShowVideoReward(std::move(pay));
}

}  // namespace grove
