/*
 * Hands a level's settings to the shared models and controllers. The mode and the flappy figures
 * go out in OnCreate, while the camera, the swap rules, the guide and the input follow in OnStart.
 * After that only the skip button is still at work, shown and hidden by a chain of routines.
 */
#include "level/map_config.h"

#include "core/main_model.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/input_controller.h"

namespace grove {

GROVE_COMPONENT(MapConfig);

void MapConfig::Describe(Fields& fields) {
    fields.Add("m_modePlay", m_modePlay);
    fields.Add("maxScaleCamera", maxScaleCamera);
    fields.Add("m_activePlayer", m_activePlayer);
    fields.Add("m_message", m_message);
    fields.Add("m_waitFirstTimeSkip", m_waitFirstTimeSkip);
    fields.Add("m_waitAfterFirstTimeSkip", m_waitAfterFirstTimeSkip);
    fields.Add("m_visibleTimeSkip", m_visibleTimeSkip);
    fields.Add("m_lockSwapPlayer", m_lockSwapPlayer);
    fields.Add("m_disableSwapCow", m_disableSwapCow);
    fields.Add("m_disableSwapPig", m_disableSwapPig);
    fields.Add("m_disableSwapChick", m_disableSwapChick);
    fields.Add("m_multiplierRatio", m_multiplierRatio);
    fields.Add("m_timeUpdateSpeed", m_timeUpdateSpeed);
    fields.Add("m_defaultSpeed", m_defaultSpeed);
    fields.Add("m_timeImmortal", m_timeImmortal);
}

void MapConfig::OnBuild() {
    // The zoom ratio must be positive, so a level with 0 or less is refused when it is built.
    RefuseIf(maxScaleCamera <= 0, "maxScaleCamera must be above 0");
}

void MapConfig::OnCreate() {
    MainModel::mapType = m_modePlay;
    FlappyChickController::UpdateFlappyChickInfo(m_multiplierRatio, m_timeUpdateSpeed, m_defaultSpeed);
    MainModel::UpdateTimeImmortalModeChick(m_timeImmortal);
}

void MapConfig::OnStart() {
    // The static value outlives the level, so each level has to write its own.
    maxCameraRatio = maxScaleCamera;
    if (m_waitFirstTimeSkip >= 0) {
        StartRoutine(WaitingToShowSkip());
    } else {
        GameController::ShowSkipLevel(true);
    }
    GameController::LockSwapPlayer(m_lockSwapPlayer);
    GameController::ShowLevelGuide(m_message);
    GameController::DisableSwapPlayer(m_disableSwapCow, m_disableSwapPig, m_disableSwapChick);
    UpdateInput();
    GameController::UpdateUIProgress();
}

void MapConfig::UpdateInput() {
    InputController* input = InputController::instance;
    // Without an input controller there is no hero to switch, and the rest of OnStart still runs.
    if (!input) return;
    input->SwitchPlayer(m_activePlayer);
    input->ActiveInputButton(MainModel::IsNormal());
}

Routine MapConfig::WaitingToShowSkip() {
    co_await Seconds(m_waitFirstTimeSkip);
    GameController::ShowSkipLevel(true);
    // With waits of 20 and 10 seconds and 5 seconds visible, the button shows at 20, hides at 25,
    // shows at 35 and hides at 40, and so on for as long as the routine lives. With -1 visible the
    // loop is never entered and the button stays after 20.
    while (m_visibleTimeSkip >= 0) {
        co_await WaitingHideSkipLevel();
        co_await WaitingToShowSkipAfterFirstTime();
    }
}

Routine MapConfig::WaitingHideSkipLevel() {
    co_await Seconds(m_visibleTimeSkip);
    GameController::ShowSkipLevel(false);
}

Routine MapConfig::WaitingToShowSkipAfterFirstTime() {
    co_await Seconds(m_waitAfterFirstTimeSkip);
    GameController::ShowSkipLevel(true);
}

}  // namespace grove
