#pragma once

#include "engine/base/math.h"
#include "engine/time/time.h"

namespace grove {

/// This frame's step of a glide that covers `share` of the remaining way in each sixtieth of a second.
inline Vec2 Glide(Vec2 from, Vec2 to, float share) {
    return Lerp(from, to, 1 - std::pow(1 - share, Time::Delta() * 60));
}

}  // namespace grove
