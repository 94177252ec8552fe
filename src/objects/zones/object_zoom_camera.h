#pragma once

#include "objects/common/hero_list.h"

namespace grove {

/// Widens or narrows the view while any hero is inside.
class ObjectZoomCamera final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float m_ratio = 1.5f;
    float m_time = 2;  ///< Seconds, both ways.
    HeroList m_players;
};

}  // namespace grove
