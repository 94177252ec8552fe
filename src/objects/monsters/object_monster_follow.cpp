/*
 * Pushes the body toward heroes seen level with its centre, and repeats the damage while one stays
 * in its trigger. The first hurt comes on entry; after that m_timer spaces the others.
 */
#include "objects/monsters/object_monster_follow.h"

#include "engine/physics/physics.h"
#include "objects/common/hero_contact.h"

namespace grove {

namespace {

constexpr float ROLLING_SPEED = 0.5f;

}  // namespace

GROVE_COMPONENT(ObjectMonsterFollow);

void ObjectMonsterFollow::Describe(Fields& fields) {
    DescribeDamage(fields);
    fields.Add("m_playerLayer", m_playerLayer);
    fields.Require("m_collider", m_collider);
    fields.Require("m_rigidbody2D", m_rigidbody2D);
    fields.Add("m_force", m_force);
    fields.Add("m_timeWaitToHit", m_timeWaitToHit);
    fields.Require("m_skeletal", m_skeletal);
}

void ObjectMonsterFollow::OnPhysicsStep() {
    const Vec2 centre = m_collider->Bounds().Centre();
    // Both sides are tested, so heroes to the left and right cancel each other's push.
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}}) {
        if (!Physics::CastRay(centre, side, Physics::UNLIMITED, m_playerLayer)) continue;
        m_rigidbody2D->AddForce(side * static_cast<float>(m_force));
    }
    const std::string_view clip = std::abs(m_rigidbody2D->Velocity().x) > ROLLING_SPEED ? "roll" : "idle";
    // Playing the clip in every step would keep restarting it.
    if (m_skeletal->Current().Name() != clip) m_skeletal->Play(clip, true);
}

void ObjectMonsterFollow::OnTriggerStay(Collider& other) {
    Player* hero = HeroOf(other);
    // A running wait blocks a new one; once it has ended, the next stay starts another.
    if (hero && !m_timer) m_timer = StartRoutine(WaitToHit(hero));
}

void ObjectMonsterFollow::OnTriggerExit(Collider& other) {
    if (HeroOf(other)) m_timer.Stop();
}

Routine ObjectMonsterFollow::WaitToHit(Ref<Player> hero) {
    co_await Seconds(m_timeWaitToHit);
    // The hero may have gone during the wait.
    if (hero) Hurt(*hero, m_healthReduce);
}

}  // namespace grove
