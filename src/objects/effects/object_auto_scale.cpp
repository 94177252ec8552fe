/*
 * Builds a two-step sequence once, left paused; enabling the component runs it and disabling holds
 * it.
 */
#include "objects/effects/object_auto_scale.h"

namespace grove {

GROVE_COMPONENT(ObjectAutoScale);

void ObjectAutoScale::Describe(Fields& fields) {
    fields.Add("m_maxScale", m_maxScale);
    fields.Add("m_minScale", m_minScale);
    fields.Add("m_duration", m_duration);
    fields.Add("m_loop", m_loop);
}

void ObjectAutoScale::OnCreate() {
    // Both targets multiply this scale: from 2, with factors 0.5 and 1.5, it goes to 1 and then 3,
    // each in half of m_duration.
    m_localScale = GetNode().LocalScale();
    const auto half = [this](float scale) {
        return Tweens::Scale(GetNode(), m_localScale * scale, m_duration / 2).SetEase(Ease::Linear);
    };
    m_sequenceScale = Tweens::Sequence(this)
                          .Append(half(m_minScale))
                          .Append(half(m_maxScale))
                          .SetLoops(m_loop ? Tween::FOREVER : 1)
                          .Pause();
}

}  // namespace grove
