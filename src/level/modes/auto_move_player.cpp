/*
 * Drives the pig's chase toward the cow. startAutoMoveEvent turns the run on and off, and while it
 * is on OnUpdate steps the pig and measures the distance until it is close enough to win. Win
 * celebrates and completes the level, while Lose sets the save points and restarts it. A pause in
 * mid-air stores the velocity, which the next start gives back.
 */
#include "level/modes/auto_move_player.h"

#include "core/main_model.h"
#include "level/game_controller.h"
#include "level/modes/auto_step.h"
#include "level/modes/rider_lock.h"
#include "level/pig_run_controller.h"

namespace grove {
namespace {

constexpr float WINNING_DISTANCE = 3;
constexpr float PIG_HOP = 2;
constexpr float CHICK_HOP = 3;
constexpr Vec2 CHICK_ABOVE_PIG{0, 1.5f};
constexpr float CELEBRATION_SECONDS = 5;
constexpr float MOURNING_SECONDS = 2;

}  // namespace

GROVE_COMPONENT(AutoMovePlayer);

void AutoMovePlayer::OnCreate() {
    m_player = Get<Player>();
    m_target = Player::Find(PlayerType::Cow);
    m_chick = Player::Find(PlayerType::Chick);
    // Set once: 1 when the cow is to the right, otherwise -1. The run doesn't turn round later.
    m_direction = DirectionTo(*this, *m_target);
    Face(*m_player, m_direction);
    Face(*m_chick, m_direction);
    MainModel::savePointAdventure = Position();

    GameController::startAutoMoveEvent.Add(this, &AutoMovePlayer::OnAutoMove);
    GameController::finishModeAdventureEvent.Add(this, [this](bool complete) { complete ? Win() : Lose(); });
    GameController::reviveModeEvent.Add(this, &AutoMovePlayer::OnRevive);
    PigRunController::pauseModeAdventureEvent.Add(this, &AutoMovePlayer::OnPause);
    PigRunController::onCollectCoinEvent.Add(this, [this] { m_chick->PlayAnimCollectCoin(); });
    PigRunController::onCollectStarEvent.Add(this, [this] { m_chick->PlayAnimCollectStar(); });
}

void AutoMovePlayer::OnUpdate() {
    // A revive turns the run on before the pig is back.
    if (!m_stop || m_player->dead) return;
    const float distance = Distance(Position(), m_target->Position());
    if (distance < WINNING_DISTANCE) {
        GameController::FinishModeAdventure(true);
        // The run has to be off after this, or the jump would begin again with each frame. Win
        // asks for that with StartAutoModeAdventure(false).
        JumpToTarget();
    } else {
        GameController::UpdateProgressModeAdventure(distance);
        StepToward(m_direction);
    }
}

void AutoMovePlayer::OnAutoMove(bool start) {
    m_stop = start;
    if (!start || !m_heldVelocity) return;
    Body& body = m_player->controller().Rigidbody();
    body.SetSimulated(true);
    // The exchange empties the held velocity, so a later start can't apply the same jump twice.
    body.SetVelocity(*std::exchange(m_heldVelocity, std::nullopt));
}

// The pig stands still during the countdown, which would drop it into the pit that it was clearing.
void AutoMovePlayer::OnPause() {
    Body& body = m_player->controller().Rigidbody();
    // A body that is already frozen is skipped, so a second pause can't overwrite the held
    // velocity.
    if (!m_stop || m_player->isGrounded() || !body.IsSimulated()) return;
    m_heldVelocity = body.Velocity();
    body.SetSimulated(false);
}

void AutoMovePlayer::OnRevive() {
    InputController::instance->SwitchPlayer(PlayerType::Pig);
    m_player->UnLock();
    // The loss may have come after the win.
    m_player->ReadyFinish(false);
    // Takes back what JumpToTarget did to the rider lock on the way to the cow.
    RiderLock::Show(*m_player, true);
}

void AutoMovePlayer::Win() {
    GameController::StartAutoModeAdventure(false);
    PigRunController::WolfFailMissionModeAdventure();
    m_player->ReadyFinish(true);
    m_player->PlayWave();
    StartRoutine(DelayFinishLevel());
}

Routine AutoMovePlayer::DelayFinishLevel() {
    GameController::Finish(Position());
    co_await Seconds(CELEBRATION_SECONDS);
    GameController::CompleteLevel();
}

void AutoMovePlayer::JumpToTarget() {
    RiderLock::Show(*m_player, false);
    JumpOntoCow(*m_chick, CHICK_HOP);
    JumpOntoCow(*m_player, PIG_HOP);
}

void AutoMovePlayer::JumpOntoCow(Player& hero, float height) {
    Body& body = hero.controller().Rigidbody();
    body.SetSimulated(false);
    const auto landed = [this, &hero, &body] {
        Face(hero, -m_direction);
        body.SetSimulated(true);
        body.SetVelocity({});
    };
    // The height serves twice, as the arc and as the offset above the cow. With the cow at y 1 the
    // pig lands at 3 and the chick at 4, so they don't share a spot.
    HopTo(hero, m_target->Position() + Vec2{0, height}, height).OnComplete({hero, landed});
}

void AutoMovePlayer::Lose() {
    for (Player* hero : {m_player.Get(), m_chick.Get()}) {
        Tweens::Kill(&hero->GetNode());
        if (!hero->dead) hero->DeadPlayer();
    }
    // The jump belongs to the lost run and must not throw the pig when the next one starts.
    m_heldVelocity.reset();
    MainModel::playerRevive = PlayerType::Pig;
    GameController::SavePoint(MainModel::savePointAdventure, PlayerType::Pig);
    GameController::SavePoint(MainModel::savePointAdventure + CHICK_ABOVE_PIG, PlayerType::Chick);
    GameController::StartAutoModeAdventure(false);
    // Ends a DelayFinishLevel left over from a win, which would complete the lost level. It has to
    // come before IDelayRevive starts, or it would stop that too.
    StopAllRoutines();
    PigRunController::WolfCompleteMissionModeAdventure();
    StartRoutine(IDelayRevive());
}

Routine AutoMovePlayer::IDelayRevive() {
    co_await Seconds(MOURNING_SECONDS);
    GameController::RestartLevel();
}

}  // namespace grove
