#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/detail/geometry.h"

namespace grove::Physics::detail {

class Piece;

/// A Box2D body that keeps in step with a node: that of a `Body`, or of a collider that stands by itself.
class Solid {
public:
    Solid(Component& owner, Body* ownerAsBody) : body(ownerAsBody), m_owner(owner) {}

    Node& GetNode() const { return m_owner.GetNode(); }
    /// Null while it is out of the world.
    b2Body* Native() const { return m_native; }
    BodyType Type() const { return body ? body->Type() : BodyType::Static; }
    bool IsDynamic() const { return Type() == BodyType::Dynamic; }
    std::span<Piece* const> Pieces() const { return m_pieces; }
    /// Of the pieces that are not triggers.
    Extent Project(Vec2 axis) const;
    Rect Bounds() const;
    /// How often code has moved it.
    unsigned Placements() const { return m_placements; }

    void Enter();
    void Leave();
    void Add(Piece& piece) { m_pieces.push_back(&piece); }
    void Remove(Piece& piece);
    void ApplySettings();
    /// Shares the body's mass out over its pieces, which gives its centre and inertia.
    void SpreadMass();
    void Wake();
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    void MarkMoved();
    /// Whether the node has been moved since the two last agreed.
    bool IsDisplaced() const;
    /// Puts the Box2D body where the node is.
    void FollowNode();

    void BeginStep();
    /// Whether the last step may have moved it.
    bool HasMoved() const { return m_native->IsEnabled() && (m_wasAwake || m_native->IsAwake()); }
    /// Puts the node where the Box2D body is.
    void LeadNode();
    /// `lag` is the share of the last step that the picture is behind.
    void Interpolate(float lag);

    Body* const body;
    std::optional<Vec2> nextPosition;
    std::optional<float> nextAngle;
    std::vector<Collision> contactList;
    unsigned carriedBy = 0;  ///< The number of the last move that took it along.

private:
    void NoteAgreement();
    void HoldFrozenAxes();
    void WakeNeighbours() const;

    Component& m_owner;
    b2Body* m_native = nullptr;
    b2Joint* m_axisLock = nullptr;
    std::vector<Piece*> m_pieces;
    Vec2 m_waitingVelocity;  ///< Kept while it is out of the world.

    // The node's pose when the two last agreed.
    Vec2 m_position;
    float m_angle = 0;
    float m_localAngle = 0;
    unsigned m_placements = 0;
    bool m_queued = false;

    // Measured under the parent, whose own draw offset the node inherits.
    Vec2 m_stepStart;
    float m_stepStartAngle = 0;
    Vec2 m_stepMove;
    float m_stepTurn = 0;
    bool m_wasAwake = false;
};

}  // namespace grove::Physics::detail
