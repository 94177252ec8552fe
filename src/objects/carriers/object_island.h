#pragma once

#include "engine/scene/component.h"
#include "objects/common/route.h"

namespace grove {

class Line;

/// A piece of land that shuttles along a path and back for ever.
class ObjectIsland final : public Component, public Route {
public:
    void Describe(Fields& fields) override;

    void UpdatePath(Vec2 point, size_t index);
    /// Puts the markers and the line on the path.
    void UpdatePath();

private:
    void OnBuild() override;
    void OnStart() override;

    float m_timeWait = 1;  ///< Before each way.
    Ref<Node> m_body;
    Ref<Node> m_startPoint;
    Ref<Node> m_endPoint;
    Ref<Line> m_line;
};

/// A trigger on the island's turf, which hangs the heroes that stand there under the island.
class ObjectIslandFloor final : public Component {
private:
    void OnBuild() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace grove
