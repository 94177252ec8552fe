/*
 * Walks by setting its velocity in each physics step, turning when a short ray to either side
 * meets a wall. A hero's bump first throws the hero up and then kills the monster.
 */
#include "objects/monsters/object_monster_move_flat.h"

#include "core/game_extension.h"
#include "engine/physics/physics.h"
#include "objects/common/hero_contact.h"

namespace grove {

namespace {

/// It turns this far from a wall.
constexpr float WALL_GAP = 0.5f;

}  // namespace

GROVE_COMPONENT(ObjectMonsterMoveFlat);
GROVE_COMPONENT(ObjectMonsterMoveFlatChild);

void ObjectMonsterMoveFlat::Describe(Fields& fields) {
    DescribeDamage(fields);
    DescribeDeath(fields);
    fields.Add("m_forceTopMagnitude", m_forceTopMagnitude);
    fields.Add("m_speed", m_speed);
    fields.Add("m_wallLayer", m_wallLayer);
    fields.Require("m_rigidbody", m_rigidbody);
    fields.Require("m_collider", m_collider);
}

void ObjectMonsterMoveFlat::OnPhysicsStep() {
    if (IsDead()) return;
    const Rect bounds = m_collider->Bounds();
    // Measured from the centre: a box 2 wide looks 1.5 out, which is 0.5 past its side.
    const float reach = bounds.Size().x / 2 + WALL_GAP;
    if (Physics::CastRay(bounds.Centre(), {-1, 0}, reach, m_wallLayer)) m_direction = 1;
    // With walls close on both sides this second test wins, and it heads left.
    if (Physics::CastRay(bounds.Centre(), {1, 0}, reach, m_wallLayer)) m_direction = -1;
    m_rigidbody->SetVelocity({m_speed * static_cast<float>(m_direction), 0});
}

void ObjectMonsterMoveFlat::OnCollisionEnter(const Collision& collision) {
    // Further contacts after death must not bounce the hero again.
    if (IsDead() || !IsHeroPart(collision.other)) return;
    if (Body* hero = collision.other.GetBody()) {
        const Vec2 bounce{0, static_cast<float>(m_forceTopMagnitude)};
        hero->SetVelocity(GameExtension::ConvertForceToVelocity(bounce, hero->Mass()));
    }
    Die();
}

}  // namespace grove
