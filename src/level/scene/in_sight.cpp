#include "level/scene/in_sight.h"

namespace grove {

GROVE_COMPONENT(InSight);

}  // namespace grove
