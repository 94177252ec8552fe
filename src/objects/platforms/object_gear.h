#pragma once

#include "engine/physics/body.h"

namespace grove {

/// A wheel that turns at a steady rate, and takes what stands on it round.
class ObjectGear final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    float m_time = 0;  ///< Of one turn.
    bool m_clockwise = false;

    Ref<Body> m_rigid;
    float m_angle = 0;
};

}  // namespace grove
