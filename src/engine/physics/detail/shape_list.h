#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace grove::Physics::detail {

/// Receives the shapes of a collider and puts them through a transform.
class ShapeList {
public:
    explicit ShapeList(const Transform& placement) : m_placement(placement) {}
    virtual ~ShapeList() = default;

    /// Corners past the eighth are left out.
    void AddPolygon(std::span<const Vec2> corners) {
        std::array<Vec2, 8> placed;
        const size_t count = std::min(corners.size(), placed.size());
        for (size_t i = 0; i < count; ++i) placed[i] = m_placement.Point(corners[i]);
        TakePolygon(std::span(placed).first(count));
    }
    /// Under an uneven scale it stays round and takes the larger one.
    void AddCircle(Vec2 centre, float radius) {
        const float scale = std::max(m_placement.xAxis.Length(), m_placement.yAxis.Length());
        TakeCircle(m_placement.Point(centre), radius * scale);
    }
    void AddLoops(const std::vector<std::vector<Vec2>>& loops) { TakeLoops(loops); }

protected:
    const Transform& Placement() const { return m_placement; }

private:
    virtual void TakePolygon(std::span<const Vec2> corners) = 0;
    virtual void TakeCircle(Vec2 centre, float radius) = 0;
    /// These alone come as they were given.
    virtual void TakeLoops(const std::vector<std::vector<Vec2>>& loops) = 0;

    Transform m_placement;
};

}  // namespace grove::Physics::detail
