/*
 * Fills a combo's card from its catalogue entry and the player's progress, and turns clicks into
 * purchases, videos and skin changes. Init copies the entry and then calls Refesh, which draws
 * from that copy, so a card means nothing before Init. Coins, a single video and a run of counted
 * videos are three routes to the combo, and all of them end in Grant. Trying and selecting go
 * straight to MainController.
 */
#include "store/store_combo_skin_item.h"

#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/tracking_manager.h"
#include "store/ownership.h"

#include <fmt/format.h>

namespace grove {

GROVE_COMPONENT(StoreComboSkinItem);

void StoreComboSkinItem::Describe(Fields& fields) {
    StoreCard::Describe(fields);
    fields.Require("m_iconCow", m_iconCow);
    fields.Require("m_iconPig", m_iconPig);
    fields.Require("m_iconChick", m_iconChick);
    fields.Require("m_textCollectionCard", m_textCollectionCard);
    fields.Require("m_textTotalWatch", m_textTotalWatch);
    fields.Require("m_buttonWatchAds", m_buttonWatchAds);
    fields.Handler("BuyCoinOnclick", &StoreComboSkinItem::BuyCoinOnclick);
    fields.Handler("GetOnclick", &StoreComboSkinItem::GetOnclick);
    fields.Handler("WatchAdsOnclick", &StoreComboSkinItem::WatchAdsOnclick);
    fields.Handler("SelectOnclick", &StoreComboSkinItem::SelectOnclick);
    fields.Handler("TryOnclick", &StoreComboSkinItem::TryOnclick);
}

void StoreComboSkinItem::Init(const StoreComboSkinConfig& config) {
    m_config = config;
    Refesh();
}

void StoreComboSkinItem::Refesh() {
    // No cards are ever dealt for a combo, so one that needs them stays a dark teaser without buttons.
    const bool isCardCombo = m_config.collection_card > 0;
    for (const PlayerType hero : HEROES) ShowIcon(hero, isCardCombo);
    // Comes after ShowIcon, because the title is taken from the skin that the cow icon wears by
    // then.
    ShowFace(*m_iconCow, m_config.unlock_adventure);
    // ShowButtons tests the opposite condition, so the lock and an offer never show together: a
    // level_unlock of 5 is locked up to mapLevel 5 and on offer from 6.
    ShowLevelLock(m_config.level_unlock >= MainModel::mapLevel && !isCardCombo);
    m_boardProgress->SetActive(isCardCombo);
    m_textCollectionCard->GetNode().SetActive(isCardCombo);
    m_textCollectionCard->SetText(fmt::format("{0}/{1}", 0, m_config.collection_card));
    m_textTotalWatch->SetText(fmt::format("{0}/{1}", MainModel::GetWatchAdsComboSkin(Skin()), m_config.watch_ads));
    m_check->SetActive(IsWorn());
    if (!isCardCombo) ShowButtons();
}

int StoreComboSkinItem::SkinOf(PlayerType hero) const {
    return ForHero(hero, m_config.cow_skin, m_config.pig_skin, m_config.chick_skin);
}

bool StoreComboSkinItem::IsWorn() const {
    // One hero in another skin is enough to make this false, which brings Select back on an owned
    // combo.
    return std::ranges::all_of(HEROES,
                               [this](PlayerType hero) { return MainModel::CurrentSkin(hero) == SkinOf(hero); });
}

void StoreComboSkinItem::ShowIcon(PlayerType hero, bool isCardCombo) {
    Rig& icon = *ForHero(hero, m_iconCow, m_iconPig, m_iconChick);
    // Serves as brightness and as animation speed: 0 gives a black, frozen figure, 1 its own
    // colours at normal speed. Alpha stays 1 either way.
    const float life = isCardCombo ? 0 : 1;
    icon.GetNode().SetActive(!m_config.unlock_adventure);
    icon.SetColor({life, life, life, 1});
    icon.SetTimeScale(life);
    if (!isCardCombo) GameExtension::SetSkin(icon, SkinOf(hero));
}

void StoreComboSkinItem::ShowButtons() {
    const bool owned = CountsAsOwned(m_config);
    const bool onOffer = !owned && m_config.level_unlock < MainModel::mapLevel;
    m_buttonSelect->SetActive(owned && !IsWorn());
    m_buttonBuy->SetActive(onOffer && m_config.price > 0);
    // Get is what remains when neither coins nor counted videos are asked for. With price 0 and
    // watch_ads 3 only the video button shows; with price 100 and watch_ads 3 both Buy and the
    // video button do.
    m_buttonGet->SetActive(onOffer && m_config.level_unlock > 0 && m_config.price <= 0 && m_config.watch_ads <= 0);
    m_buttonWatchAds->SetActive(onOffer && m_config.watch_ads > 0);
}

void StoreComboSkinItem::Grant(int price) {
    platform::Prefs().InOneFlush([&] {
        // The whole price goes with the combo. The skins follow at price 0, or the player would
        // pay again for each hero.
        MainController::BuyComboSkin(price, Skin());
        for (const PlayerType hero : HEROES) MainController::BuyCoinSkin(0, SkinOf(hero), hero);
    });
}

void StoreComboSkinItem::CountVideo() {
    // Counted before the check, so that the video which completes the total already grants the
    // combo.
    MainController::UpdateWatchAdsSkins(Skin());
    if (MainModel::HasUnlockComboSkin(Skin(), m_config.watch_ads)) {
        Grant(0);
        MainController::ShowNotice("You have unlocked skins.");
    } else {
        MainController::ShowNotice("You have +1 watch ads.");
    }
    TrackingManager::WatchAdSkinCombo(Skin());
    Refesh();
}

void StoreComboSkinItem::BuyCoinOnclick() {
    SoundManager::PlayClick();
    if (CheckPrice()) Grant(m_config.price);
}

void StoreComboSkinItem::GetOnclick() {
    const auto pay = [this] {
        Grant(0);
        Refesh();
    };
    AskForVideo({this, pay});
}

void StoreComboSkinItem::WatchAdsOnclick() {
    AskForVideo({this, &StoreComboSkinItem::CountVideo});
}

void StoreComboSkinItem::SelectOnclick() {
    SoundManager::PlayClick();
    for (const PlayerType hero : HEROES) MainController::SelectSkin(SkinOf(hero), hero);
}

void StoreComboSkinItem::TryOnclick() {
    const auto pay = [this] {
        MainController::TryComboSkin(m_config.cow_skin, m_config.pig_skin, m_config.chick_skin);
    };
    AskForVideo({this, pay});
}

}  // namespace grove
