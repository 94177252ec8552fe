#pragma once

#include "objects/elevators/elevator.h"

namespace grove {

class MovingPlatform;

/// Sends a platform forwards on true and backwards on false.
class ObjectElevatorNew final : public Elevator {
public:
    void Describe(Fields& fields) override;

private:
    void Follow(bool state) override;

    Ref<MovingPlatform> m_movingPlatform;
};

}  // namespace grove
