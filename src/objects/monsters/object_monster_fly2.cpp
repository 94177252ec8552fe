/*
 * Registers the component; its behaviour is all inherited from FlyingMonster.
 */
#include "objects/monsters/object_monster_fly2.h"

namespace grove {

GROVE_COMPONENT(ObjectMonsterFly2);

}  // namespace grove
