#pragma once

#include "objects/common/hero_list.h"

namespace grove {

class BuoyancyEffector;

/// A fixed column of wind, in which heroes that are light enough float and flail.
class ObjectFan final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateHeight();

private:
    void OnBuild() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<BoxCollider> m_collider;
    Ref<BuoyancyEffector> m_effector;
    Ref<Node> m_wind;
    float m_height = 0;

    HeroList m_players;  ///< Those who have begun to flail since they last stood.
};

}  // namespace grove
