/*
 * Runs a patrol and a Shooter side by side; each override must call FlyingMonster too, or the
 * route would go unchecked or never start.
 */
#include "objects/monsters/object_monster_fly3.h"

namespace grove {

GROVE_COMPONENT(ObjectMonsterFly3);
GROVE_COMPONENT(ObjectMonsterFly3Child);

void ObjectMonsterFly3::Describe(Fields& fields) {
    FlyingMonster::Describe(fields);
    DescribeDeath(fields);
    m_shooter.Describe(fields);
}

void ObjectMonsterFly3::OnBuild() {
    FlyingMonster::OnBuild();
    m_shooter.Check();
}

void ObjectMonsterFly3::OnStart() {
    FlyingMonster::OnStart();
    m_shooter.Start(*this, *m_skeletal);
}

}  // namespace grove
