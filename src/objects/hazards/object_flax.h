#pragma once

#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"

namespace grove {

/// A bed of spikes, standing on its origin. Each half hurts a hero and throws it toward its own end.
class ObjectFlax final : public Component {
public:
    void Describe(Fields& fields) override;
    int GetDamage() const { return m_healthReduce; }

    void ResizeWidth();
    void UpdateForce();

private:
    void OnBuild() override;

    int m_healthReduce = 20;
    float m_width = 5;
    int m_forceMagnitude = 10000;
    Ref<BoxCollider> m_left;
    Ref<BoxCollider> m_right;
    Ref<WorldSprite> m_item;
    Ref<BoxCollider> m_floor;  ///< For a bed that brings its own.
};

/// One half of the bed.
class ObjectFlaxChild final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectFlax> m_flax;
};

}  // namespace grove
