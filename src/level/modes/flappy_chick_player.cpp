/*
 * Takes a flappy level from the chick's flight to the cow's final run. The chick flies until it is
 * near the pig, hops onto it, and then the cow gets control and an AutoRunCow. m_stage records how
 * far this has come, and the handlers check it, since starts, pauses and revives can arrive in
 * each phase. A harmful contact ends the flight: OnFailMission sets the save points and restarts
 * the level, and a revive brings back the chick or, once it has landed, the cow. m_trigger blocks
 * contacts while the chick is locked or has already failed.
 */
#include "level/modes/flappy_chick_player.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/modes/auto_run_cow.h"
#include "level/modes/auto_step.h"
#include "level/modes/rider_lock.h"
#include "objects/gate/object_home.h"
#include "objects/water/object_water.h"

namespace grove {
namespace {

using namespace GameConstant;

constexpr float LANDING_DISTANCE = 5;
constexpr Vec2 CHICK_ON_PIG{0, 1.2f};
constexpr Vec2 PIG_ON_COW{0, 2};
constexpr float LANDING_HOP = 2;
constexpr float FALL_SECONDS = 3;

/// The room that the chick needs ahead of it to set off, from its own x and the height on trial.
constexpr Rect FREE_BAND{{-0.25f, -0.5f}, {2.75f, 0.5f}};
// The limit keeps the search from running forever where no height is free.
constexpr int HEIGHTS_TRIED = 200;

bool IsHarmless(const std::string& tag) {
    return tag.empty() || tag == "Untagged" || tag == TAG_PLAYER || tag == TAG_GROUND || tag == TAG_COIN ||
           tag == TAG_SPRINGS;
}

}  // namespace

GROVE_COMPONENT(FlappyChickPlayer);

void FlappyChickPlayer::OnCreate() {
    m_player = Get<Player>();
    m_skeletonChick = m_player->Skeleton();
    m_target = Player::Find(PlayerType::Pig);
    m_cow = Player::Find(PlayerType::Cow);
    m_borderLayer = LayerMask::Of({"ground"});
    SceneTree::Top().ForEach<ObjectWater>([this](ObjectWater& water) { m_waters.emplace_back(water); });

    m_direction = DirectionTo(*this, *m_target);
    Face(*this, m_direction);
    // The flappy settings must be in MainModel before the chick is created. MapConfig passes them
    // on in its own OnCreate.
    const FlappyChickInfo& info = MainModel::flappyChickInfo.value();
    m_player->controller().SetSpeed(info.defaultSpeed);
    // The speed gained with each step: a default of 5 and a multiplier of 1.5 give 2.5.
    m_ratio = info.defaultSpeed * (info.multiplierRatio - 1);
    m_player->RemoveUIControl();
    IgnoreLayer2D(false);
    m_player->controller().EnableCollider2D(true);
    // Where the heroes come back is decided here, not by the ground that they last touched.
    for (const PlayerType hero : HEROES) GameController::UpdateLockSavePoint(hero, true);
    Listen();
}

void FlappyChickPlayer::Listen() {
    using Hub = FlappyChickController;
    GameController::startAutoMoveEvent.Add(this, &FlappyChickPlayer::OnAutoMove);
    GameController::reviveModeEvent.Add(this, &FlappyChickPlayer::OnReviveFlappyChick);
    Hub::initUIModeEvent.Add(this, &FlappyChickPlayer::OnInitFlappyChick);
    Hub::startModeEvent.Add(this, &FlappyChickPlayer::OnStartFlappyChick);
    Hub::stopModeEvent.Add(this, &FlappyChickPlayer::OnStopFlappyChick);
    Hub::resumeModeEvent.Add(this, &FlappyChickPlayer::OnResumeFlappyChick);
    Hub::finishModeEvent.Add(this, &FlappyChickPlayer::OnFinishFlappyChick);
    Hub::updateSpeedModeEvent.Add(this, &FlappyChickPlayer::OnUpdateSpeedFlappyChick);
    Hub::onGhostImmortalEvent.Add(this, &FlappyChickPlayer::OnBoosterImmortal);
    Hub::onIgnoreGhostImmortalEvent.Add(this, &FlappyChickPlayer::OnLayerMaskGhostImmortal);
    Hub::updateCompleteHomeEvent.Add(this, &FlappyChickPlayer::OnUpdateModePlay);
    Hub::updateMaxVelocityChickEvent.Add(this, &FlappyChickPlayer::OnUpdateVelocityPlayer);
}

// These outlive the scene, and would have the next level's heroes crawl or fall through things.
void FlappyChickPlayer::OnDestroy() {
    IgnoreCollisionLayer(false);
    IgnoreLayer2D(false);
    FlappyChickController::slowMotion = false;
}

void FlappyChickPlayer::OnDisplayUI() {
    const float facing = DirectionTo(*m_target, *this);
    for (Player* hero : {m_target.Get(), m_cow.Get()}) {
        hero->controller().FreezeX();
        hero->Idle(false);
        Face(*hero, facing);
    }
}

void FlappyChickPlayer::OnInitFlappyChick() {
    m_player->controller().FreezeX();
    GetNode().SetPosition(GetFlapPosition());
    m_player->Flap();
}

Vec2 FlappyChickPlayer::GetFlapPosition() const {
    const Vec2 at = Position();
    const auto reach = [&](Vec2 direction) {
        const auto hit = Physics::CastRay(at + direction, direction, Physics::UNLIMITED, m_borderLayer);
        // Without a border in that direction the height counts as 0.
        return hit ? hit->point.y : 0;
    };
    const float top = reach({0, 1});
    const float bottom = reach({0, -1});
    const float middle = (top + bottom) / 2;
    // A pillar kills even a chick that is immune.
    const LayerMask obstacles = LayerMask::Of({"ground", "physic-special"});

    float height = middle;
    for (int tried = 0; tried < HEIGHTS_TRIED; ++tried) {
        const Vec2 centre{at.x, height};
        // At x 10 and height 2 the box covers x 9.75 to 12.75 and y 1.5 to 2.5. If it is free, the
        // chick is placed one unit below the tested height, at y 1.
        if (Physics::OverlapBox({FREE_BAND.min + centre, FREE_BAND.max + centre}, obstacles).IsEmpty()) {
            return {at.x, height - 1};
        }
        height = Random::Range(bottom, top);
    }
    // No free height was found, so the chick takes the middle, whatever is there.
    return {at.x, middle - 1};
}

void FlappyChickPlayer::OnStartFlappyChick() {
    if (m_stage == Stage::HandOver) return;
    // In the cow's run the stage must stay as it is, or a restart would send the chick flying
    // again.
    if (m_stage != Stage::CowRun) {
        m_stage = Stage::Flight;
        m_player->Flap();
    }
    m_player->controller().EnableCollider2D(true);
    IgnoreLayer2D(false);
    // A ghost may outlast a pause.
    if (m_boosterImmortal) IgnoreCollisionLayer(true);
    UnlockFlappyChick();
    GameController::StartAutoModeAdventure(true);
    if (m_revival) m_immunity = StartRoutine(CountDownImmortalChick());
}

void FlappyChickPlayer::OnStopFlappyChick() {
    LockFlappyChick();
    GameController::StartAutoModeAdventure(false);
    // What is left goes on with the flight, rather than run out during the countdown or begin anew.
    if (m_immunity) m_immuneLeft = std::max(0.f, m_immuneLeft - static_cast<float>(Time::Now() - m_immuneSince));
    m_immunity.Stop();
}

void FlappyChickPlayer::OnResumeFlappyChick() {
    // The pause panel closes at any moment; only a flight or a run that was under way goes on.
    if (m_stage == Stage::Placed || m_stage == Stage::HandOver || m_player->dead) return;
    if (m_stage == Stage::Flight) m_player->Flap();
    GameController::StartAutoModeAdventure(true);
    Log::Debug("[DEBUG] - OnResumeFlappyChick");
    if (!m_revival) return;
    StartRoutine(ImmortalChickEffect(true));
    // Its save point is a little above the cow's back.
    m_target->controller().UnFreezeX();
}

void FlappyChickPlayer::LockFlappyChick() {
    m_player->Lock();
    m_player->controller().FreezeX();
    // OnContact ignores touches while this is set, so a chick that is held still can't fail.
    m_trigger = true;
}

void FlappyChickPlayer::UnlockFlappyChick() {
    m_player->UnLock();
    m_player->controller().UnFreezeX();
    m_trigger = false;
}

void FlappyChickPlayer::OnUpdate() {
    FlappyChickController::UpdateSpeedInfo();
    if (!m_ready) return;
    if (!m_player->dead && m_target->Position().x - Position().x < LANDING_DISTANCE) {
        // The finish is reported before the hop, because JumpToTarget sets HandOver and
        // OnFinishFlappyChick does nothing in that stage.
        FlappyChickController::FinishModeFlappyChick(true);
        return JumpToTarget();
    }
    GameController::UpdateProgressModeAdventure(0);
    StepToward(m_direction);
    // Grows only on updates that get this far, so time spent while m_ready is off doesn't raise
    // the speed.
    m_time += Time::Delta();
}

void FlappyChickPlayer::OnUpdateSpeedFlappyChick() {
    const FlappyChickInfo& info = MainModel::flappyChickInfo.value();
    // After 25 seconds with a step every 10 there are 2 full steps, so a default of 5 and a gain
    // of 2.5 give 10. An interval of 0 or less means no steps, which also avoids dividing by zero.
    const float steps = info.timeUpdateSpeed > 0 ? std::floor(m_time / info.timeUpdateSpeed) : 0;
    m_player->controller().UpdateMaxSpeed(info.defaultSpeed + steps * m_ratio);
}

void FlappyChickPlayer::OnUpdateVelocityPlayer(float speed) {
    m_player->controller().SetSpeed(speed);
}

void FlappyChickPlayer::OnUpdateModePlay() {
    GameController::UpdateModePlay(ModePlay::FlappyChick);
}

void FlappyChickPlayer::OnContact(const Collider& other) {
    if (!m_ready || m_revival || m_boosterImmortal || m_trigger || IsHarmless(other.Tag())) return;
    // Set before the failure is reported, so that further contacts can't report it again.
    m_trigger = true;
    FlappyChickController::FinishModeFlappyChick(false);
}

void FlappyChickPlayer::OnFinishFlappyChick(bool complete) {
    if (m_player->dead || m_stage == Stage::HandOver) return;
    // However the flight ends: no flap will come to end it.
    if (FlappyChickController::slowMotion) FlappyChickController::SlowMotion(false);
    m_player->Lock();
    m_ready = false;
    GameController::StartAutoModeAdventure(false);
    if (complete) {
        m_player->controller().FreezeX();
    } else {
        OnFailMission();
    }
}

void FlappyChickPlayer::OnFailMission() {
    m_trigger = true;
    ShowGhostImmortal(false);
    m_player->AirDeadPlayer();
    m_player->controller().ReleaseMove();
    m_player->controller().EnableCollider2D(false);
    IgnoreLayer2D(true);
    // Read now, before the fall moves the chick, so it comes back at the x where it failed.
    GameController::SavePoint(GetFlapPosition(), PlayerType::Chick);
    GameController::SavePoint(MainModel::savePointCow + PIG_ON_COW, PlayerType::Pig);
    // Comes before IDelayRevive starts, or it would stop the restart as well.
    StopAllRoutines();
    // Clears the fill in case a stopped routine has left the skeleton tinted.
    m_skeletonChick->SetFill({}, 0);
    StartRoutine(IDelayRevive());
}

Routine FlappyChickPlayer::IDelayRevive() {
    co_await Seconds(FALL_SECONDS);
    GameController::RestartLevel();
}

void FlappyChickPlayer::OnReviveFlappyChick() {
    m_revival = true;
    // Each revive grants the full time again, whatever was left of the last one.
    m_immuneLeft = MainModel::timeImmortal();
    // Once the chick has landed the flight never starts again, so it is the cow who tries once more.
    const PlayerType hero = m_stage == Stage::CowRun ? PlayerType::Cow : PlayerType::Chick;
    InputController::instance->SwitchPlayer(hero);
    MainModel::playerRevive = hero;
    if (m_stage == Stage::CowRun) IgnoreLayer2D(false);
}

void FlappyChickPlayer::JumpToTarget() {
    // From here on starts, resumes and finishes are ignored until the cow runs, so none of them
    // can disturb the hop.
    m_stage = Stage::HandOver;
    const auto landed = [this] {
        Face(*this, -m_direction);
        m_player->Idle(false);
        Tweens::After(this, 1, [this] { ContinueEatCoin(); });
    };
    HopTo(*m_player, m_target->Position() + CHICK_ON_PIG, LANDING_HOP).OnComplete({this, landed});
}

void FlappyChickPlayer::ContinueEatCoin() {
    InputController::instance->SwitchPlayer(PlayerType::Cow);
    InputController::instance->Resume();
    InputActions::switchAction.Raise(PlayerType::Cow);
    // AutoRunCow listens to the same event and answers the starts and stops from now on, in place
    // of the chick.
    GameController::startAutoMoveEvent.Remove(this);
    LockPlayers();
    StartRoutine(IEWaitAddAutoRunCow());
}

void FlappyChickPlayer::LockPlayers() {
    RiderLock::Show(*m_target, true);
    RiderLock::Show(*m_cow, true);
    // The direction now leads to the home instead of the pig, and may differ from that of the
    // flight. The level needs an ObjectHome for this.
    m_direction = DirectionTo(*this, *Scenes::Find<ObjectHome>());
    for (Player* hero : {m_player.Get(), m_target.Get(), m_cow.Get()}) {
        hero->controller().UnFreezeX();
        Face(*hero, m_direction);
    }
}

Routine FlappyChickPlayer::IEWaitAddAutoRunCow() {
    m_cow->SwampMove();
    m_cow->Idle(false);
    co_await Seconds(1);
    m_stage = Stage::CowRun;
    m_cow->GetNode().Add<AutoRunCow>();
    // AutoRunCow stands still until this is set, and clears it again when it is destroyed.
    MainModel::fakeMode = true;
}

}  // namespace grove
