#pragma once

#include "core/enums.h"
#include "engine/base/math.h"

namespace grove::playtest {

/// "cow", "pig" or "chick", as scripts and states name them.
const char* NameOfHero(PlayerType hero);

/// The running level from border to border. Throws `Failure` when there is none.
Rect MapArea();

}  // namespace grove::playtest
