/*
 * Alternates a looping idle clip with a randomly picked one: a routine waits and starts the pick,
 * and the rig's completed event brings the idle back. SetAnimation ends this cycle for good.
 */
#include "home/ball_ui.h"

#include "core/game_constant.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"

namespace grove {

using GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME;

GROVE_COMPONENT(BallUi);

void BallUi::Describe(Fields& fields) {
    fields.Require("m_skeletal", m_skeletal);
}

void BallUi::Verify() {
    for (const char* clip : m_animsHome) m_skeletal->RequireClips({PLAYER_ANIMATION_IDLE_IN_HOME, clip});
}

void BallUi::OnStart() {
    // SetAnimation may have come before the start, and its clip must stay.
    if (m_customAnim) return;
    m_skeletal->completed.Add(this, &BallUi::OnAnimComplete);
    PlayNormal();
}

void BallUi::SetAnimation(std::string_view animation) {
    m_customAnim = true;
    // Both the waiting routine and the listener have to go, or either could replace the clip.
    StopAllRoutines();
    m_skeletal->completed.Remove(this);
    m_skeletal->Play(animation, true);
}

void BallUi::PlayNormal() {
    m_skeletal->Play(PLAYER_ANIMATION_IDLE_IN_HOME, true);
    StartRoutine(RandomAnim());
}

Routine BallUi::RandomAnim() {
    co_await Seconds(S_MAX_TIME_IDLE);
    m_skeletal->Play(Random::Pick(m_animsHome), true);
}

void BallUi::OnAnimComplete(const RigEntry& entry) {
    // The idle clip's own completions are ignored; each would otherwise start another routine.
    if (entry.Name() != PLAYER_ANIMATION_IDLE_IN_HOME) PlayNormal();
}

}  // namespace grove
