#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"

namespace grove {

/// A spike that hangs overhead and drops when a hero passes under it.
class ObjectFlaxFall final : public Component {
public:
    void Describe(Fields& fields) override;
    int GetDamage() const { return m_healthReduce; }
    /// True from the moment a hero sets it off.
    bool IsFall() const { return m_fall; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Drop();

    int m_healthReduce = 20;
    float m_timeDelay = 0;  ///< It trembles for this long before it drops.
    Ref<Body> m_bodyRigid;
    Ref<BoxCollider> m_bodyBox;  ///< The column that senses heroes; it is stretched down to the ground.
    Ref<WorldSprite> m_bodyRender;
    LayerMask m_layerGround;

    bool m_fall = false;
};

/// The part that falls. It breaks on the first thing it meets.
class ObjectFlaxFallChild final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectFlaxFall> m_flax;
    Prefab m_effectDead;

    bool m_stop = false;
};

}  // namespace grove
