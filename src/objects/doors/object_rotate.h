#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "objects/common/key_receiver.h"

namespace grove {

/// Turns its node, or its body, between two angles or in full turns. Its key starts it, and then pauses or reverses
/// it; without a key it runs from the start.
class ObjectRotate final : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

    Vec2 localMinAngle() const { return GetNode().ToLocal(m_minAngle); }
    Vec2 localMaxAngle() const { return GetNode().ToLocal(m_maxAngle); }
    void UpdateLocalPosition(Vec2 localMin, Vec2 localMax);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void OnTrigger(bool state) override;
    void Play();
    void Reverse();
    void TurnTo(float degrees);

    float m_timeRotate = 1;
    bool m_useLimits = true;
    /// Points in the world, toward which its x axis points at the start and at the end.
    Vec2 m_minAngle;
    Vec2 m_maxAngle;
    /// Stands in for the two points: degrees from the pose it was placed in, to the end.
    float m_sweep = 0;
    bool m_clockwise = false;
    bool m_loop = false;
    LoopKind m_loopType = LoopKind::Yoyo;
    bool m_canInvert = false;

    Ref<Body> m_rig;
    bool m_state = false;            ///< Running.
    std::optional<Tween> m_tweener;  ///< None before the first turn.
    bool m_tweenerKilled = false;    ///< The turn has ended.
    float m_minAngleValue = 0;
    float m_maxAngleValue = 0;
};

}  // namespace grove
