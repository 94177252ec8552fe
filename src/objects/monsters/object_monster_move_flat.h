#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "objects/monsters/monster.h"

namespace grove {

/// The turnip: walks between walls. Any bump from a hero kills it, but one from the side passes its damage zone first.
class ObjectMonsterMoveFlat final : public Monster {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override { m_skeletal->RequireClips({"dead"}); }
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    int m_forceTopMagnitude = 1000;  ///< Bounces its killer up; the lighter the hero, the higher.
    float m_speed = 5;
    LayerMask m_wallLayer;
    Ref<Body> m_rigidbody;
    Ref<BoxCollider> m_collider;

    int m_direction = 1;
};

class ObjectMonsterMoveFlatChild final : public DamageZone {};

}  // namespace grove
