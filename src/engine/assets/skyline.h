#pragma once

#include <optional>
#include <vector>

#include "engine/assets/bitmap.h"

namespace grove {

/// Finds room for pictures on a sheet that is filled from the top. Each goes where it lies highest. In pixels.
class Skyline {
public:
    /// Places and sizes are rounded up to multiples of this, so that halving a sheet twice never mixes two pictures.
    static constexpr int GRID = 4;
    static constexpr int RoundUp(int pixels) { return (pixels + GRID - 1) / GRID * GRID; }

    explicit Skyline(int width) : m_depths(width / GRID) {}

    /// Nothing when there is no room above `deepest`.
    std::optional<PixelRect> Add(int width, int height, int deepest);

    /// Of the part that is in use.
    int Width() const;
    int Height() const;

private:
    std::vector<int> m_depths;  ///< How far down each column of the grid is taken.
};

}  // namespace grove
