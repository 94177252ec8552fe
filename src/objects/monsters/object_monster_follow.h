#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "objects/monsters/monster.h"

namespace grove {

class Player;

/// The burr: rolls toward any hero at its own height, however far, and goes on hurting one that it has reached.
class ObjectMonsterFollow final : public Monster {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override { m_skeletal->RequireClips({"idle", "roll"}); }
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine WaitToHit(Ref<Player> hero);

    LayerMask m_playerLayer;
    Ref<CircleCollider> m_collider;
    Ref<Body> m_rigidbody2D;
    int m_force = 80;
    float m_timeWaitToHit = 1;

    RoutineHandle m_timer;  ///< One for all heroes.
};

}  // namespace grove
