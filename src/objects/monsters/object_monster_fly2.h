#pragma once

#include "objects/monsters/flying_monster.h"

namespace grove {

/// The wasp: a flyer that cannot be killed.
class ObjectMonsterFly2 final : public FlyingMonster {};

}  // namespace grove
