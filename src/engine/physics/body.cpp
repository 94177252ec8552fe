/*
 * Keeps a body's settings and passes its work on to a Solid, its counterpart in the simulation.
 * Most setters store the value and tell the Solid only if it changed. Forces become impulses and
 * impulses become changes of velocity, so the rules for frozen axes in SetVelocity hold for them
 * too. Colliders find their body by themselves and are asked to look again when one is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"

namespace grove {

using namespace Physics::detail;

namespace {

/// Every collider under the node looks again for the body it belongs to.
void Regroup(const Node& node) {
    node.ForEach<Collider>([](Collider& collider) { collider.Internals().MarkStale(); });
}

}  // namespace

GROVE_COMPONENT(Body);

// Made along with the body and kept as long, so Internals is valid even while the body is
// disabled.
Body::Body() : m_solid(std::make_unique<Solid>(*this, this)) {}

Body::~Body() = default;

void Body::Describe(Fields& fields) {
    fields.Add("type", m_type);
    fields.Add("mass", m_mass);
    fields.Add("gravityScale", m_gravityScale);
    fields.Add("drag", m_drag);
    fields.Add("angularDrag", m_angularDrag);
    fields.Add("friction", m_friction);
    fields.Add("freezeX", m_frozen.x);
    fields.Add("freezeY", m_frozen.y);
    fields.Add("freezeRotation", m_frozen.rotation);
    fields.Add("simulated", m_simulated);
    fields.Add("interpolated", m_interpolated);
    fields.Add("continuous", m_continuous);
}

void Body::OnBuild() {
    RefuseIf(m_mass <= 0, "mass must be above 0");
    RefuseIf(m_drag < 0 || m_angularDrag < 0 || m_friction < 0, "drag and friction must not be negative");
}

void Body::OnEnable() {
    m_solid->Enter();
    // Colliders below may so far have stood by themselves or belonged to a body further up.
    Regroup(GetNode());
}

void Body::OnDisable() {
    m_solid->Leave();
}

void Body::OnMoved() {
    m_solid->MarkMoved();
}

void Body::SetType(BodyType type) {
    if (std::exchange(m_type, type) != type) m_solid->ApplySettings();
}

void Body::SetMass(float mass) {
    constexpr float LIGHTEST = 1e-4f;
    // AddImpulse divides by the mass, so code that asks for 0 gets 0.0001, where OnBuild would
    // refuse it.
    if (std::exchange(m_mass, std::max(mass, LIGHTEST)) != mass) m_solid->ApplySettings();
}

void Body::SetGravityScale(float scale) {
    if (std::exchange(m_gravityScale, scale) != scale) m_solid->ApplySettings();
}

void Body::SetConstraints(Constraints frozen) {
    if (std::exchange(m_frozen, frozen) != frozen) m_solid->ApplySettings();
}

void Body::SetFriction(float friction) {
    // Colliders ask the body for its friction when they need it, so there are no settings to
    // apply. Box2D does not simulate sleeping bodies, hence the waking.
    if (std::exchange(m_friction, friction) != friction) m_solid->Wake();
}

void Body::SetSimulated(bool simulated) {
    if (std::exchange(m_simulated, simulated) != simulated) m_solid->ApplySettings();
}

void Body::SetInterpolated(bool interpolated) {
    m_interpolated = interpolated;
}

Vec2 Body::Velocity() const {
    return m_solid->Velocity();
}

void Body::SetVelocity(Vec2 velocity) {
    m_solid->SetVelocity({m_frozen.x ? 0 : velocity.x, m_frozen.y ? 0 : velocity.y});
}

float Body::AngularVelocity() const {
    // Box2D counts in radians. Without a native body the speed reads as 0, and setting it does
    // nothing.
    return m_solid->Native() ? Degrees(m_solid->Native()->GetAngularVelocity()) : 0;
}

void Body::SetAngularVelocity(float degrees) {
    if (m_solid->Native()) m_solid->Native()->SetAngularVelocity(m_frozen.rotation ? 0 : Radians(degrees));
}

void Body::AddForce(Vec2 force) {
    // The push of one step, added to the velocity at once: force 10 on mass 2 adds 5 * STEP. A
    // steady push needs a call for each step.
    AddImpulse(force * Time::STEP);
}

void Body::AddImpulse(Vec2 impulse) {
    // Kinematic, static and unsimulated bodies ignore forces and impulses.
    if (m_type == BodyType::Dynamic && m_simulated) SetVelocity(Velocity() + impulse / m_mass);
}

void Body::MovePosition(Vec2 position) {
    // Only noted here; a second call before the step replaces the first.
    m_solid->nextPosition = position;
}

void Body::MoveRotation(float degrees) {
    m_solid->nextAngle = degrees;
}

std::span<const Collision> Body::Contacts() const {
    // Refills the one list that the solid owns, so a caller who wants to keep contacts has to copy
    // them.
    World::Get().touches.List(*m_solid, m_solid->contactList);
    return m_solid->contactList;
}

bool Body::IsTouching(const Collider& other) const {
    return std::ranges::any_of(m_solid->Pieces(), [&](const Piece* own) { return own->collider.IsTouching(other); });
}

}  // namespace grove
