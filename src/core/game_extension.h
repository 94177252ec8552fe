#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

#include <string_view>
#include <utility>
#include <vector>

namespace grove {
class Rig;
}

namespace grove::GameExtension {

/// The running clip goes on in the new skin. A hero's skins are named by their numbers.
void SetSkin(Rig& rig, std::string_view skinName);
void SetSkin(Rig& rig, int skin);

/// Both ends are excluded.
constexpr bool Is01(float value) {
    return value > 0 && value < 1;
}

/// Strictly inside the main camera's picture. The world is flat, so nothing can stand in the way.
bool PointInCameraView(Vec2 point);

/// The velocity that `force` gives to `mass` in one physics step.
constexpr Vec2 ConvertForceToVelocity(Vec2 force, float mass) {
    return force / mass * Time::STEP;
}

template <class T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
    return list;
}

/// A generator seeded with the local time.
RandomStream ClockSeededStream();

/// Deliberately not uniform, and the lucky reward panel relies on that: the last entry never stays last, and two
/// entries always come out reversed.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    RandomStream random = ClockSeededStream();
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) Swap(list, i, random.Range(0, i - 1));
    return list;
}

}  // namespace grove::GameExtension
