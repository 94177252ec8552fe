/*
 * Flies a bullet by the clock. Init fixes the start, heading and reach, OnUpdate places it from
 * the time since then, and a collision or the end of its reach finishes it. Once m_dead is set by
 * Burst, movement and hits are ignored while the burst clip plays out.
 */
#include "objects/monsters/object_monster_fire_bullet.h"

#include "core/game_constant.h"
#include "engine/physics/physics.h"
#include "objects/common/hero_contact.h"
#include "objects/monsters/monster.h"

namespace grove {

namespace {

using namespace GameConstant;

/// Past the level's border, so that its tail is out of sight too.
constexpr float OVERSHOOT = 2;
constexpr float REACH_WITHOUT_BORDER = 200;

// Counts the last hit as the farthest border: one at 30 gives a reach of 32.
float ReachFrom(Vec2 start, Vec2 direction) {
    const Physics::Hits borders = Physics::CastRayAll(start, direction, Physics::UNLIMITED, LayerMask::Of({"border"}));
    return borders.IsEmpty() ? REACH_WITHOUT_BORDER : borders[borders.Size() - 1].distance + OVERSHOOT;
}

}  // namespace

GROVE_COMPONENT(ObjectMonsterFireBullet);

void ObjectMonsterFireBullet::Describe(Fields& fields) {
    fields.Require("m_shootPoint", m_shootPoint);
    fields.Require("m_skeletal", m_skeletal);
}

// Burst uses the collider without a check.
void ObjectMonsterFireBullet::OnBuild() {
    RefuseIf(!Get<Collider>(), "a bullet needs a collider");
}

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed, BulletDirection direction) {
    m_dead = false;
    m_startTime = Time::Now();
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    m_direction = direction;
    m_startPos = m_shootPoint->Position();
    m_scale = m_shootPoint->Parent()->LocalScale();
    // Heading reads m_direction and m_scale, so both must be set by now. The ray gets a unit
    // vector because the scale may not be 1.
    m_reach = ReachFrom(m_startPos, Heading().Normalized());
    GetNode().SetPosition(m_startPos);
    // The art faces left, so a heading of (-1, 0) gives angle 0 and leaves it unturned.
    m_skeletal->GetNode().SetAngle((-Heading()).Angle());
}

// The shooter's scale sets both side and pace: x of 1 flies left, -1 flies right, and 2 flies left
// twice as fast.
Vec2 ObjectMonsterFireBullet::Heading() const {
    return m_direction == BulletDirection::Horizontal ? Vec2{-m_scale.x, 0} : Vec2{0, -m_scale.y};
}

void ObjectMonsterFireBullet::OnEnable() {
    m_skeletal->Play("bullet", true);
    PlayMonsterSound(AUDIO_OBJECT_ENEMI_SHOOT, Position());
}

void ObjectMonsterFireBullet::OnUpdate() {
    if (m_dead) return;
    // Measured from the start rather than added up, so frame times cannot change the path: speed
    // 10 at scale 1 is 5 units out after 0.5 s.
    const Vec2 flown = Heading() * (static_cast<float>(Time::Now() - m_startTime) * m_bulletSpeed);
    GetNode().SetPosition(m_startPos + flown);
    if (flown.Length() > m_reach) GetNode().Destroy();
}

void ObjectMonsterFireBullet::OnCollisionEnter(const Collision& collision) {
    if (m_dead) return;
    const std::string& tag = collision.other.Tag();
    if (const Player* hero = HeroOf(collision)) {
        Burst();
        Hurt(*hero, m_damage);
    } else if (tag == TAG_GROUND || tag == TAG_WALL || tag == TAG_OBJECT_BOX) {
        Burst();
    }
}

void ObjectMonsterFireBullet::Burst() {
    PlayMonsterSound(AUDIO_OBJECT_BULLET, Position());
    m_dead = true;
    m_skeletal->Play("fx_enemi").OnComplete(this, [this] { GetNode().Destroy(); });
    Get<Collider>()->SetEnabled(false);
    // A running hero has just kicked it, and the burst would sail off.
    if (auto* body = Get<Body>()) body->SetSimulated(false);
}

}  // namespace grove
