/*
 * Keeps one value and passes each change on to the bar, the bound handler and the listeners, in
 * that order. The handle is moved after the update instead, so it also follows a track that layout
 * has moved.
 */
#include "engine/ui/slider.h"

namespace grove {

GROVE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", m_value);
    fields.Add("bar", m_bar);
    fields.Add("handle", m_handle);
    fields.Add("onChange", m_onChange);
}

void Slider::OnBuild() {
    Control::OnBuild();
    RefuseIf(m_value < 0 || m_value > 1, "value runs from 0 to 1");
    if (m_bar) m_bar->SetFill(m_value);
}

void Slider::SetValue(float value) {
    // Not-a-number fails the comparison and becomes 0, which covers 0 / 0 from a track without
    // width.
    value = value > 0 ? std::min(value, 1.f) : 0;
    // Stored before the handlers run, so they read the new value.
    if (std::exchange(m_value, value) == value) return;
    if (m_bar) m_bar->SetFill(value);
    m_onChange.Invoke(*this, value);
    changed.Raise(value);
}

Rect Slider::Track() const {
    return m_bar ? Transform::From(m_bar->GetNode().LocalPosition()).Bounds(m_bar->LocalBounds()) : Area();
}

void Slider::OnAfterUpdate() {
    if (!m_handle) return;
    const Vec2 place{Track().At({m_value, 0}).x, m_handle->LocalPosition().y};
    if (place != m_handle->LocalPosition()) m_handle->SetLocalPosition(place);
}

void Slider::OnDrag(const Touch& touch) {
    const Rect track = Track();
    SetValue((GetNode().ToLocal(touch.position).x - track.min.x) / track.Size().x);
}

}  // namespace grove
