#pragma once

#include "engine/scene/component.h"

namespace grove {

enum class MovingPlatformType {
    PingPong,  ///< Back and forth.
    Elevator,  ///< One way at a time, when told.
    Loop,      ///< Round a closed circuit.
};
GROVE_ENUM(MovingPlatformType, PingPong, Elevator, Loop);

/// What the platforms that travel through a list of nodes share.
class NodePlatform : public Component {
public:
    void Describe(Fields& fields) override;

    /// The nodes, fixed in the world from where the platform stood when it was created.
    const std::vector<Vec2>& worldNode() const { return m_worldNode; }

    float speed = 1;
    MovingPlatformType platformType = MovingPlatformType::PingPong;
    std::vector<Vec2> localNodes{Vec2{}};
    std::vector<float> waitTimes{0};

protected:
    void OnBuild() override;
    void OnCreate() override;

    std::vector<Vec2> m_worldNode;
};

}  // namespace grove
