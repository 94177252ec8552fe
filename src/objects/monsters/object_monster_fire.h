#pragma once

#include "objects/monsters/monster.h"
#include "objects/monsters/shooter.h"

namespace grove {

/// The chili: stands and shoots to the left, or mirrored to the right. It dies when a hero comes down on it.
class ObjectMonsterFire final : public Monster {
public:
    void Describe(Fields& fields) override;
    /// Of a bullet, not of its touch.
    int GetDamage() const { return m_shooter.Damage(); }
    float GetBulletSpeed() const { return m_shooter.BulletSpeed(); }

private:
    void OnBuild() override { m_shooter.Check(); }
    void Verify() override;
    void OnStart() override { m_shooter.Start(*this, *m_skeletal); }
    void OnTriggerEnter(Collider& other) override { Touch(other); }

    Shooter m_shooter{"stand", BulletDirection::Horizontal};
};

class ObjectMonsterFireChild final : public WeakSpot {};

}  // namespace grove
