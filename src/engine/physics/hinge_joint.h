#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Joint;

namespace grove {

class Body;

/// Pins the body of its node to another body, or to its place in the world, and lets it swing.
class HingeJoint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees clockwise from the pose it had at its first step, in either order.
    void SetLimits(float from, float to);
    /// Whether the pin's place on the other body is taken anew when code moves this one. When off, the body is
    /// pulled back to where it was first pinned.
    void SetAutoConnect(bool autoConnect) { m_autoConnect = autoConnect; }

    /// For the engine: Box2D has dropped the joint together with one of its bodies.
    void ForgetJoint() { m_joint = nullptr; }

private:
    void OnBuild() override;
    void OnPhysicsStep() override;
    void OnDisable() override { Unpin(); }
    void Pin(Body& body);
    void Unpin();

    Ref<Body> m_connectedBody;
    Vec2 m_anchor;  ///< The pin, in the node's space.
    bool m_autoConnect = true;
    bool m_useLimits = false;
    Vec2 m_limits;
    float m_friction = 0;  ///< The torque that it takes to turn it.

    b2Joint* m_joint = nullptr;
    std::optional<float> m_restAngle;  ///< Radians between the two bodies at the first step.
    Vec2 m_connectedAnchor;
    unsigned m_placements = 0;  ///< The body's count of moves by code when it was pinned.
};

}  // namespace grove
