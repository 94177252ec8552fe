/*
 * Steers the wolf through the chase. OnUpdate decides whether it runs or waits, while
 * OnPhysicsStep refreshes the ground check and the speed that Run uses. Move runs, then probes
 * ahead for something to jump or a pig to bite; a touch reported to OnContact ends in the same
 * Catch. Both loops do nothing until m_start is set, and the result of each ground check comes
 * back through groundEvent as m_bodyState, which helps to choose the clip.
 */
#include "objects/wolf/object_wolf.h"

#include "core/main_model.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "level/game_controller.h"
#include "level/hero/footing.h"
#include "level/pig_run_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float PROBE = 0.2f;
constexpr float RISING_SPEED = 1;
/// Nearer to its prey than these it eases off, stops jumping, and bites.
constexpr float EASING_DISTANCE = 8;
constexpr float JUMPING_DISTANCE = 3;
constexpr float BITING_DISTANCE = 1.75f;
constexpr float EASED_SPEED = 0.8f;

}  // namespace

GROVE_COMPONENT(ObjectWolf);

void ObjectWolf::Describe(Fields& fields) {
    fields.Add("m_targetPlayer", m_targetPlayer);
    fields.Add("m_maxVelocity", m_maxVelocity);
    fields.Add("m_maxForceVelocityY", m_maxForceVelocityY);
    fields.Add("m_groundLayer", m_groundLayer);
    fields.Require("m_midCollider", m_midCollider);
    fields.Require("m_botCollider", m_botCollider);
    fields.Add("m_friction0", m_friction0);
    fields.Add("m_friction1", m_friction1);
    fields.Require("m_skeletal", m_skeletal);
    fields.Require("m_rigidbody2D", m_rigidbody2D);
}

void ObjectWolf::Verify() {
    m_skeletal->RequireClips({ANIMATION_IDLE, ANIMATION_BEGIN, ANIMATION_RUN, ANIMATION_JUMP_UP, ANIMATION_JUMP_DOWN});
}

void ObjectWolf::OnCreate() {
    m_velocity = m_maxVelocity;
    Enter(AnimState::Idle, ANIMATION_IDLE, true);
    m_skeletal->completed.Add(this, &ObjectWolf::OnAnimComplete);
    // The countdown after a revive begins while it is still on its way off the screen.
    GameController::startAutoMoveEvent.Add(this, [this](bool start) { m_start = start || m_routineMove; });
    PigRunController::wolfFailMissionEvent.Add(this, &ObjectWolf::OnFailMission);
    PigRunController::wolfContinueMissionEvent.Add(this, &ObjectWolf::OnContinueMission);
    PigRunController::wolfCompleteMissionEvent.Add(this, [this] {
        // The run-in stops first, since it could otherwise set the wolf moving again after Halt.
        m_routineRunIn.Stop();
        Halt();
        Howl();
    });
    groundEvent.Add(this, [this](bool grounded) { m_bodyState = grounded ? BodyState::Ground : BodyState::Air; });
}

// Not at creation, when a prey that comes later in the map is not there yet.
void ObjectWolf::OnStart() {
    const Player* prey = Player::Find(m_targetPlayer);
    // OnUpdate and OnPhysicsStep use m_player unchecked, so without a prey the component must not
    // run.
    if (!prey) return SetEnabled(false);
    m_player = prey->GetNode();
    m_course = Position().x > m_player->Position().x ? -1 : 1;
    Turn(m_course);
    m_distanceBase = DistanceToPrey();
}

void ObjectWolf::OnUpdate() {
    // While the game is paused a step would only undo the lock.
    if (!m_start || Time::Delta() == 0) return;
    if (m_finish) return Move();

    // Positive once the wolf has passed its prey: at 12, heading right with the prey at 10, it is
    // 2, and so it is at 8 heading left.
    if ((Position().x - m_player->Position().x) * m_direction > 0) {
        // The exchange lets the halt, the lock and the idle clip happen on the first frame of a
        // wait alone.
        if (std::exchange(m_wolfState, WolfState::Wait) == WolfState::Wait) return;
        Log::Debug("[DEBUG] - Wait Move!!!");
        Halt();
        Lock();
        return Enter(AnimState::Idle, ANIMATION_IDLE, true);
    }
    if (m_wolfState == WolfState::Wait) {
        m_wolfState = WolfState::Run;
        Unlock();
        // With the prey in front again, the wolf still stands for TIME_DELAY before it gives
        // chase.
        m_timeWait = Time::Now() + TIME_DELAY;
    }
    if (Time::Now() >= m_timeWait) Move();
}

void ObjectWolf::OnPhysicsStep() {
    if (!m_start) return;
    // Running up a slope it rises too, and could not jump at the top.
    if (m_rigidbody2D->Velocity().y <= RISING_SPEED || (!m_isGrounded && IsSupported(*m_rigidbody2D))) {
        CheckGrounded();
    }
    // At a top speed of 20 this gives 16 within 8 units of the prey. Run picks it up at its next
    // call.
    m_velocity = m_maxVelocity * (DistanceToPrey() < EASING_DISTANCE ? EASED_SPEED : 1);
}

void ObjectWolf::CheckGrounded() {
    m_isGrounded = false;
    const bool rising = m_rigidbody2D->Velocity().y >= RISING_SPEED;
    for (const Physics::Hit& hit : Physics::CastBox(m_botCollider->Bounds(), {0, -1}, PROBE, m_groundLayer)) {
        // While it rises at RISING_SPEED or more, a one-way platform is something it is passing
        // through, not ground.
        if (IsOwn(*hit.collider) || (rising && IsOneWay(*hit.collider))) continue;
        m_isGrounded = true;
        // Once it has begun to run, landing must not bring back the standing friction, which would
        // brake it.
        if (!m_keepMove) m_rigidbody2D->SetFriction(m_friction1);
    }
    groundEvent.Raise(m_isGrounded);
}

void ObjectWolf::Run() {
    m_rigidbody2D->SetFriction(m_friction0);
    Unlock();
    m_keepMove = true;
    // The vertical speed is kept, or running would cancel jumps and falls.
    m_rigidbody2D->SetVelocity({m_velocity * m_direction, m_rigidbody2D->Velocity().y});
    if (m_animState != AnimState::Move && m_bodyState != BodyState::Air) Enter(AnimState::Move, ANIMATION_RUN, true);
}

void ObjectWolf::Move() {
    Run();
    const float distance = DistanceToPrey();
    for (const Physics::Hit& hit : Physics::CastBox(m_midCollider->Bounds(), {m_direction, 0}, PROBE, m_groundLayer)) {
        if (IsOwn(*hit.collider)) continue;
        if (!IsHeroPart(*hit.collider)) {
            // Close to the prey it does not jump, unless m_continue is set. The loop goes on, so a
            // hero among the later hits is still found.
            if (distance >= JUMPING_DISTANCE || m_continue) Jump();
            continue;
        }
        if (m_continue) return;
        const Player* hero = HeroOf(*hit.collider);
        if (!hero) continue;
        // The distance is the one to the prey, not to the hero that was hit.
        if (distance >= BITING_DISTANCE) return;
        if (hero->playerType == PlayerType::Pig) return Catch();
    }
}

void ObjectWolf::Jump() {
    if (!m_isGrounded) return;
    m_rigidbody2D->SetVelocity({m_rigidbody2D->Velocity().x, m_maxForceVelocityY});
    // The state turns to Air at once, without waiting for a ground check; otherwise the next Run
    // would replace the jump clip with the running one.
    if (std::exchange(m_bodyState, BodyState::Air) != BodyState::Air) Enter(AnimState::Jump, ANIMATION_JUMP_UP, false);
}

void ObjectWolf::OnContact(const Collider& other) {
    // The order matters: a touch by something other than a hero must not use up m_trigger, which
    // lets one catch through.
    if (!IsHeroPart(other) || std::exchange(m_trigger, true)) return;
    Catch();
}

void ObjectWolf::Catch() {
    GameController::StartAutoModeAdventure(false);
    Halt();
    for (const PlayerType type : {PlayerType::Pig, PlayerType::Chick}) {
        // A hero who is missing or already dead is passed over.
        if (Player* hero = Player::Find(type); hero && !hero->dead) hero->DeadPlayer();
    }
    MainModel::playerRevive = PlayerType::Pig;
    GameController::FinishModeAdventure(false);
}

void ObjectWolf::Enter(AnimState state, const char* clip, bool loop) {
    m_animState = state;
    m_skeletal->Play(clip, loop);
}

void ObjectWolf::Turn(float direction) {
    m_direction = direction;
    // The art faces left at scale 1, so heading right, with direction 1, mirrors it with -1.
    GetNode().SetLocalScale({-direction, 1});
}

void ObjectWolf::Halt() {
    m_rigidbody2D->SetVelocity({});
    m_rigidbody2D->SetFriction(m_friction1);
}

}  // namespace grove
