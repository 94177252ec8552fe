#pragma once

#include "objects/common/looped_sound.h"
#include "objects/elevators/elevator.h"

namespace grove {

class WorldSprite;

/// A lift whose floor slides up and down a mast while a gear turns.
class ObjectElevator final : public Elevator {
public:
    /// The floor's lowest local y.
    static constexpr float MIN_Y = 0.5f;

    void Describe(Fields& fields) override;

    float GetHeight() const { return m_height; }
    bool IsTop() const { return m_topToBot; }
    Vec2 GetTopPos() const { return {m_floor->LocalPosition().x, MIN_Y + Travel()}; }
    Vec2 GetBotPos() const { return {m_floor->LocalPosition().x, MIN_Y}; }
    void UpdateWidth();

private:
    void OnBuild() override;
    void OnUpdate() override;
    void OnDestroy() override { m_sound.Stop(); }
    void Follow(bool state) override;
    void OnArrived();
    float Travel() const;

    float m_time = 4;  ///< From one end to the other.
    float m_height = 4;
    float m_width = 3;
    bool m_topToBot = false;  ///< It rests at the top, and true lowers it.
    Ref<Node> m_floor;        ///< Its child "floor" is the deck, whose origin is at its right end.
    Ref<Node> m_gear;
    Ref<WorldSprite> m_mast;

    LoopedSound m_sound;
};

/// Marks the floor of a lift.
class ObjectElevatorFloor final : public Component {};

}  // namespace grove
