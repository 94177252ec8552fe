#pragma once

#include <vector>

#include "engine/base/math.h"

namespace grove::pack {

using Outline = std::vector<Vec2>;

/// A polygon of either winding.
struct Shape {
    Outline corners;
    bool cuts = false;  ///< It takes away from the shapes before it.
};

/// The borders of the area that the shapes cover together. Each has that area on its left, so holes run clockwise,
/// and none has a corner in a straight line.
std::vector<Outline> MergeShapes(const std::vector<Shape>& shapes);

}  // namespace grove::pack
