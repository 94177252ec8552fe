/*
 * Turns a kinematic body by a running angle of its own, handed over at each physics step.
 */
#include "objects/platforms/object_gear.h"

namespace grove {

GROVE_COMPONENT(ObjectGear);

void ObjectGear::Describe(Fields& fields) {
    fields.Add("m_time", m_time);
    fields.Add("m_clockwise", m_clockwise);
}

void ObjectGear::OnBuild() {
    RefuseIf(m_time == 0, "m_time must not be 0");
    RefuseIf(!Get<Body>(), "a gear needs a Body on its node");
}

void ObjectGear::OnCreate() {
    m_rigid = Get<Body>();
    m_rigid->SetType(BodyType::Kinematic);
    m_angle = GetNode().Angle();
}

void ObjectGear::OnPhysicsStep() {
    // With m_time at 4 a step adds 90 degrees a second. Repeat wraps the sum at 360, so it does
    // not grow without end.
    m_angle = Repeat(m_angle + Time::STEP * (m_clockwise ? -360.f : 360.f) / m_time, 360);
    m_rigid->MoveRotation(m_angle);
}

}  // namespace grove
