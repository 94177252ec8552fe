#pragma once

#include "engine/scene/component.h"

namespace grove {

class Line;
class ObjectWater;

/// Red thaws water, blue freezes it, and green leaves it alone.
enum class LaserType { Red, Blue, Green };
GROVE_ENUM(LaserType, Red, Blue, Green)

/// Shoots a beam along its up direction. Mirrors turn it, and everything else on its layers stops it.
class ObjectLaserProjecter final : public Component {
public:
    static constexpr float MAX_DISTANCE = 1000;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Trace();
    void Strike(const Collider& target);
    void TellWater(ObjectWater& water, bool reached);

    Color m_color{0, 0, 0, 0};
    float m_size = 0.1f;  ///< The beam's width.
    LayerMask m_layer;
    Ref<Line> m_lineRenderer;  ///< Lines under its node, such as a glow, get the same points.
    Ref<Node> m_spark;         ///< Kept at the beam's end.
    LaserType m_type = LaserType::Red;

    std::vector<Vec2> m_points;
    std::vector<Ref<Line>> m_lines;
    Ref<ObjectWater> m_water;  ///< What the beam ended on when it was last traced.
};

}  // namespace grove
