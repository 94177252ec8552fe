#pragma once

#include "engine/scene/component.h"

namespace grove {

class Body;

/// Lets bodies up and sideways through the colliders of its node, and holds them from above.
class OneWayPlatform final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesEarly() const override { return true; }
};

/// Acts, at every step, on each dynamic body that is in a trigger of its node.
class Effector : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Affect(Body& body) = 0;
    /// What a push of `force` comes to for this body.
    float ForceOn(const Body& body, float force) const;

    float m_drag = 0;  ///< The share of its speed that a body loses in a second, roughly.

private:
    void OnPhysicsStep() final;
    void OnTriggerStay(Collider& other) final;

    LayerMask m_layers = LayerMask::All();
    float m_forMass = 0;      ///< Above 0, a push is meant for this mass, and speeds up every other body just as much.
    bool m_coreOnly = false;  ///< Only a collider on the body's own node counts as inside, not those of its children.
    std::vector<Ref<Body>> m_inside;
};

/// A steady push.
class AreaEffector final : public Effector {
public:
    void Describe(Fields& fields) override;
    void SetForce(float force) { m_force = force; }

private:
    void Affect(Body& body) override;

    float m_force = 0;
    float m_angle = 90;  ///< Degrees counter-clockwise from the node's x axis.
};

/// A steady push away from the node; a negative force pulls.
class PointEffector final : public Effector {
public:
    void Describe(Fields& fields) override;
    void SetForce(float force) { m_force = force; }

private:
    void Affect(Body& body) override;

    float m_force = 0;
};

/// A fluid: lifts a body by the weight of what it displaces, and slows the part that is under the surface.
class BuoyancyEffector final : public Effector {
public:
    BuoyancyEffector() { m_drag = 3; }
    void Describe(Fields& fields) override;

    void SetSurfaceLevel(float level) { m_surfaceLevel = level; }

private:
    void Affect(Body& body) override;

    float m_surfaceLevel = 0;  ///< Along the node's y axis.
    float m_density = 2;       ///< Mass of a square unit. What is lighter for the area of its bounds floats.
};

}  // namespace grove
