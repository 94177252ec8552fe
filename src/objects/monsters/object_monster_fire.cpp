/*
 * Joins Monster's death to a Shooter, which brings its own fields and checks and is started with
 * this monster's rig.
 */
#include "objects/monsters/object_monster_fire.h"

namespace grove {

GROVE_COMPONENT(ObjectMonsterFire);
GROVE_COMPONENT(ObjectMonsterFireChild);

void ObjectMonsterFire::Describe(Fields& fields) {
    fields.Add("m_healthReducee", m_healthReduce);
    DescribeDeath(fields);
    m_shooter.Describe(fields);
}

void ObjectMonsterFire::Verify() {
    m_skeletal->RequireClips({"dead"});
    m_shooter.Verify(*m_skeletal);
}

}  // namespace grove
