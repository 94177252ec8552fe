/*
 * Turns the picture by the body's sideways speed: at 2 units a second to the right its angle falls
 * by 120 degrees a second.
 */
#include "objects/carriers/object_rock.h"

namespace grove {
namespace {

/// Right for a radius of 0.95.
constexpr float DEGREES_PER_UNIT = 60;

}  // namespace

GROVE_COMPONENT(ObjectRock);

void ObjectRock::Describe(Fields& fields) {
    fields.Require("m_rigidbody", m_rigidbody);
    fields.Require("m_rock", m_rock);
}

void ObjectRock::OnUpdate() {
    m_rock->SetAngle(m_rock->Angle() - m_rigidbody->Velocity().x * Time::Delta() * DEGREES_PER_UNIT);
}

}  // namespace grove
