/*
 * Sorts a frame's convex polygons into triangle batches and drops the ones that nearer opaque
 * polygons cover. Begin resets the frame, Add places each polygon and records its vertex range as
 * a Shape, and End uses those ranges to close the gaps. Opaque polygons move the current depth
 * nearer as they come, and the others take the depth of their moment, so they lie over earlier
 * opaque shapes and under later ones. The batches are ready to draw only after End.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace grove {
namespace {

constexpr float DEPTH_STEP = 1.f / 32768;  ///< Over -1 to 1, one level of a 16-bit buffer.

// Four corners become the triangles 0 1 2 and 0 2 3. Cover reads the corners back out of this
// order, so the two must change together.
void AddFan(Batch& batch, std::span<const ScreenVertex> polygon, float depth) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const std::size_t corner : {std::size_t{0}, i - 1, i})
            batch.vertices.emplace_back(polygon[corner]).depth = depth;
    }
}

int Cell(float pixel, float screen, int cells) {
    const float cell = pixel / screen * static_cast<float>(cells);
    // Limited while still a float, because casting a float beyond int's range is undefined. Pixel
    // 640 of 1280 over 128 cells gives 64; anything off screen falls into an edge cell.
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
    m_shapes.clear();
    // Rounded up so that a partial cell at the edge counts: 1080 pixels make 68 rows.
    m_hiddenColumns = static_cast<int>(std::ceil(screenSize.x / HIDDEN_CELL));
    m_hiddenRows = static_cast<int>(std::ceil(screenSize.y / HIDDEN_CELL));
}

void DrawList::Add(Shading shading, std::span<const ScreenVertex> polygon) {
    if (polygon.size() < 3) return;
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const ScreenVertex& vertex : polygon) bounds = bounds.Including(vertex.position);
    const auto count = static_cast<std::uint32_t>(3 * (polygon.size() - 2));

    const auto opaque = [](const ScreenVertex& vertex) { return vertex.color[3] == 255; };
    // Each opaque shape uses up two depth levels, which leaves room for 32767 of them. Later ones
    // go on to the ordinary batches, where drawing order alone puts them on top.
    if (shading == Shading::Solid && m_depth > 3 * DEPTH_STEP - 1 && std::ranges::all_of(polygon, opaque)) {
        m_shapes.push_back({OPAQUE, false, static_cast<std::uint32_t>(m_opaque.vertices.size()), count, bounds});
        // The first opaque shape lies at 1 - 1/32768 and whatever blends over it at 1 - 2/32768,
        // so the two never share a level.
        AddFan(m_opaque, polygon, m_depth - DEPTH_STEP);
        m_depth -= 2 * DEPTH_STEP;
        return;
    }

    const int left = Cell(bounds.min.x, m_screenSize.x, COLUMNS);
    const int right = Cell(bounds.max.x, m_screenSize.x, COLUMNS);
    const int bottom = Cell(bounds.min.y, m_screenSize.y, ROWS);
    const int top = Cell(bounds.max.y, m_screenSize.y, ROWS);

    // The polygon may join the highest batch found under it, but none before that, or it would be
    // drawn beneath something it should cover. Within a batch, vertices keep the order of adding.
    std::uint16_t earliest = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            earliest = std::max(earliest, m_topBatch[row * COLUMNS + column]);
        }
    }
    const std::uint16_t index = BatchFor(shading, earliest);
    // The index is never below the values it replaces, so a cell's entry only rises during a
    // frame.
    for (int row = bottom; row <= top; ++row) std::fill_n(&m_topBatch[row * COLUMNS + left], right - left + 1, index);

    m_shapes.push_back({index, false, static_cast<std::uint32_t>(m_batches[index].vertices.size()), count, bounds});
    AddFan(m_batches[index], polygon, m_depth);
}

void DrawList::End() {
    LeaveOutHidden();
    // Puts the last added, nearest triangles first, and turns round the corner order of each
    // triangle too. The shapes' vertex ranges no longer hold afterwards, so this has to follow
    // LeaveOutHidden.
    std::ranges::reverse(m_opaque.vertices);
}

int DrawList::DrawCalls() const {
    // Leaving out hidden shapes can empty a batch, which then costs no call.
    const auto drawn = [](const Batch& batch) { return !batch.vertices.empty(); };
    return static_cast<int>(std::ranges::count_if(Batches(), drawn)) + drawn(m_opaque);
}

void DrawList::LeaveOutHidden() {
    m_covered.assign(static_cast<std::size_t>(m_hiddenColumns) * m_hiddenRows, 0);
    bool anyHidden = false;
    for (Shape& shape : std::views::reverse(m_shapes)) {
        const auto [left, right, bottom, top] = HiddenCellsOf(shape.bounds);
        // Holds until one cell that the shape touches proves uncovered.
        shape.hidden = true;
        for (int row = bottom; row <= top && shape.hidden; ++row) {
            for (int column = left; column <= right && shape.hidden; ++column) {
                shape.hidden = m_covered[row * m_hiddenColumns + column] != 0;
            }
        }
        anyHidden |= shape.hidden;
        // A hidden shape has nothing to add, as its cells are all marked already.
        if (!shape.hidden && shape.batch == OPAQUE) Cover(shape);
    }
    if (!anyHidden) return;

    // Each batch closes up over its left-out shapes, which keeps the order of the rest.
    m_kept.assign(m_used + 1, 0);
    for (const Shape& shape : m_shapes) {
        std::uint32_t& kept = m_kept[shape.batch == OPAQUE ? m_used : shape.batch];
        if (shape.hidden) continue;
        std::vector<ScreenVertex>& vertices = BatchOf(shape).vertices;
        // Shapes of one batch come by rising `first`, and `kept` never passes it, so copying down
        // overwrites nothing still needed. With three quads of 6 vertices and the second hidden,
        // the third moves from 12 to 6.
        if (kept != shape.first) std::copy_n(&vertices[shape.first], shape.count, &vertices[kept]);
        kept += shape.count;
    }
    for (std::size_t index = 0; index < m_used; ++index) m_batches[index].vertices.resize(m_kept[index]);
    m_opaque.vertices.resize(m_kept[m_used]);
}

DrawList::CellRange DrawList::HiddenCellsOf(const Rect& bounds) const {
    // A bound at exactly 32 also counts cell 2. That can only keep a shape that might have gone,
    // never drop a visible one.
    const auto column = [&](float x) { return std::clamp(static_cast<int>(x) / HIDDEN_CELL, 0, m_hiddenColumns - 1); };
    const auto row = [&](float y) { return std::clamp(static_cast<int>(y) / HIDDEN_CELL, 0, m_hiddenRows - 1); };
    return {column(bounds.min.x), column(bounds.max.x), row(bounds.min.y), row(bounds.max.y)};
}

void DrawList::Cover(const Shape& shape) {
    // The polygon's corners, out of the fan of triangles that it became.
    const std::vector<ScreenVertex>& vertices = m_opaque.vertices;
    // A polygon with more corners is judged by its first 16. They span a part of the convex whole,
    // so cells may be missed but not wrongly marked.
    std::array<Vec2, 16> corners;
    std::size_t count = 0;
    corners[count++] = vertices[shape.first].position;
    corners[count++] = vertices[shape.first + 1].position;
    // After the first two vertices, only the last one of each triangle brings a new corner.
    for (std::uint32_t i = 2; i < shape.count && count < corners.size(); i += 3) {
        corners[count++] = vertices[shape.first + i].position;
    }
    float twiceArea = 0;
    for (std::size_t i = 0; i < count; ++i) twiceArea += Cross(corners[i], corners[(i + 1) % count]);
    // A sliver under half a square pixel covers no cell, and its winding would be unreliable.
    if (std::abs(twiceArea) < 1) return;
    const float winding = twiceArea > 0 ? 1.f : -1.f;
    // Strictly inside, so that every pixel centre of a cell whose corners pass is drawn by this polygon.
    const auto inside = [&](Vec2 point) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            if (winding * Cross(corners[(i + 1) % count] - from, point - from) <= 0) return false;
        }
        return true;
    };
    const auto [left, right, bottom, top] = HiddenCellsOf(shape.bounds);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const auto cell = m_covered.begin() + row * m_hiddenColumns + column;
            // Without this, the assignment below could clear a cell that a nearer polygon has
            // marked.
            if (*cell) continue;
            const Vec2 low{static_cast<float>(column * HIDDEN_CELL), static_cast<float>(row * HIDDEN_CELL)};
            const Vec2 high = low + Vec2{HIDDEN_CELL, HIDDEN_CELL};
            *cell = inside(low) && inside(high) && inside({low.x, high.y}) && inside({high.x, low.y});
        }
    }
}

std::uint16_t DrawList::BatchFor(Shading shading, std::uint16_t earliest) {
    for (std::size_t index = earliest; index < m_used; ++index) {
        if (m_batches[index].shading == shading) return static_cast<std::uint16_t>(index);
    }
    // Slots past m_used survive from earlier frames with their vertex memory, so the list grows
    // only when a frame needs more batches than any before it.
    if (m_used == m_batches.size()) m_batches.emplace_back();
    m_batches[m_used].shading = shading;
    m_batches[m_used].vertices.clear();
    return static_cast<std::uint16_t>(m_used++);
}

}  // namespace grove
