/*
 * Keeps one depth for each grid column and lays every new picture below the deepest column it
 * spans. Gaps covered that way are not used again.
 */
#include "engine/assets/skyline.h"

#include <algorithm>

namespace grove {

std::optional<PixelRect> Skyline::Add(int width, int height, int deepest) {
    const int columns = RoundUp(width) / GRID;
    std::optional<PixelRect> best;
    for (int column = 0; column + columns <= std::ssize(m_depths); ++column) {
        // With equal depths, starting one column further left is never lower, so this start cannot
        // win.
        if (column > 0 && m_depths[column] == m_depths[column - 1]) continue;
        const int top = *std::max_element(&m_depths[column], &m_depths[column] + columns);
        if (!best || top < best->y) best = PixelRect{column * GRID, top, columns * GRID, RoundUp(height)};
    }
    // The best place is the highest, so if it ends too deep no other fits, and the depths stay
    // unchanged.
    if (!best || best->y + best->height > deepest) return std::nullopt;
    std::fill_n(&m_depths[best->x / GRID], columns, best->y + best->height);
    return best;
}

int Skyline::Width() const {
    const auto used = std::find_if(m_depths.rbegin(), m_depths.rend(), [](int depth) { return depth > 0; });
    // The distance from the end counts columns up to the last used one: depths 8, 8, 0, 0 give 2 *
    // 4 = 8 pixels.
    return static_cast<int>(m_depths.rend() - used) * GRID;
}

int Skyline::Height() const {
    return std::ranges::max(m_depths);
}

}  // namespace grove
