#pragma once

#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"

namespace grove {

/// A thorny post that hurts whoever touches it.
class ObjecPillar final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnTriggerEnter(Collider& other) override;

    int m_healthReduce = 20;
    float m_height = 2;
    Ref<BoxCollider> m_collider;
    Ref<WorldSprite> m_item;
};

}  // namespace grove
