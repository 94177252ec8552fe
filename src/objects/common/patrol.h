#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace grove {

/// For a component that sends something to and fro along a path, at an even speed and for ever.
class Patrol {
public:
    const std::vector<Vec2>& GetPath() const { return m_path; }
    /// Has no effect on a patrol that has started.
    void UpdatePath(Vec2 point, size_t index) { m_path.at(index) = point; }

protected:
    ~Patrol() = default;

    void DescribePatrol(Fields& fields);
    /// Throws `ContentError` for values that cannot work.
    void CheckPatrol() const;
    /// Without a path `traveller` stays where it is. The tween's target is `traveller`.
    void StartPatrol(Node& traveller) const;

private:
    std::vector<Vec2> m_path;  ///< In the world.
    float m_moveTime = 4;      ///< Seconds for one way.
};

}  // namespace grove
