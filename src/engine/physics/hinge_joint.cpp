/*
 * Keeps a Box2D revolute joint that is built in the physics step, not when settings change.
 * Whatever makes the joint outdated just drops it, and the next step builds it again. The rest
 * angle is taken once and survives this, so limits keep counting from the first pose.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"

namespace grove {

using namespace Physics::detail;

GROVE_COMPONENT(HingeJoint);

void HingeJoint::Describe(Fields& fields) {
    fields.Add("connectedBody", m_connectedBody);
    fields.Add("anchor", m_anchor);
    fields.Add("autoConnect", m_autoConnect);
    fields.Add("useLimits", m_useLimits);
    fields.Add("limits", m_limits);
    fields.Add("friction", m_friction);
}

void HingeJoint::OnBuild() {
    RefuseIf(!Get<Body>(), "a hinge needs a Body on its node");
    RefuseIf(m_connectedBody.Get() == Get<Body>(), "a body cannot be hinged to itself");
    RefuseIf(m_friction < 0, "friction must not be negative");
}

void HingeJoint::SetLimits(float from, float to) {
    m_useLimits = true;
    m_limits = {from, to};
    Unpin();
}

void HingeJoint::OnPhysicsStep() {
    Body* body = Get<Body>();
    if (!body) return;
    // Pending node moves must arrive first, as the placement count and the pin's position are read
    // from the result.
    World::Get().CatchUp();
    if (m_autoConnect && m_placements != body->Internals().Placements()) Unpin();
    if (!m_joint) Pin(*body);
}

void HingeJoint::Pin(Body& body) {
    b2RevoluteJointDef hinge;
    hinge.bodyA = m_connectedBody ? m_connectedBody->Internals().Native() : &World::Get().Anchor();
    hinge.bodyB = body.Internals().Native();
    // With either body out of the world there is no joint yet; the next step tries again.
    if (!hinge.bodyA || !hinge.bodyB) return;

    const b2Vec2 pin = ToBox(GetNode().ToWorld(m_anchor));
    // Without auto-connect the first anchor is kept, so a rebuilt joint pulls the body back to it.
    if (m_autoConnect || !m_restAngle) m_connectedAnchor = FromBox(hinge.bodyA->GetLocalPoint(pin));
    if (!m_restAngle) m_restAngle = hinge.bodyB->GetAngle() - hinge.bodyA->GetAngle();
    hinge.localAnchorA = ToBox(m_connectedAnchor);
    hinge.localAnchorB = hinge.bodyB->GetLocalPoint(pin);
    hinge.referenceAngle = *m_restAngle;
    hinge.enableLimit = m_useLimits;
    // Box2D counts counter-clockwise, so limits of -30 and 60 become 30 and -60, then are sorted
    // into -60 to 30. A mirrored node keeps the signs.
    const Vec2 limits = m_limits * (GetNode().World().Determinant() < 0 ? 1.f : -1.f);
    hinge.lowerAngle = Radians(std::min(limits.x, limits.y));
    hinge.upperAngle = Radians(std::max(limits.x, limits.y));
    // The motor speed stays at its default of 0, so the motor acts as a brake.
    hinge.enableMotor = m_friction > 0;
    hinge.maxMotorTorque = m_friction;
    // `World::SayGoodbye` reads this to clear `m_joint` when Box2D destroys the joint along with a
    // body.
    hinge.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = World::Get().Native().CreateJoint(&hinge);
    m_placements = body.Internals().Placements();
}

void HingeJoint::Unpin() {
    if (m_joint) World::Get().Native().DestroyJoint(std::exchange(m_joint, nullptr));
}

}  // namespace grove
