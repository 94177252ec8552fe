#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

class Rig;
class WorldText;

/// A coin for everyone, or one that is there only while its own hero is in control.
class ObjectCoin final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lights it up for the double-coin bonus.
    void ShowEffectCoinX2();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnSwitch(PlayerType hero);
    void PopIn();
    void Collect();

    CoinType m_coinType = CoinType::Cow;
    Ref<Node> m_effect;  ///< The burst's rig. Its parent is what is shown.
    Ref<WorldText> m_text;
    Ref<Node> m_hightLight;

    bool m_stop = false;
    Ref<Node> m_target;  ///< The magnet that has caught it.
    Vec2 m_baseScale;
    Vec2 m_baseScaleFx;
    Tween m_sequence;
    Ref<Rig> m_animation;
};

}  // namespace grove
