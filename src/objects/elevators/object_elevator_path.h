#pragma once

#include "engine/tween/tween.h"
#include "objects/common/route.h"
#include "objects/elevators/elevator.h"

namespace grove {

/// A deck that runs to the end of a path on true and back on false, with the heroes whose feet are in its trigger.
class ObjectElevatorPath final : public Elevator, public Route {
public:
    void Describe(Fields& fields) override;

    void UpdateWidth();

private:
    void OnBuild() override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Follow(bool state) override;

    float m_width = 3;

    Tween m_tween;
};

}  // namespace grove
