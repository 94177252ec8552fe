#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

/// The flappy mode's booster: for a while its hero is immune, fast, and passes through things.
class ObjectGhostImmortal final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { m_baseY = Position().y; }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    PlayerType m_playerType = PlayerType::Cow;  ///< The one hero that can take it.
    LayerMask m_layerMask;                      ///< What the hero passes through.
    float m_maxVelocity = 5;
    float m_time = 3;  ///< Seconds.

    bool m_opened = false;
    float m_baseY = 0;
    Tween m_immortalSequence;  ///< Its floating.
};

}  // namespace grove
