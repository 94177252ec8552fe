#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace grove {

/// Makes its node pulse in size: to the least scale, then to the greatest, both relative to how it was made.
class ObjectAutoScale final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override { RefuseIf(m_loop && m_duration <= 0, "a looped pulse needs an m_duration"); }
    void OnCreate() override;
    void OnEnable() override { m_sequenceScale.Play(); }
    void OnDisable() override { m_sequenceScale.Pause(); }

    float m_maxScale = 1;
    float m_minScale = 0;
    float m_duration = 0;  ///< Of a whole pulse.
    bool m_loop = false;

    Tween m_sequenceScale;
    Vec2 m_localScale;
};

}  // namespace grove
