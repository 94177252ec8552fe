/*
 * Takes a button through a cooldown and a ready state, measured by the wall clock from a stored
 * start time. Enabling reads that time, or starts a cooldown if none is stored, and updates count
 * down until OnActive unlocks the button. A click opens the popup but leaves the state alone; a
 * new cooldown begins with StartCoolDown.
 */
#include "home/idle_chest_button.h"

#include <fmt/format.h>

#include "core/main_controller.h"
#include "core/player_prefs_extension.h"
#include "core/remote_config.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "popups/popup_idle_chest.h"

namespace grove {

GROVE_COMPONENT(IdleChestButton);

void IdleChestButton::Describe(Fields& fields) {
    fields.Require("m_cdText", m_cdText);
    fields.Add("popupIdleChest", popupIdleChest);
    fields.Require("m_notice", m_notice);
    fields.Handler("OnClick", &IdleChestButton::OnClick);
}

void IdleChestButton::OnBuild() {
    m_button = Get<Button>();
    RefuseIf(!m_button, "it needs a Button beside it");
}

void IdleChestButton::OnEnable() {
    constexpr double NEVER = -1;
    m_startTime = PlayerPrefsExtension::GetSeconds(KEY_IDLE_CHEST_START_TIME, NEVER);
    if (m_startTime == NEVER) return StartCoolDown();
    // Has to come before CountDown, which may find the time already up and switch to the ready
    // state.
    OnCoolDown();
    CountDown();
}

void IdleChestButton::OnUpdate() {
    if (m_state == State::Cooldown) CountDown();
}

void IdleChestButton::CountDown() {
    // Started at 1000 with a length of 600, at 1400 there are 200 seconds left, shown as 03:20.
    m_remainTime = m_startTime - platform::Now() + RemoteConfig::idleChestCDTime;
    if (m_remainTime <= 0) return OnActive();
    UpdateCDText();
}

void IdleChestButton::StartCoolDown() {
    m_remainTime = RemoteConfig::idleChestCDTime;
    UpdateCDText();
    m_startTime = platform::Now();
    PlayerPrefsExtension::SetSeconds(KEY_IDLE_CHEST_START_TIME, m_startTime);
    OnCoolDown();
}

void IdleChestButton::DeleteKey() {
    platform::Prefs().Remove(KEY_IDLE_CHEST_START_TIME);
}

void IdleChestButton::OnActive() {
    m_state = State::Active;
    m_clickCount = 0;
    m_button->SetEnabled(true);
    m_cdText->SetText("READY");
    m_notice->SetActive(true);
}

void IdleChestButton::OnCoolDown() {
    m_state = State::Cooldown;
    m_button->SetEnabled(false);
    m_notice->SetActive(false);
}

void IdleChestButton::OnClick() {
    // One popup per readiness: further clicks do nothing until OnActive clears the count.
    if (m_clickCount > 0) return;
    ++m_clickCount;
    MainController::OpenPopup(PopupType::IdleChest, true);
}

void IdleChestButton::UpdateCDText() {
    m_cdText->SetText(FormatTime(m_remainTime));
}

std::string IdleChestButton::FormatTime(double seconds) {
    // Drops the fraction, so 59.9 shows as 00:59; 3725 shows as 62:05.
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace grove
