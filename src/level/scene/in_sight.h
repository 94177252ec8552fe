#pragma once

#include "engine/scene/listed.h"

namespace grove {

/// Marks what the player must see to work a level, such as a lever, a plate or a star, so that the camera can keep it
/// out from under the HUD.
class InSight final : public Listed<InSight> {};

}  // namespace grove
