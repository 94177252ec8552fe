/*
 * Chooses the hero's clips from two pieces of state: m_animState, what it is doing, and
 * m_bodyState, whether it stands or is in the air. Controller reports and game events call the
 * methods here, which test both before they change the clip, so a later report cannot cut short a
 * more important one. Most changes go through Enter, which sets state and clip together; a direct
 * Play changes the clip and leaves the state alone. When a clip ends, OnAnimComplete moves the
 * hero on.
 */
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "level/hero/player.h"

namespace grove {

using namespace GameConstant;

namespace {

/// A squash that plays over whatever the hero does next.
constexpr const char* LANDING_CLIP = "land";
constexpr int LANDING_TRACK = 1;

}  // namespace

void Player::Verify() {
    m_skeletal->RequireClips(
        {PLAYER_ANIMATION_IDLE_IN_GAME, PLAYER_ANIMATION_MOVE, PLAYER_ANIMATION_MOVE_PUSH, PLAYER_ANIMATION_JUMP_UP,
         PLAYER_ANIMATION_AIR_ON, PLAYER_ANIMATION_AIR_OFF, PLAYER_ANIMATION_DOOR, PLAYER_ANIMATION_HURT,
         PLAYER_ANIMATION_WIN_1, PLAYER_ANIMATION_WIN_2, PLAYER_ANIMATION_WIN_3, PLAYER_ANIMATION_AIR_DEAD_1,
         PLAYER_ANIMATION_AIR_DEAD_2, PLAYER_ANIMATION_ANGRY, PLAYER_ANIMATION_ANGRY_IDLE, LANDING_CLIP});
}

void Player::Enter(AnimState state, std::string_view clip, bool loop) {
    m_animState = state;
    m_skeletal->Play(clip, loop);
}

void Player::Idle(bool fromHurt) {
    // Ordinary calls cannot end a flinch; only fromHurt can. A hero already idle keeps its running
    // clip instead of starting it again.
    if (m_animState != AnimState::Idle && (m_animState != AnimState::Hurt || fromHurt)) {
        Enter(AnimState::Idle, PLAYER_ANIMATION_IDLE_IN_GAME, true);
    }
    PlayWave();
}

void Player::Move(int, const std::string& tag) {
    if (IsOccupied()) return;
    // Kept for Reset, which gives the hero this scale back when it leaves a carrier. It is taken
    // before the next test, so a turn in the air is recorded too.
    m_scale = GetNode().Scale();
    // Anything in the way gives MovePush, but the pushing clip is shown only for what can be
    // pushed. On plain ground against a wall tagged as ground, the state is MovePush and the clip
    // is the walk.
    const AnimState state = tag.empty() ? AnimState::Move : AnimState::MovePush;
    if (m_animState == state || m_animState == AnimState::Fall || m_bodyState == BodyState::Air) return;
    const bool pushes = tag == TAG_OBJECT_BOX || tag == TAG_OBJECT_PUSH || tag == TAG_PLAYER ||
                        (tag == TAG_GROUND && m_groundTag == TAG_OBJECT_BOX);
    Enter(state, pushes ? PLAYER_ANIMATION_MOVE_PUSH : PLAYER_ANIMATION_MOVE, true);
}

void Player::OnStopMove() {
    if (m_bodyState == BodyState::Ground && m_animState != AnimState::OpenDoor) Idle(false);
}

void Player::Jump() {
    if (m_bodyState != BodyState::Ground || IsOccupied()) return;
    SoundManager::PlaySound(AUDIO_BALL_JUMP);
    Enter(AnimState::Jump, PLAYER_ANIMATION_JUMP_UP, false);
    // Blocks another jump clip until Ground reports a landing.
    m_bodyState = BodyState::Air;
}

void Player::Fall(bool force) {
    // force waives only the need to be in the air; a fall under way, a flinch or a door still
    // wins.
    if ((m_bodyState != BodyState::Air && !force) || m_animState == AnimState::Fall || IsOccupied()) return;
    Enter(AnimState::Fall, PLAYER_ANIMATION_AIR_ON, true);
}

void Player::OnGround(bool grounded, const std::string& tag) {
    // Stored first and in both cases, because Move reads it to tell whether the hero stands on a
    // box.
    m_groundTag = tag;
    if (grounded) {
        Ground();
    } else {
        m_bodyState = BodyState::Air;
    }
}

void Player::Ground() {
    // Landing counts only once: repeated ground reports find the body on the ground already and
    // stop here, so the squash does not restart.
    if ((MainModel::IsFlappyChick() && !MainModel::fakeMode) || m_bodyState != BodyState::Air) return;
    m_bodyState = BodyState::Ground;
    m_skeletal->Play(LANDING_CLIP, false, LANDING_TRACK);
    // A hero that lands while flinching is on the ground from now on, but keeps its clip until the
    // flinch completes.
    if (!IsOccupied()) Idle(false);
}

void Player::Flap() {
    // Further flaps neither restart the clip nor repeat the sound until another state, such as the
    // one Drop enters, has come between.
    if (m_animState == AnimState::AirOn) return;
    SoundManager::PlaySound(AUDIO_BALL_JUMP);
    Enter(AnimState::AirOn, PLAYER_ANIMATION_AIR_ON, true);
    m_bodyState = BodyState::Air;
}

void Player::Drop() {
    // A chick that tumbles to its death does not pull itself together to land.
    if (m_animState == AnimState::AirOff || m_bodyState != BodyState::Air || dead) return;
    Enter(AnimState::AirOff, PLAYER_ANIMATION_AIR_OFF, false);
    m_skeletal->Queue(PLAYER_ANIMATION_MOVE, true);
}

void Player::PlayWave() {
    // The state remains Idle, so the next move replaces the wave like any idle clip.
    if (m_animState == AnimState::Idle && m_readyFinish) m_skeletal->Play(PLAYER_ANIMATION_DOOR, true);
}

void Player::WaterCharging() {
    if (playerType != PlayerType::Chick || m_animState == AnimState::WaterCharging) return;
    Enter(AnimState::WaterCharging, PLAYER_ANIMATION_AIR_ON, false);
}

void Player::PlayHit() {
    if (MainModel::IsNormal()) Enter(AnimState::Hurt, PLAYER_ANIMATION_HURT, false);
}

void Player::AirDead() {
    m_bodyState = BodyState::Air;
    // Also stops a landing squash that is still playing on its own track.
    m_skeletal->ClearTracks();
    Enter(AnimState::Fall, Random::Range(0, 2) == 0 ? PLAYER_ANIMATION_AIR_DEAD_1 : PLAYER_ANIMATION_AIR_DEAD_2, false);
}

void Player::PlayAnimCollectCoin() {
    // A star outranks a coin: it cuts a coin's cheer short, while a coin leaves a star's alone.
    if (m_animState == AnimState::CollectCoin || m_animState == AnimState::CollectStar) return;
    Enter(AnimState::CollectCoin, PLAYER_ANIMATION_WIN_3, false);
    m_skeletal->Queue(PLAYER_ANIMATION_IDLE_IN_GAME, true);
}

void Player::PlayAnimCollectStar() {
    if (m_animState == AnimState::CollectStar) return;
    Enter(AnimState::CollectStar, PLAYER_ANIMATION_WIN_1, false);
    m_skeletal->Queue(PLAYER_ANIMATION_IDLE_IN_GAME, true);
}

void Player::SwampMove() {
    m_animState = AnimState::Idle;
    // Without this, Move would return early for a hero last seen in the air.
    m_bodyState = BodyState::Ground;
}

void Player::Angry() {
    if (playerType == PlayerType::Cow) m_skeletal->Play(PLAYER_ANIMATION_ANGRY);
}

void Player::OnAnimComplete(const RigEntry& entry) {
    const std::string_view clip = entry.Name();
    if (clip == PLAYER_ANIMATION_HURT) {
        Idle(true);
    } else if (clip == PLAYER_ANIMATION_JUMP_UP) {
        if (m_bodyState == BodyState::Air && m_animState != AnimState::Hurt) {
            // The state stays Jump, so a later Fall report is still accepted.
            m_skeletal->Play(PLAYER_ANIMATION_AIR_ON, true);
        }
    } else if (clip == PLAYER_ANIMATION_WIN_1 || clip == PLAYER_ANIMATION_WIN_3) {
        // The idle clip is already queued behind the cheer, so only the state has to follow.
        m_animState = AnimState::Idle;
    } else if (clip == PLAYER_ANIMATION_ANGRY) {
        m_skeletal->Play(PLAYER_ANIMATION_ANGRY_IDLE, true);
    }
}

}  // namespace grove
