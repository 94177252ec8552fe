#pragma once

#include <span>

#include "engine/base/math.h"

namespace grove {

class Collider;

/// Two solid colliders that touch, as one of them sees it. At an exit it holds the last step in which they did.
struct Collision {
    Collider& own;
    Collider& other;
    Vec2 normal;                   ///< From `other` toward `own`: up for something that stands on `other`.
    std::span<const Vec2> points;  ///< In the world; at least one. Good until the next physics step.
};

}  // namespace grove
