#pragma once

#include <algorithm>

#include "core/game_constant.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

/// What the heroes and the wolf ask of the ground.
namespace grove {

/// Something bears it, even though it rises: it runs up a slope.
inline bool IsSupported(const Body& body) {
    return std::ranges::any_of(body.Contacts(), [](const Collision& touch) { return touch.normal.y > 0.5f; });
}

/// No foothold for one who is on the way up.
inline bool IsOneWay(const Collider& ground) {
    using namespace GameConstant;
    return ground.Tag() == TAG_CLOUD || ground.Tag() == TAG_ELEVATOR || ground.Tag() == TAG_PRESS;
}

}  // namespace grove
