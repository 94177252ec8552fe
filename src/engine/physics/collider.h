#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace grove {

class Body;

namespace Physics::detail {
class Piece;
class ShapeList;
}  // namespace Physics::detail

/// A shape, in its node's space, that belongs to the nearest body at or above the node, or else stands by itself.
/// Its tag and layer are the node's. `SetEnabled` switches it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    /// Null when it stands by itself.
    Body* GetBody() const;
    /// The node of its body, or its own.
    Node& BodyNode() const;
    /// The upright box around it in the world, enabled or not.
    Rect Bounds() const;

    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Reshape(m_offset, offset); }
    /// A trigger stops nothing and senses the colliders of dynamic and kinematic bodies. On such a body it senses
    /// every other collider too.
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger) { Reshape(m_trigger, trigger); }
    /// On the side that looks along `outward`. Two surfaces grip with the square root of the product of theirs.
    float Friction(Vec2 outward) const;
    void SetFriction(float friction) { m_friction = friction; }
    float Bounce() const { return m_bounce; }
    bool IsTouching(const Collider& other) const;

    Physics::detail::Piece& Internals() const { return *m_piece; }
    /// Lists its shapes around the origin; the offset is added for it.
    virtual void Trace(Physics::detail::ShapeList& shapes) const = 0;

protected:
    template <class T>
    void Reshape(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        NoteNewShape();
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    bool WakesEarly() const override { return true; }
    void NoteNewShape();

    Vec2 m_offset;
    bool m_trigger = false;
    float m_friction = -1;     ///< Negative: the body's.
    float m_topFriction = -1;  ///< For what rests on it. Negative: as on its sides.
    float m_bounce = 0;        ///< 0 to 1. Of two surfaces the bouncier counts.

    std::unique_ptr<Physics::detail::Piece> m_piece;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Trace(Physics::detail::ShapeList& shapes) const override;

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }

private:
    Vec2 m_size{1, 1};
    float m_rounding = 0;  ///< How much of each corner is taken off, with one facet, so that it rides over steps.
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Trace(Physics::detail::ShapeList& shapes) const override;

private:
    float m_radius = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Trace(Physics::detail::ShapeList& shapes) const override;

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }

private:
    Vec2 m_size{1, 2};
};

/// The convex hull of three to eight points.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Trace(Physics::detail::ShapeList& shapes) const override;

    void SetPoints(std::vector<Vec2> points) { Reshape(m_points, std::move(points)); }

private:
    void Verify() override;

    std::vector<Vec2> m_points;
};

/// Terrain: closed loops of any shape and winding, without seams. A loop inside another is a hole. It has no mass,
/// so it does not go on a dynamic body, and as a trigger it senses only what crosses its edge.
class OutlineCollider final : public Collider {
public:
    using Loops = std::vector<std::vector<Vec2>>;

    void Describe(Fields& fields) override;
    void Trace(Physics::detail::ShapeList& shapes) const override;

private:
    Loops m_outlines;
};

}  // namespace grove
