/*
 * Cuts a convex polygon in place, one straight line at a time. KeepInside makes four such cuts
 * with Keep, and each is measured in the Vec2 of Vertex that the caller names, so a cut can follow
 * positions or the place on the sprite.
 */
#include "engine/render/polygon.h"

namespace grove {

ConvexPolygon::ConvexPolygon(std::span<const Vertex> corners) : m_count(std::min(corners.size(), CAPACITY)) {
    std::copy_n(corners.begin(), m_count, m_corners.begin());
}

void ConvexPolygon::Keep(Vec2 Vertex::*space, Vec2 normal, float distance) {
    const auto depth = [&](const Vertex& vertex) { return Dot(vertex.*space, normal) - distance; };
    if (std::ranges::all_of(Corners(), [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

    const ConvexPolygon whole = *this;
    m_count = 0;
    // An edge adds at most two corners, its start and a crossing, so the walk goes on only while
    // two more fit.
    for (std::size_t i = 0; i < whole.m_count && m_count + 2 <= CAPACITY; ++i) {
        const Vertex& from = whole.m_corners[i];
        const Vertex& to = whole.m_corners[(i + 1) % whole.m_count];
        if (depth(from) >= 0) m_corners[m_count++] = from;
        if (depth(from) * depth(to) < 0) {
            // Depths of 3 and -1 give 3 / (3 + 1) = 0.75 of the way. The signs differ here, so the
            // divisor is never 0.
            const float t = depth(from) / (depth(from) - depth(to));
            m_corners[m_count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                    Lerp(from.color, to.color, t)};
        }
    }
}

void ConvexPolygon::KeepInside(Vec2 Vertex::*space, const Rect& rect) {
    Keep(space, {1, 0}, rect.min.x);
    Keep(space, {-1, 0}, -rect.max.x);
    Keep(space, {0, 1}, rect.min.y);
    Keep(space, {0, -1}, -rect.max.y);
}

Rect ConvexPolygon::Bounds(Vec2 Vertex::*space) const {
    Rect bounds{m_corners[0].*space, m_corners[0].*space};
    for (std::size_t i = 1; i < m_count; ++i) bounds = bounds.Including(m_corners[i].*space);
    return bounds;
}

}  // namespace grove
