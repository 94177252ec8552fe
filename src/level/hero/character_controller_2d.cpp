/*
 * Moves a hero by setting the velocity of its body and reports what happens through events.
 * Physics steps probe below the feet to learn whether the hero stands, and a take-off clears that
 * answer until a later probe. Walking probes ahead first, since what stands in the way decides the
 * speed. Friction follows the same states: `m_friction0` while moving or taking off, `m_friction1`
 * at rest.
 */
#include "level/hero/character_controller_2d.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_model.h"
#include "engine/physics/physics.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/hero/footing.h"
#include "level/hero/player.h"
#include "level/input_actions.h"
#include "objects/carriers/object_box.h"
#include "objects/water/object_pure_water.h"
#include "objects/zones/object_springs.h"

namespace grove {
namespace {

using namespace GameConstant;

constexpr float PROBE_AHEAD = 0.1f;
// A hero whose feet are up to this far above a foothold still counts as grounded.
constexpr float PROBE_BELOW = 0.2f;
constexpr float FLYING_HEIGHT = 1.5f;
/// The upward speed that keeps the chick in touch with a roof that it slides along.
constexpr float ROOF_PRESS = 0.3f;
constexpr float SLOW_MOTION_SPEED = 0.2f;
constexpr float PUSHING_SPEED = 0.5f;
constexpr float STANDSTILL = 0.001f;
constexpr float JUMP_RISE = 0.1f;
constexpr float FALLING_SPEED = -0.1f;
constexpr float JUMP_LOCK_SECONDS = 0.2f;
/// By hero. With the heroes' masses each comes out as the pushing speed itself.
constexpr std::array<float, 3> BOX_PUSH_FACTORS{20000, 4000, 400};

/// Vertical speeds are compared in whole ten-thousandths; this is one unit a second.
constexpr float RISING = 10000;
// Rounds down: 1.00005 units a second gives 10000, still equal to `RISING`, while the slightest
// fall gives -1.
float RiseOf(const Body& body) {
    return std::floor(body.Velocity().y * RISING);
}

// Stands for "nothing met". It must outlive the calls, because the ground check keeps a pointer to
// it.
const std::string NO_TAG;

/// The weight class of a hero's body or of a box.
std::optional<PlayerType> WeightOf(const Node& node) {
    if (const auto* hero = node.tag == TAG_PLAYER ? node.Get<Player>() : nullptr) return hero->playerType;
    if (const auto* box = node.tag == TAG_OBJECT_BOX ? node.Get<ObjectBox>() : nullptr) return box->playerType;
    return std::nullopt;
}

/// A box that drops is left to drop: pushed on, it would be pressed against the far side of a pit and hang there.
bool IsFalling(const Node& node) {
    const auto* box = node.tag == TAG_OBJECT_BOX ? node.Get<ObjectBox>() : nullptr;
    return box && box->IsFalling();
}

}  // namespace

GROVE_COMPONENT(CharacterController2D);

void CharacterController2D::Describe(Fields& fields) {
    fields.Add("m_maxVelocity", m_maxVelocity);
    fields.Add("m_maxForceVelocityY", m_maxForceVelocityY);
    fields.Require("m_groundLayer", m_groundLayer);
    fields.Require("m_botCollider", m_botCollider);
    fields.Require("m_midCollider", m_midCollider);
    fields.Require("m_rigidbody2D", m_rigidbody2D);
    fields.Add("m_friction0", m_friction0);
    fields.Add("m_friction1", m_friction1);
}

void CharacterController2D::OnCreate() {
    UnLock();
    InputActions::releaseMove.Add(this, &CharacterController2D::OnReleaseMove);
    InputActions::switchAction.Add(this, &CharacterController2D::OnSwitch);
    GameController::updateLockSavePointEvent.Add(this, &CharacterController2D::OnUpdateLockSavePoint);
    GameController::stopPlayerEvent.Add(this, &CharacterController2D::Stop);
    if (const auto* player = Get<Player>()) m_playerType = player->playerType;
    m_baseMass = m_rigidbody2D->Mass();
    m_basegravityScale = m_rigidbody2D->GravityScale();
}

void CharacterController2D::OnPhysicsStep() {
    if (m_stop) return;
    const float rise = RiseOf(*m_rigidbody2D);
    // A hero who lands on a slope while running up it rises at once, and could never jump again until the top.
    if (!m_jumping && (rise <= RISING || (!m_isGrounded && IsSupported(*m_rigidbody2D)))) CheckGrounded();
    if (!m_isGrounded) {
        // Just after a take-off the floor is still within reach of the probe, so `m_jumping` holds
        // the ground check back until the hero has left that height by more than 0.1 or has lost
        // its upward speed.
        if (rise < RISING || std::abs(Position().y - m_lastJumpY) > JUMP_RISE) m_jumping = false;
        if (m_rigidbody2D->Velocity().y < FALLING_SPEED && !MainModel::IsFlappyChick()) fallEvent.Raise();
    }
    // Clearing `m_isFly` makes the drop event come once per flight, when the chick is near the
    // ground and no flap is held.
    if (MainModel::IsFlappyChick() && m_playerType == PlayerType::Chick && m_isFly && !m_isDragFlap &&
        Physics::CastRay(Position(), {0, -1}, FLYING_HEIGHT, LayerMask::Of({"ground"}))) {
        m_isFly = false;
        dropEvent.Raise();
    }
}

void CharacterController2D::CheckGrounded() {
    m_isGrounded = false;
    // Ends as the tag of the last collider looked at, foothold or not, so the event can carry a
    // tag together with false.
    const std::string* tag = &NO_TAG;
    const Rect feet = m_botCollider->Bounds();
    for (const Physics::Hit& hit : Physics::CastBox(feet, {0, -1}, PROBE_BELOW, m_groundLayer)) {
        tag = &hit.collider->Tag();
        if (!IsFoothold(hit, feet)) continue;
        m_isGrounded = true;
        if (!m_keepMove) m_rigidbody2D->SetFriction(m_friction1);
        // Ground alone becomes a place to revive at; a box or a pool underfoot does not.
        if (*tag == TAG_GROUND && !m_lockSavePoint) GameController::SavePoint(hit.point, m_playerType);
        break;
    }
    if (m_isGrounded && m_active) GameController::UpdateTargetYCamera(Position().y);
    groundEvent.Raise(m_isGrounded, *tag);
}

// With feet from height 2 to 3, a hit below 2.4 bears the hero whatever its normal, while a higher
// one needs a normal that points up by more than 0.3.
bool CharacterController2D::IsFoothold(const Physics::Hit& hit, const Rect& feet) const {
    const std::string& tag = hit.collider->Tag();
    if (IsOwn(*hit.collider)) return false;
    if (tag == TAG_SPRINGS && (m_playerType == PlayerType::Chick || !hit.collider->Get<ObjectSprings>())) return false;
    if (const auto* pool = tag == TAG_WATER ? hit.collider->Get<ObjectPureWater>() : nullptr) {
        return pool->Bears(m_playerType, feet.min.y);
    }
    // While rising at one unit a second or more, the hero is passing through the platform from
    // below and does not stand on it.
    if (IsOneWay(*hit.collider) && RiseOf(*m_rigidbody2D) >= RISING) return false;
    // What presses into the side of the feet is a wall.
    return hit.normal.y > 0.3f || hit.point.y < Lerp(feet.min.y, feet.max.y, 0.4f);
}

bool CharacterController2D::IsOwn(const Collider& collider) const {
    return &collider.GetNode() == &GetNode() || collider.GetNode().Parent() == &GetNode();
}

// `move` is the signed direction. Without `force` the velocity stays as it is, but friction,
// constraints and events still change as for a walk.
void CharacterController2D::Move(int move, bool force) {
    Body& body = *m_rigidbody2D;
    body.SetFriction(m_friction0);
    UnFreezeX();
    m_keepMove = true;
    swapDirectionEvent.Raise(move);

    const auto [blocker, speed] = ProbeAhead(move);
    if (force) {
        Vec2 velocity{speed * static_cast<float>(move), body.Velocity().y};
        if (blocker && blocker->tag == TAG_OBJECT_BOX) {
            const float factor = BOX_PUSH_FACTORS[static_cast<size_t>(m_playerType)];
            const Vec2 push = GameExtension::ConvertForceToVelocity({velocity.x * factor, velocity.y}, body.Mass());
            velocity = {push.x, velocity.y + push.y};
        }
        body.SetVelocity(velocity);
    }
    moveEvent.Raise(move, blocker ? blocker->tag : NO_TAG, GetNode());
}

// With a top speed of 4 and no slow motion, a clear way gives 4, a hero or box that can be pushed
// gives 2, and one that is falling or too heavy gives 0.
CharacterController2D::Obstacle CharacterController2D::ProbeAhead(int move) const {
    Obstacle obstacle{nullptr, m_maxVelocity * (FlappyChickController::slowMotion ? SLOW_MOTION_SPEED : 1)};
    const Vec2 ahead{static_cast<float>(move), 0};
    for (const Physics::Hit& hit : Physics::CastBox(m_midCollider->Bounds(), ahead, PROBE_AHEAD, m_groundLayer)) {
        if (IsOwn(*hit.collider)) continue;
        const Node& node = hit.collider->GetNode();
        if (const auto weight = WeightOf(node)) {
            obstacle = {&node, *weight >= m_playerType && !IsFalling(node) ? m_maxVelocity * PUSHING_SPEED : 0};
        } else if (node.tag == TAG_GROUND || node.tag == TAG_WALL || node.tag == TAG_OBJECT_PUSH) {
            // Named for the move event only. The speed stays, and the collision itself holds the
            // hero back.
            obstacle.blocker = &node;
        }
        // Later hits overwrite the result, so the search must end here or a pushable box further
        // on would undo the standstill.
        if (obstacle.speed < STANDSTILL) break;
    }
    return obstacle;
}

void CharacterController2D::Jump() {
    if (!CanJump()) return;
    m_jumping = true;
    TakeOff();
    jumpEvent.Raise();
    // Lifts any freeze of the body 0.2 seconds after take-off.
    StartRoutine(ILockJump());
}

Routine CharacterController2D::ILockJump() {
    co_await Seconds(JUMP_LOCK_SECONDS);
    UnFreezeX();
}

// Unlike a jump it does not ask `CanJump`, so it works again and again in mid-air.
void CharacterController2D::Flap() {
    m_isFly = true;
    m_isDragFlap = true;
    TakeOff();
    // Must follow the take-off, which sets the full upward speed that this one caps.
    DuckUnderRoof();
    flapEvent.Raise();
    if (FlappyChickController::slowMotion) FlappyChickController::SlowMotion(false);
}

// Pressed upward against a roof that comes down ahead, it would stop dead, or even be driven back.
void CharacterController2D::DuckUnderRoof() {
    Vec2 velocity = m_rigidbody2D->Velocity();
    for (const Collision& touch : m_rigidbody2D->Contacts()) {
        const float into = velocity.x * touch.normal.x;
        // Skips floors and walls, which also keeps the division below away from zero, and roofs
        // that do not close in on the chick.
        if (touch.normal.y > -0.5f || into >= 0) continue;
        // At 3 to the right under a roof with normal (-0.6, -0.8), `into` is -1.8. Sliding along
        // the roof takes 3 * -0.6 / 0.8 = -2.25, and the press makes it -1.95. With several
        // contacts the lowest cap wins.
        velocity.y = std::min(velocity.y, ROOF_PRESS - into / touch.normal.y);
    }
    m_rigidbody2D->SetVelocity(velocity);
}

void CharacterController2D::TakeOff() {
    m_rigidbody2D->SetFriction(m_friction0);
    m_isGrounded = false;
    m_lastJumpY = Position().y;
    // Replaces the vertical speed instead of adding to it, so a take-off during a fall is as
    // strong as one from rest.
    m_rigidbody2D->SetVelocity({m_rigidbody2D->Velocity().x, m_maxForceVelocityY});
}

void CharacterController2D::ReleaseMove() {
    // Keeps the stop event from being raised again for a hero who is not walking.
    if (!m_keepMove) return;
    m_rigidbody2D->SetFriction(m_friction1);
    Halt();
}

void CharacterController2D::Halt() {
    stopMoveEvent.Raise();
    m_keepMove = false;
    // The vertical speed is kept, so letting go in mid-air does not interrupt a jump or a fall.
    m_rigidbody2D->SetVelocity({0, m_rigidbody2D->Velocity().y});
}

// At a finish the hero merely loses its sideways speed and may still land. Otherwise it leaves the
// simulation, and its physics steps do nothing, until `Resume`.
void CharacterController2D::Stop(bool isFinish) {
    Body& body = *m_rigidbody2D;
    body.SetVelocity({0, isFinish ? body.Velocity().y : 0});
    if (isFinish) return;
    m_stop = true;
    body.SetSimulated(false);
    body.SetAngularVelocity(0);
    EnableOwnColliders(false);
}

// Speeds were zeroed by the stop, so the hero goes on from rest.
void CharacterController2D::Resume() {
    m_stop = false;
    m_rigidbody2D->SetSimulated(true);
    EnableOwnColliders(true);
}

// Reaches the colliders on the hero's own node, not those on its children.
void CharacterController2D::EnableOwnColliders(bool enable) {
    for (Component& component : GetNode().Components()) {
        if (dynamic_cast<Collider*>(&component)) component.SetEnabled(enable);
    }
}

void CharacterController2D::EnableCollider2D(bool enable) {
    m_midCollider->SetEnabled(enable);
    m_botCollider->SetEnabled(enable);
}

void CharacterController2D::AddSpringForce(Vec2 force) {
    Body& body = *m_rigidbody2D;
    body.SetVelocity({body.Velocity().x, GameExtension::ConvertForceToVelocity(force, body.Mass()).y});
    // No ground check runs on the way up, so a held jump button would cut the throw short.
    m_isGrounded = false;
    jumpEvent.Raise();
}

// Sets both axes outright: what the hero was doing before is lost, and two calls in a row do not
// add up.
void CharacterController2D::AddForce(Vec2 force) {
    m_rigidbody2D->SetVelocity(GameExtension::ConvertForceToVelocity(force, m_rigidbody2D->Mass()));
}

void CharacterController2D::FreezeX() {
    StartRoutine(DelayFreeX());
}

Routine CharacterController2D::DelayFreeX() {
    // The freeze comes two frames late, and `UnFreezeX` does not cancel one that is still pending.
    co_await Frames(2);
    // Holds the vertical axis and the rotation too, not just X.
    m_rigidbody2D->SetConstraints(FREEZE_ALL);
}

void CharacterController2D::UnFreezeX() {
    // Replaces the whole set of constraints: both axes come free, while the hero still cannot tip
    // over.
    m_rigidbody2D->SetConstraints(FREEZE_ROTATION);
}

}  // namespace grove
