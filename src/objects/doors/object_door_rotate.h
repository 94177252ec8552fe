#pragma once

#include "engine/tween/tween.h"
#include "objects/common/key_receiver.h"

namespace grove {

/// Turns counter-clockwise without end. Its key starts it and pauses it by turns.
class ObjectDoorRotate final : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnDestroy() override { m_tween.Kill(); }
    void OnTrigger(bool state) override;

    float m_speed = 1;  ///< Seconds for a full turn.

    bool m_state = false;  ///< Turning.
    Tween m_tween;
};

}  // namespace grove
