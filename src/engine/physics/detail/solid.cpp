/*
 * Keeps a Box2D body and a scene node in step, in both directions. FollowNode carries outside
 * changes of the node into Box2D, and LeadNode writes the simulated pose back and works out the
 * step's motion from the start that BeginStep noted. m_position and m_angle hold the pose on which
 * both sides last agreed; a node that differs from it counts as displaced. A solid without a Body
 * stays static.
 */
#include "engine/physics/detail/solid.h"

#include <limits>

#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/world.h"

namespace grove::Physics::detail {
namespace {

/// A change of parent shifts a node by about this much, in units and in degrees.
constexpr float ROUNDING_NOISE = 1e-4f;
constexpr float LONGEST_UNSWEPT_MOVE = 0.13f;

b2BodyType NativeType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

Extent Solid::Project(Vec2 axis) const {
    Extent whole{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Piece* piece : m_pieces) {
        if (piece->IsTrigger()) continue;
        for (const b2Fixture* fixture : piece->Fixtures()) {
            const Extent part = detail::Project(Convex::Of(*fixture, 0), axis);
            whole = {std::min(whole.min, part.min), std::max(whole.max, part.max)};
        }
    }
    // Without solid fixtures min is still above max, and the extent shrinks to the solid's
    // position.
    return whole.min <= whole.max ? whole : Extent{Dot(m_position, axis), Dot(m_position, axis)};
}

Rect Solid::Bounds() const {
    const Extent across = Project({1, 0});
    const Extent up = Project({0, 1});
    return {{across.min, up.min}, {across.max, up.max}};
}

void Solid::Enter() {
    if (m_native) return;
    NoteAgreement();
    b2BodyDef definition;
    definition.position = ToBox(m_position);
    definition.angle = Radians(m_angle);
    m_native = World::Get().Native().CreateBody(&definition);
    if (!body) return;
    World::Get().Bodies().push_back(this);
    // Must precede the velocity: a new body is static until its type is set here, and Box2D
    // ignores the velocity of a static body.
    ApplySettings();
    SetVelocity(m_waitingVelocity);
}

void Solid::Leave() {
    if (!m_native) return;
    while (!m_pieces.empty()) {
        Piece& piece = *m_pieces.back();
        // Detach takes the piece off m_pieces, which is what ends the loop. Marking it afterwards
        // queues a live collider to look for another host.
        piece.Detach();
        piece.MarkStale();
    }
    World::Get().Remove(*this, std::exchange(m_queued, false));
    World::Get().Native().DestroyBody(std::exchange(m_native, nullptr));
    // Destroying the body has already destroyed the joint.
    m_axisLock = nullptr;
    m_waitingVelocity = m_stepMove = {};
    m_stepTurn = 0;
    if (body) Interpolate(0);
}

void Solid::Remove(Piece& piece) {
    std::erase(m_pieces, &piece);
    SpreadMass();
}

void Solid::ApplySettings() {
    if (!m_native) return;
    WakeNeighbours();
    m_native->SetType(NativeType(body->Type()));
    m_native->SetEnabled(body->IsSimulated());
    m_native->SetGravityScale(body->GravityScale());
    m_native->SetLinearDamping(body->Drag());
    m_native->SetAngularDamping(body->AngularDrag());
    m_native->SetFixedRotation(body->Frozen().rotation);
    body->SetVelocity(Velocity());
    // SetType and SetFixedRotation make Box2D reset its mass data, so this has to follow them. The
    // axis lock comes later still, as it grips the centre of mass that is set here.
    SpreadMass();
    HoldFrozenAxes();
    Wake();
}

void Solid::SpreadMass() {
    if (!IsDynamic()) return;
    float area = 0;
    float moment = 0;
    Vec2 weighted;
    for (const Piece* piece : m_pieces) {
        if (piece->IsTrigger()) continue;
        for (const b2Fixture* fixture : piece->Fixtures()) {
            b2MassData part;
            // At density 1 the mass equals the area, and the inertia is taken about the body's
            // origin.
            fixture->GetShape()->ComputeMass(&part, 1);
            area += part.mass;
            moment += part.I;
            weighted += FromBox(part.center) * part.mass;
        }
    }
    b2MassData whole{body->Mass(), b2Vec2_zero, body->Mass()};
    if (area > 0 && !body->Frozen().rotation) {
        // Areas 1 and 2 centred at x = 0 and x = 3 give a centre at 6 / 3 = 2. The inertia per
        // unit of mass is then at least 4 * 1.001 + 0.00001.
        whole.center = ToBox(weighted / area);
        // Box2D asserts that some inertia is left once the centre's share is taken off.
        whole.I = whole.mass * std::max(moment / area, whole.center.LengthSquared() * 1.001f + 1e-5f);
    }
    m_native->SetMassData(&whole);
}

void Solid::HoldFrozenAxes() {
    World& world = World::Get();
    if (m_axisLock) world.Native().DestroyJoint(std::exchange(m_axisLock, nullptr));
    if (!IsDynamic()) return;
    const Constraints frozen = body->Frozen();
    // A revolute joint holds the point but lets the body turn. A wheel joint also lets it slide
    // along its axis, so a frozen x gets the axis (0, 1).
    if (frozen.x && frozen.y) {
        b2RevoluteJointDef pin;
        pin.Initialize(&world.Anchor(), m_native, m_native->GetWorldCenter());
        m_axisLock = world.Native().CreateJoint(&pin);
    } else if (frozen.x || frozen.y) {
        b2WheelJointDef rail;
        rail.Initialize(&world.Anchor(), m_native, m_native->GetWorldCenter(), frozen.x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        m_axisLock = world.Native().CreateJoint(&rail);
    }
}

void Solid::Wake() {
    if (m_native) m_native->SetAwake(true);
}

void Solid::WakeNeighbours() const {
    for (const Piece* piece : m_pieces) World::Get().WakeAround(*piece);
}

Vec2 Solid::Velocity() const {
    return m_native ? FromBox(m_native->GetLinearVelocity()) : m_waitingVelocity;
}

void Solid::SetVelocity(Vec2 velocity) {
    if (m_native) {
        m_native->SetLinearVelocity(ToBox(velocity));
    } else {
        m_waitingVelocity = velocity;
    }
}

void Solid::MarkMoved() {
    if (m_native && !std::exchange(m_queued, true)) World::Get().Queue(*this);
}

bool Solid::IsDisplaced() const {
    return Distance(GetNode().Position(), m_position) > ROUNDING_NOISE ||
           std::abs(DeltaAngle(m_angle, GetNode().Angle())) > ROUNDING_NOISE;
}

void Solid::FollowNode() {
    Node& node = GetNode();
    // A turning parent swings a body that must not rotate, but does not tilt it.
    if (IsDynamic() && body->Frozen().rotation && node.LocalAngle() == m_localAngle) node.SetAngle(m_angle);
    if (IsDisplaced()) {
        // By the shortest turn, so that a hinge does not see whole revolutions.
        const float angle = m_native->GetAngle() + Radians(DeltaAngle(Degrees(m_native->GetAngle()), node.Angle()));
        WakeNeighbours();
        // A body at 725 degrees whose node reads 10 goes to 730. Neighbours are woken before and
        // after, for those that lose their support and those at the new place.
        m_native->SetTransform(ToBox(node.Position()), angle);
        WakeNeighbours();
        NoteAgreement();
        ++m_placements;
        // The old joint would pull the body back to where the joint was made.
        if (m_axisLock) HoldFrozenAxes();
    }
    m_localAngle = node.LocalAngle();
    m_queued = false;
}

void Solid::NoteAgreement() {
    m_position = GetNode().Position();
    m_angle = GetNode().Angle();
    m_localAngle = GetNode().LocalAngle();
}

void Solid::BeginStep() {
    Node& node = GetNode();
    // Noted before the requested moves below, so that they count in the step's motion.
    m_stepStart = node.LocalPosition();
    m_stepStartAngle = node.LocalAngle();
    m_stepMove = {};
    m_stepTurn = 0;
    // Box2D's sweeps undo each other's corrections in a resting stack, which then never settles or sleeps.
    m_native->SetBullet(body->IsContinuous() && Velocity().Length() * Time::STEP > LONGEST_UNSWEPT_MOVE);
    m_wasAwake = m_native->IsAwake() || nextPosition || nextAngle;
    if (nextPosition) node.SetPosition(*std::exchange(nextPosition, std::nullopt));
    if (nextAngle) node.SetAngle(*std::exchange(nextAngle, std::nullopt));
}

void Solid::LeadNode() {
    Node& node = GetNode();
    // Writing back an unchanged pose would only add rounding to a node that a tween or a parent drives.
    const bool driven = !IsDynamic() && Velocity() == Vec2{} && m_native->GetAngularVelocity() == 0;
    if (!driven) {
        node.SetPosition(FromBox(m_native->GetPosition()));
        node.SetAngle(body->Frozen().rotation ? m_angle : m_angle + DeltaAngle(m_angle, Degrees(m_native->GetAngle())));
        // Otherwise the next IsDisplaced would take this write for a move from outside.
        NoteAgreement();
    }
    const Transform parent = node.Parent() ? node.Parent()->World() : Transform{};
    // Local positions leave out what the parent did during the step. Under a parent scaled by 2, a
    // local move of (1, 0) becomes (2, 0); a mirroring parent flips the sign of the turn.
    m_stepMove = parent.Vector(node.LocalPosition() - m_stepStart);
    m_stepTurn = DeltaAngle(m_stepStartAngle, node.LocalAngle()) * Sign(parent.Determinant());
}

void Solid::Interpolate(float lag) {
    if (!body->IsInterpolated()) lag = 0;
    // Lag 0 draws the current pose and lag 1 that of the step's start: a move of (0.4, 0) at lag
    // 0.25 gives an offset of (-0.1, 0).
    GetNode().SetDrawOffset(m_stepMove * -lag, m_stepTurn * -lag);
}

}  // namespace grove::Physics::detail
