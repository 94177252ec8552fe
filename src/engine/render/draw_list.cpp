#include "engine/render/draw_list.h"

namespace grove {
namespace {

constexpr float DEPTH_STEP = 1.f / 32768;  ///< Over -1 to 1, one level of a 16-bit buffer.

void AddFan(Batch& batch, std::span<const ScreenVertex> polygon, float depth) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const std::size_t corner : {std::size_t{0}, i - 1, i})
            batch.vertices.emplace_back(polygon[corner]).depth = depth;
    }
}

int Cell(float pixel, float screen, int cells) {
    const float cell = pixel / screen * static_cast<float>(cells);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, Color background) {
    m_screenSize = screenSize;
    m_background = background;
    m_used = 0;
    m_opaque.vertices.clear();
    m_depth = 1;
    m_topBatch.fill(0);
}

void DrawList::Add(Shading shading, std::span<const ScreenVertex> polygon) {
    if (polygon.size() < 3) return;
    const auto opaque = [](const ScreenVertex& vertex) { return vertex.color[3] == 255; };
    if (shading == Shading::Solid && m_depth > 3 * DEPTH_STEP - 1 && std::ranges::all_of(polygon, opaque)) {
        AddFan(m_opaque, polygon, m_depth - DEPTH_STEP);
        m_depth -= 2 * DEPTH_STEP;
        return;
    }

    Rect bounds{polygon[0].position, polygon[0].position};
    for (const ScreenVertex& vertex : polygon) bounds = bounds.Including(vertex.position);

    const int left = Cell(bounds.min.x, m_screenSize.x, COLUMNS);
    const int right = Cell(bounds.max.x, m_screenSize.x, COLUMNS);
    const int bottom = Cell(bounds.min.y, m_screenSize.y, ROWS);
    const int top = Cell(bounds.max.y, m_screenSize.y, ROWS);

    std::uint16_t earliest = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            earliest = std::max(earliest, m_topBatch[row * COLUMNS + column]);
        }
    }
    const std::uint16_t index = BatchFor(shading, earliest);
    for (int row = bottom; row <= top; ++row) std::fill_n(&m_topBatch[row * COLUMNS + left], right - left + 1, index);

    AddFan(m_batches[index], polygon, m_depth);
}

void DrawList::End() {
    std::ranges::reverse(m_opaque.vertices);
}

std::uint16_t DrawList::BatchFor(Shading shading, std::uint16_t earliest) {
    for (std::size_t index = earliest; index < m_used; ++index) {
        if (m_batches[index].shading == shading) return static_cast<std::uint16_t>(index);
    }
    if (m_used == m_batches.size()) m_batches.emplace_back();
    m_batches[m_used].shading = shading;
    m_batches[m_used].vertices.clear();
    return static_cast<std::uint16_t>(m_used++);
}

}  // namespace grove
