#pragma once

#include "engine/base/math.h"

namespace grove::playtest {

/// The running level from border to border. Throws `Failure` when there is none.
Rect MapArea();

}  // namespace grove::playtest
