#pragma once

#include "engine/tween/tween.h"
#include "objects/elevators/elevator.h"

namespace grove {

/// A deck that runs to the end of a path on true and back on false, with the heroes whose feet are in its trigger.
class ObjectElevatorPath final : public Elevator {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& GetPath() const { return m_path; }
    void UpdatePath(Vec2 point, size_t index) { m_path.at(index) = point; }
    void UpdateWidth();

private:
    void OnBuild() override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Follow(bool state) override;

    float m_moveTime = 4;  ///< For the whole path.
    float m_width = 3;
    std::vector<Vec2> m_path;  ///< In the world. It rests on the first point.

    Tween m_tween;
};

}  // namespace grove
