#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Shows a hint while a hero stands in its zone, in a bubble that keeps out from under the HUD.
class ObjectHint final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnTriggerStay(Collider& other) override { Show(other, true); }
    void OnTriggerExit(Collider& other) override { Show(other, false); }
    void Show(const Collider& other, bool shown);
    Routine DelayActive();

    float m_time = 0;  ///< Seconds from the level's start in which the player is left to think.
    Ref<Node> m_anim;

    bool m_active = false;
    Vec2 m_bubbleAt;  ///< Where the level puts the bubble, in the hint's terms.
};

}  // namespace grove
