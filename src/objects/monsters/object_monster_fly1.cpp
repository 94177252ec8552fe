/*
 * Adds the fields of Monster's death to those of a flyer.
 */
#include "objects/monsters/object_monster_fly1.h"

namespace grove {

GROVE_COMPONENT(ObjectMonsterFly1);
GROVE_COMPONENT(ObjectMonsterFly1Child);

void ObjectMonsterFly1::Describe(Fields& fields) {
    FlyingMonster::Describe(fields);
    DescribeDeath(fields);
}

}  // namespace grove
