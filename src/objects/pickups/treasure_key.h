#pragma once

#include "engine/scene/component.h"

namespace grove {

class Player;

/// What standing and falling treasure keys share: the pulse, and being picked up once.
class TreasureKey : public Component {
protected:
    void OnCreate() override { m_baseScale = GetNode().LocalScale(); }
    void OnTriggerEnter(Collider& other) override;

    void Pulse();
    /// Does nothing without a hero.
    void PickUp(const Player* hero);

private:
    bool m_stop = false;
    Vec2 m_baseScale;
};

/// A treasure key that stands in the level.
class ObjectKeySpecial final : public TreasureKey {
private:
    void OnStart() override { Pulse(); }
};

/// A treasure key thrown out of a haycock. It is a body until it lies on the ground.
class KeyDropEffect final : public TreasureKey {
private:
    void Verify() override;
    void OnCollisionEnter(const Collision& collision) override;

    void DelayRemoveRb();

    bool m_lying = false;
};

}  // namespace grove
