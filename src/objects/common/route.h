#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace grove {

/// For a component that sends something along a path at an even speed.
class Route {
public:
    const std::vector<Vec2>& GetPath() const { return m_path; }
    /// Has no effect on a journey that has begun.
    void UpdatePath(Vec2 point, size_t index) { m_path.at(index) = point; }

protected:
    ~Route() = default;

    void DescribeRoute(Fields& fields);
    /// Throws `ContentError` for values that cannot work.
    void CheckRoute() const;
    /// To and fro for ever, by a tween whose target is `traveller`. Without a path it stays where it is.
    void StartPatrol(Node& traveller) const;

    std::vector<Vec2> m_path;  ///< In the world.
    float m_moveTime = 4;      ///< Seconds for one way.
};

}  // namespace grove
