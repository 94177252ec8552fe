#pragma once

#include "level/hero/player.h"

namespace grove {

/// A seat on a hero's back, its child "lock". While it is shown the rider sits on it whatever the mount does: it
/// weighs nothing and bumps into nothing, but still collects and can still be hurt.
class RiderLock final : public Component {
public:
    static void Show(const Player& mount, bool shown);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override { Seat(Position()); }
    void OnAfterUpdate() override;

    void Hold(bool held) const;
    void Seat(Vec2 point) const;

    PlayerType m_riderType = PlayerType::Chick;
    Ref<Node> m_markers;     ///< The mount's own, which make room for the rider.
    float m_markerLift = 0;  ///< By how much.

    Ref<Player> m_rider;
};

}  // namespace grove
