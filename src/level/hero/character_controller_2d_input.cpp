/*
 * Turns the button events of InputActions into calls on one controller. The events name the hero
 * they are meant for, so each handler compares that with m_playerType before it acts. The lock
 * methods silence buttons by dropping subscriptions, and the unlock methods put them back.
 */
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/input_actions.h"

namespace grove {

void CharacterController2D::LockMove() {
    InputActions::leftAction.Remove(this);
    InputActions::rightAction.Remove(this);
}

void CharacterController2D::UnlockMove() {
    // Dropping both first leaves one subscription per direction, however often this is called in a
    // row.
    LockMove();
    InputActions::leftAction.Add(this, &CharacterController2D::OnMoveLeft);
    InputActions::rightAction.Add(this, &CharacterController2D::OnMoveRight);
}

void CharacterController2D::Lock() {
    LockMove();
    InputActions::jumpAction.Remove(this);
    InputActions::flapAction.Remove(this);
    InputActions::dropAction.Remove(this);
}

void CharacterController2D::UnLock() {
    // Clears all five buttons before adding them again, so it may follow a full lock, a lock of
    // movement alone, or none.
    Lock();
    UnlockMove();
    InputActions::jumpAction.Add(this, &CharacterController2D::OnJump);
    InputActions::flapAction.Add(this, &CharacterController2D::OnFlap);
    InputActions::dropAction.Add(this, &CharacterController2D::OnDrop);
}

void CharacterController2D::OnMoveLeft(PlayerType hero) {
    if (hero == m_playerType) Move(-1, true);
}

void CharacterController2D::OnMoveRight(PlayerType hero) {
    if (hero == m_playerType) Move(1, true);
}

void CharacterController2D::OnJump(bool held, PlayerType hero) {
    if (held && hero == m_playerType) Jump();
}

void CharacterController2D::OnFlap(PlayerType hero) {
    if (hero == m_playerType) Flap();
}

void CharacterController2D::OnDrop(PlayerType hero) {
    if (hero == m_playerType) Drop();
}

void CharacterController2D::OnReleaseMove(PlayerType hero) {
    if (hero == m_playerType) ReleaseMove();
}

void CharacterController2D::OnSwitch(PlayerType hero) {
    m_active = hero == m_playerType;
    if (m_active) {
        GameController::UpdateCameraTarget(GetNode());
    } else {
        // Runs for every hero that was not chosen, even one that was inactive already.
        Halt();
    }
}

void CharacterController2D::OnUpdateLockSavePoint(PlayerType hero, bool lock) {
    if (hero == m_playerType) m_lockSavePoint = lock;
}

}  // namespace grove
