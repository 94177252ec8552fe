/*
 * Hands each change of the key's state to the linked platform as a forward or backward run; the
 * platform does the moving.
 */
#include "objects/elevators/object_elevator_new.h"

#include "objects/platforms/moving_platform.h"

namespace grove {

GROVE_COMPONENT(ObjectElevatorNew);

void ObjectElevatorNew::Describe(Fields& fields) {
    Elevator::Describe(fields);
    fields.Require("m_movingPlatform", m_movingPlatform);
}

void ObjectElevatorNew::Follow(bool state) {
    if (state) {
        m_movingPlatform->MoveForward();
    } else {
        m_movingPlatform->MoveBackward();
    }
}

}  // namespace grove
