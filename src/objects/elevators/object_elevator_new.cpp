#include "objects/elevators/object_elevator_new.h"

#include "objects/platforms/moving_platform.h"

namespace grove {

GROVE_COMPONENT(ObjectElevatorNew);

void ObjectElevatorNew::OnBuild() {
    Elevator::OnBuild();
    RefuseIf(!Get<MovingPlatform>(), "it needs a MovingPlatform on its node");
}

void ObjectElevatorNew::Follow(bool state) {
    MovingPlatform& platform = *Get<MovingPlatform>();
    if (state) {
        platform.MoveForward();
    } else {
        platform.MoveBackward();
    }
}

}  // namespace grove
