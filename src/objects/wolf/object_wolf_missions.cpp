// The wolf's part in the opening, a pause, the heroes' win, their loss and their revival.

#include "core/game_extension.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/render/camera.h"
#include "objects/wolf/object_wolf.h"

namespace grove {
namespace {

constexpr float INTRODUCTION_SECONDS = 3;
constexpr float RETREAT_DISTANCE = 5;
constexpr float LEAVING_SECONDS = 3.5f;
constexpr float OFF_SCREEN = 1.5f;
/// The countdown waits for the wolf, so one that is stuck for longer than this is simply put in its place.
constexpr float PATIENCE_SECONDS = 3;

}  // namespace

void ObjectWolf::BeginWolf(Callback<> callback) {
    Howl();
    onComplete = std::move(callback);
    StartRoutine(IDelayOnComplete());
}

Routine ObjectWolf::IDelayOnComplete() {
    co_await Seconds(INTRODUCTION_SECONDS);
    onComplete();
}

void ObjectWolf::Howl() {
    SoundManager::PlaySound(GameConstant::AUDIO_OBJECT_WOLF);
    m_skeletal->ClearTracks();
    Enter(AnimState::Begin, ANIMATION_BEGIN, false);
}

void ObjectWolf::PauseWolf() {
    Halt();
    m_start = false;
    Lock();
}

void ObjectWolf::CountDownWolf() {
    if (m_bodyState != BodyState::Air) Enter(AnimState::Idle, ANIMATION_IDLE, true);
}

void ObjectWolf::ResumeWolf() {
    // Still running in, it would stop for good on reaching its gap.
    m_routineRunIn.Stop();
    Unlock();
}

void ObjectWolf::OnAnimComplete(const RigEntry&) {
    if (m_animState == AnimState::Begin) {
        Enter(AnimState::Idle, ANIMATION_IDLE, true);
    } else if (m_animState == AnimState::Stop) {
        Enter(AnimState::Idle, ANIMATION_BEGIN, true);
        m_skeletal->Current().OnComplete(this, [this] {
            if (!std::exchange(m_start, true)) Turn(-m_direction);
        });
        SoundManager::PlaySound(GameConstant::AUDIO_OBJECT_WOLF);
    }
}

void ObjectWolf::OnFailMission() {
    m_finish = m_continue = true;
    m_routineRunIn = StartRoutine(IDelayMoveFailMission());
}

Routine ObjectWolf::IDelayMoveFailMission() {
    if (DistanceToPrey() > RETREAT_DISTANCE) m_start = true;
    co_await Until([this] { return DistanceToPrey() <= RETREAT_DISTANCE; });
    m_start = false;
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_CHASE_END);
    Halt();
    Enter(AnimState::Stop, ANIMATION_JUMP_DOWN, false);
}

void ObjectWolf::OnContinueMission() {
    m_ready = false;
    // On its way out it may well run through the cow, or the revived pig.
    m_start = m_finish = m_continue = m_trigger = true;
    m_routineMove.Stop();
    m_routineMove = StartRoutine(IContinue());
}

Routine ObjectWolf::IContinue() {
    co_await Seconds(LEAVING_SECONDS);
    const double limit = Time::Now() + PATIENCE_SECONDS;
    co_await While([&] { return GameExtension::PointInCameraView(Position()) && Time::Now() < limit; });

    Turn(m_course);
    const Rect view = Screen::View();
    GetNode().SetPosition(
        {m_direction > 0 ? view.min.x - OFF_SCREEN : view.max.x + OFF_SCREEN, MainModel::savePointAdventure.y});
    Halt();
    m_start = false;
}

void ObjectWolf::RunToReviveTarget() {
    m_routineRunIn.Stop();
    m_routineRunIn = StartRoutine(IRunToRevive());
}

Routine ObjectWolf::IRunToRevive() {
    co_await While([this] { return static_cast<bool>(m_routineMove); });
    m_start = true;
    const double limit = Time::Now() + PATIENCE_SECONDS;
    co_await Until([&] { return DistanceToPrey() <= m_distanceBase || (!m_ready && Time::Now() >= limit); });
    if (DistanceToPrey() > m_distanceBase) {
        GetNode().SetPosition(m_player->Position() - Vec2{m_distanceBase * m_direction, 0});
    }

    m_ready = true;
    m_start = m_finish = m_continue = m_trigger = false;
    Halt();
    m_skeletal->ClearTracks();
    Enter(AnimState::Idle, ANIMATION_IDLE, true);
}

}  // namespace grove
