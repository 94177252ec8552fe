/*
 * Counts paid videos towards a whole combo and hands over its skins when the count is reached. The
 * payment only calls `MainController::RewardRescueComboBonus`; the count goes up in
 * `OnRescueComboSkin`, which listens to `MainController::onRescueComboBonus` while the component
 * is enabled. `Init` has to supply the combo's number and parts before the last reward, as the
 * grants read both.
 */
#include "popups/rescue/rescue_combo_bonus.h"

#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace grove {
namespace {

constexpr int VIDEOS_NEEDED = 2;

bool IsMissing(const RescueSkinInfo& part) {
    return part.skin < 0;
}

}  // namespace

GROVE_COMPONENT(RescueComboBonus);

void RescueComboBonus::Describe(Fields& fields) {
    RescuePanel::Describe(fields);
    fields.Require("m_textFreeBonus", m_textFreeBonus);
    fields.Handler("GetFreeBonusSkinOnclick", &RescueComboBonus::GetFreeBonusSkinOnclick);
}

void RescueComboBonus::OnCreate() {
    RescuePanel::OnCreate();
    ShowCounter();
}

void RescueComboBonus::OnEnable() {
    MainController::onRescueComboBonus.Add(this, &RescueComboBonus::OnRescueComboSkin);
}

void RescueComboBonus::OnDisable() {
    MainController::onRescueComboBonus.Remove(this);
}

void RescueComboBonus::Init(int skin, std::vector<RescueSkinInfo> infoSkin) {
    m_config = skin;
    m_infoSkins = std::move(infoSkin);
    HideHeroes();
    for (const RescueSkinInfo& part : m_infoSkins) {
        // Stops at the first gap: with skins 4, -1 and 7 only the first hero is shown.
        if (IsMissing(part)) break;
        ShowHero(part);
    }
}

void RescueComboBonus::ShowCounter() {
    m_textFreeBonus->SetText(fmt::format("GET COMBO\n({}/{})", m_freeBonus, VIDEOS_NEEDED));
}

void RescueComboBonus::GetFreeBonusSkinOnclick() {
    SoundManager::PlayClick();
    // One missing part blocks the whole offer, since the parts are granted together.
    if (std::ranges::any_of(m_infoSkins, IsMissing)) return;
    const auto pay = [] {
        MainController::RewardRescueComboBonus();
        TrackingManager::WatchAdRescueCombo();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void RescueComboBonus::OnRescueComboSkin() {
    ++m_freeBonus;
    ShowCounter();
    // The first video takes the count to 1, which is below 2, so only the notice follows. The
    // second takes it to 2 and goes on to the grants.
    if (m_freeBonus < VIDEOS_NEEDED) return MainController::ShowNotice("You have +1 watch ads.");

    platform::Prefs().InOneFlush([this] {
        MainController::BuyComboSkin(0, m_config);
        for (const RescueSkinInfo& part : m_infoSkins)
            MainController::BuyAndTryRescueComboSkin(0, part.skin, part.skinType);
    });
    MainController::ClosePopup(PopupType::RescueComboSkins, true);
}

}  // namespace grove
