#pragma once

#include "engine/physics/collider.h"

namespace grove {

class BuoyancyEffector;
class Rig;
class WorldSprite;

/// A sleeping cloud. The first hero to touch it sends it up for good, and it draws a column of wind behind it.
/// Woken by the cow or the pig, the wind takes hold of the chick alone.
class ObjectCloudFan final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBuild() override;
    void Verify() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void IgnoreCowAndPig() const;
    void Wake();

    float m_height = 0;    ///< Of the full column.
    float m_timeMove = 2;  ///< How long it takes to grow.
    Ref<BoxCollider> boxColidder;
    Ref<BuoyancyEffector> m_effector;
    Ref<WorldSprite> m_wind;  ///< On a node that doubles its height.
    Ref<Rig> cloud;
    Vec2 m_uvAnimationRate{0, 2};  ///< Repeats of the wind's picture a second.

    Vec2 m_uvOffset;
    bool m_active = false;
};

}  // namespace grove
