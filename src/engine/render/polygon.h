#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace grove {

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< Across the sprite, from (0, 0) at its lower left to (1, 1).
    Color color;
};

/// A small convex polygon that can be cut. Clips, masks and repeating art are all made by cutting, on the
/// processor, so none of them costs a draw call.
class ConvexPolygon {
public:
    static constexpr std::size_t CAPACITY = 16;

    ConvexPolygon() = default;
    explicit ConvexPolygon(std::span<const Vertex> corners);

    /// Keeps the part where `Dot(vertex.*space, normal) >= distance`.
    void Keep(Vec2 Vertex::*space, Vec2 normal, float distance);
    void KeepInside(Vec2 Vertex::*space, const Rect& rect);
    Rect Bounds(Vec2 Vertex::*space) const;

    bool Empty() const { return m_count < 3; }
    std::span<Vertex> Corners() { return {m_corners.data(), m_count}; }

private:
    std::array<Vertex, CAPACITY> m_corners;
    std::size_t m_count = 0;
};

}  // namespace grove
