#pragma once

#include <memory>
#include <span>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace grove {

namespace Physics::detail {
class Solid;
}

enum class BodyType { Dynamic, Kinematic, Static };
GROVE_ENUM(BodyType, Dynamic, Kinematic, Static);

/// What the simulation may not change. Moves by code still apply.
struct Constraints {
    bool x = false;
    bool y = false;
    bool rotation = false;

    constexpr bool operator==(const Constraints&) const = default;
};
constexpr Constraints FREEZE_ROTATION{.rotation = true};
constexpr Constraints FREEZE_ALL{true, true, true};

/// Makes one physical thing of the colliders on and under its node. Between steps the node is master: move the
/// node and the body follows, taking along whatever stands on it unless it is dynamic.
class Body final : public Component {
public:
    Body();
    ~Body() override;
    void Describe(Fields& fields) override;

    BodyType Type() const { return m_type; }
    void SetType(BodyType type);
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return m_drag; }
    float AngularDrag() const { return m_angularDrag; }
    Constraints Frozen() const { return m_frozen; }
    void SetConstraints(Constraints frozen);
    /// For those of its colliders that have no friction of their own.
    float Friction() const { return m_friction; }
    void SetFriction(float friction);
    bool IsContinuous() const { return m_continuous; }
    /// A body that is not simulated does not move, and nothing touches it or finds it.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    /// Smooths what is drawn between steps.
    bool IsInterpolated() const { return m_interpolated; }
    void SetInterpolated(bool interpolated);

    /// Units a second, not counting the motion of what carries it.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);
    /// Acts during the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    /// Arrives there, in the world, with the next step. Unlike a move of the node it is interpolated.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    /// What its solid colliders touched in the last step. Good until the next call or step.
    std::span<const Collision> Contacts() const;
    /// By a solid or a trigger contact.
    bool IsTouching(const Collider& other) const;

    Physics::detail::Solid& Internals() const { return *m_solid; }

private:
    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    bool WakesEarly() const override { return true; }

    BodyType m_type = BodyType::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    float m_friction = 0.4f;
    Constraints m_frozen;
    bool m_simulated = true;
    bool m_interpolated = true;
    bool m_continuous = false;  ///< Does not sink deep into other dynamic bodies, however fast it is.

    std::unique_ptr<Physics::detail::Solid> m_solid;
};

}  // namespace grove
