#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

/// Turns counter-clockwise without end. Its key starts it and pauses it by turns.
class ObjectDoorRotate final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override { m_tween.Kill(); }
    void OnTrigger(const std::string& key, bool state);

    std::string m_key;
    float m_speed = 1;  ///< Seconds for a full turn.

    bool m_state = false;  ///< Turning.
    Tween m_tween;
};

}  // namespace grove
