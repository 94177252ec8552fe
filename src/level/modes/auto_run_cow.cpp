/*
 * Moves the cow along its facing on each update while fakeMode is set and the run isn't stopped.
 */
#include "level/modes/auto_run_cow.h"

#include "core/main_model.h"
#include "level/game_controller.h"
#include "level/modes/auto_step.h"

namespace grove {

GROVE_COMPONENT(AutoRunCow);

void AutoRunCow::OnCreate() {
    // FlappyChickPlayer::LockPlayers turns the cow toward the home before adding this component,
    // so the scale holds the direction.
    m_direction = GetNode().Scale().x;
    GameController::startAutoMoveEvent.Add(this, &AutoRunCow::OnStopAutoMove);
}

void AutoRunCow::OnUpdate() {
    if (!MainModel::fakeMode || m_stop) return;
    GameController::UpdateProgressModeAdventure(0);
    StepToward(m_direction);
}

void AutoRunCow::OnDestroy() {
    MainModel::fakeMode = false;
}

void AutoRunCow::OnStopAutoMove(bool start) {
    m_stop = !start;
    if (m_stop) Get<CharacterController2D>()->ReleaseMove();
}

}  // namespace grove
