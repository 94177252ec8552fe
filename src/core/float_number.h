#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace grove::FloatNumber {

/// `epsilon` is relative to the values' size, or absolute when one of them is zero.
inline bool NearlyEqual(float a, float b, float epsilon) {
    if (a == b) return true;
    const float difference = std::abs(a - b);
    if (a == 0 || b == 0) return difference < epsilon;
    return difference / std::min(std::abs(a) + std::abs(b), std::numeric_limits<float>::max()) < epsilon;
}

}  // namespace grove::FloatNumber
