#pragma once

#include "objects/elevators/elevator.h"

namespace grove {

/// Sends the `MovingPlatform` of its node forwards on true and backwards on false.
class ObjectElevatorNew final : public Elevator {
private:
    void OnBuild() override;
    void Follow(bool state) override;
};

}  // namespace grove
