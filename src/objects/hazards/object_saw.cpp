#include "objects/hazards/object_saw.h"

#include "objects/common/hero_contact.h"

namespace grove {

namespace {

constexpr float PIG_FLING_FORCE = 30000;

}  // namespace

GROVE_COMPONENT(ObjectSaw);
GROVE_COMPONENT(ObjectSawChild);

void ObjectSaw::Describe(Fields& fields) {
    DescribeRoute(fields);
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Require("m_saw", m_saw);
}

void ObjectSawChild::OnTriggerEnter(Collider& other) {
    const Player* hero = HurtHeroOf(other, m_object->GetDamage());
    if (!hero || hero->playerType != PlayerType::Pig) return;
    // A hero's node is at its soles, which would aim every fling into the ground.
    const Vec2 away = other.Bounds().Centre() - Position();
    hero->controller().AddForce(away.Normalized() * PIG_FLING_FORCE);
}

}  // namespace grove
