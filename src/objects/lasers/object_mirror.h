#pragma once

#include "engine/tween/tween.h"
#include "objects/common/key_receiver.h"

namespace grove {

/// A plate that turns beams. Each time its key is sent it turns to its other angle, or starts or stops swinging.
/// Without a key it never turns.
class ObjectMirror final : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

    /// Puts the plate at its starting angle.
    void UpdateRotate();
    /// Turns it back there.
    void ResetAngle() { m_tween.PlayBackward(); }

private:
    void OnBuild() override;
    void OnCreate() override;

    void OnTrigger(bool state) override;

    float m_startAngle = 0;
    float m_maxAngle = -1;
    float m_rotateSpeed = 1;  ///< Degrees a second.
    bool m_loop = false;
    Ref<Node> m_mirror;

    bool m_state = false;
    Tween m_tween;
};

}  // namespace grove
