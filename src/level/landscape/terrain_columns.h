#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace grove {

/// A closed line with the terrain on its left: counter-clockwise around land, clockwise around a hole.
using Outline = std::vector<Vec2>;

/// There must be a corner.
Rect BoundsOf(const std::vector<Outline>& outlines);

/// An area cut into upright four-sided columns, which is how terrain is filled and measured.
class TerrainColumns {
public:
    /// Each pair is for the left and the right side.
    struct Column {
        std::array<float, 2> x;
        std::array<float, 2> bottom;
        std::array<float, 2> top;
        /// The top, but lowered so that it never steps or climbs steeply from one column to the next. The layers of
        /// earth lie at fixed depths below it.
        std::array<float, 2> surface;
    };

    /// Columns are cut at every corner, and wherever else they would be wider than `widest`.
    TerrainColumns(const std::vector<Outline>& outlines, float widest);

    /// Left to right; each slice holds its columns from the lowest up.
    const std::vector<std::vector<Column>>& Slices() const { return m_slices; }
    /// Empty outside the area.
    std::span<const Column> SliceAt(float x) const;
    /// Null outside the area.
    const Column* At(Vec2 point) const;

private:
    /// Carries the surface from each slice to the one on its `side`.
    void SpreadSurface(int side);

    std::vector<float> m_cuts;
    std::vector<std::vector<Column>> m_slices;
};

}  // namespace grove
