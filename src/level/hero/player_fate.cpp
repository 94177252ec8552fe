// Hurt, death, revival and the finish. The level's hub decides them; the hero plays them out.

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace grove {

using namespace GameConstant;

namespace {

constexpr float HEARING_DISTANCE = 5;
constexpr float DEATH_EFFECT_SECONDS = 1;
constexpr float REVIVAL_HEIGHT = 0.5f;

}  // namespace

void Player::PlayVoice(std::string_view sound) const {
    SoundManager::PlaySound3D(sound, HEARING_DISTANCE, false, Position());
}

void Player::OnHurt(bool isDead, PlayerType pType) {
    // A fatal hit takes the magnet from this hero even when another hero was the one hit, so this
    // stands before the type check.
    if (isDead) OnActiveMagnet(false);
    if (pType != playerType) return;

    MainModel::playerImmortal = true;
    Enter(AnimState::Hurt, PLAYER_ANIMATION_HURT, false);
    // Read after Enter, so that the entry is the flinch just begun. IHurt waits for this very
    // entry to end.
    const RigEntry hit = m_skeletal->Current();
    // A second hit during a flinch must end the first wait, or the older IHurt would unlock the
    // hero and clear playerImmortal while the new flinch still plays.
    m_hurtTimer.Stop();
    Lock();
    m_hurtTimer = StartRoutine(IHurt(hit, isDead));
    if (!isDead) {
        PlayVoice(AUDIO_BALL_HURT);
    } else if (MainModel::IsAdventure() || GameController::EnteredAsAdventure()) {
        GameController::FinishModeAdventure(false);
    } else {
        Die();
        Vanish();
        StartRoutine(DelayDead());
    }
}

// It also ends when another clip cuts the flinch short, which would otherwise leave the hero locked and immortal.
Routine Player::IHurt(RigEntry hit, bool fatal) {
    co_await While([&] { return hit.IsPlaying(); });
    // Die locks the hero too. If he has died some other way during a harmless flinch, that lock is
    // left in place.
    if (fatal || !dead) UnLock();
    if (!fatal) MainModel::playerImmortal = false;
}

void Player::Die() {
    dead = true;
    Lock();
    m_activeIcon->SetActive(false);
    PlayVoice(AUDIO_OBJECT_BALL_DEAD);
}

void Player::Vanish() {
    m_controller->Stop(false);
    MakeEffect(m_effectDead, Position()).Destroy(DEATH_EFFECT_SECONDS);
    m_skeletal->SetVisible(false);
}

// Swapping and moving are shut off first. Then two waits of one second each put the restart about
// two seconds after the death.
Routine Player::DelayDead() {
    GameController::LockSwapPlayer(true);
    GameController::StopPlayer(false);
    co_await Seconds(1);
    co_await IDelayDead();
}

Routine Player::IDelayDead() {
    co_await Seconds(1);
    GameController::RestartLevel();
}

void Player::DeadPlayer() {
    Die();
    Vanish();
}

// The hero stays in view for a second of falling before he vanishes. The check on dead keeps a
// second call from starting another IAirDead.
void Player::AirDeadPlayer() {
    if (dead) return;
    Die();
    StartRoutine(IAirDead());
}

Routine Player::IAirDead() {
    AirDead();
    co_await Seconds(1);
    m_controller->FreezeX();
    Vanish();
}

// The old value of dead chooses between a revival and a plain move, so it is cleared last. A
// revived hero appears a little above the point and gets his controller back half a second later
// through IResume, while a living one resumes at once.
void Player::OnResetSavePoint(PlayerType pType, Vec2 position) {
    if (pType != playerType) return;
    m_skeletal->SetVisible(true);
    m_activeIcon->SetActive(isActive() && !m_flyChick);
    Idle(false);
    if (dead) {
        GetNode().SetPosition(position + Vec2{0, REVIVAL_HEIGHT});
        MakeEffect(m_effectRevival, Position());
        StartRoutine(IResume());
    } else {
        GetNode().SetPosition(position);
        m_controller->Resume();
    }
    dead = false;
}

Routine Player::IResume() {
    GameController::LockSwapPlayer(false);
    GameController::ResumePlayer();
    co_await Seconds(0.5f);
    m_controller->Resume();
}

void Player::OnFinish(Vec2) {
    PlayVoice(AUDIO_BALL_COMPLETE);
    StartRoutine(WaitingFinish());
}

// Waits until the body is out of the air, so a finish reached in mid-jump is celebrated after it.
Routine Player::WaitingFinish() {
    co_await While([this] { return m_bodyState == BodyState::Air; });
    if (MainModel::IsAdventure() && playerType == PlayerType::Cow) {
        Angry();
    } else {
        m_skeletal->Play(m_animsWin[static_cast<size_t>(Random::Range(0, static_cast<int>(m_animsWin.size())))], true);
    }
}

}  // namespace grove
