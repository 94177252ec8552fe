#pragma once

#include "objects/monsters/flying_monster.h"
#include "objects/monsters/shooter.h"

namespace grove {

/// The eggplant: a flyer that shoots downward, and bursts at once when a hero comes down on it.
class ObjectMonsterFly3 final : public FlyingMonster {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void Verify() override { m_shooter.Verify(*m_skeletal); }
    void OnStart() override;
    bool Lingers() const override { return false; }

    Shooter m_shooter{"idle", BulletDirection::Vertical};
};

class ObjectMonsterFly3Child final : public WeakSpot {};

}  // namespace grove
