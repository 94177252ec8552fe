/*
 * Hurts on touch and counts the touches that did so toward its own death.
 */
#include "objects/monsters/object_monster_static.h"

namespace grove {

GROVE_COMPONENT(ObjectMonsterStatic);

void ObjectMonsterStatic::Describe(Fields& fields) {
    DescribeDamage(fields);
    fields.Add("m_ballHitTimes", m_ballHitTimes);
    fields.Require("m_effectDead", m_effectDead);
}

void ObjectMonsterStatic::OnTriggerEnter(Collider& other) {
    // A negative m_ballHitTimes means it never dies; 3 means the third touch kills it.
    if (Touch(other) && m_ballHitTimes >= 0 && ++m_count >= m_ballHitTimes) Die();
}

}  // namespace grove
