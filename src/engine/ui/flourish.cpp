/*
 * Works out a shift, a turn and a scale from real time and warps the painter by them, without
 * touching the node's transform.
 */
#include "engine/ui/flourish.h"

#include "engine/render/painter.h"

namespace grove {

GROVE_COMPONENT(Flourish);

void Flourish::Describe(Fields& fields) {
    fields.Add("spin", m_spin);
    fields.Add("pulse", m_pulse);
    fields.Add("rock", m_rock);
    fields.Add("bob", m_bob);
    fields.Add("period", m_period);
}

void Flourish::Dress(Painter& painter) const {
    const double now = Time::RealNow();
    const float phase = 2 * PI * static_cast<float>(std::fmod(now / m_period, 1));
    const float swing = (1 - std::cos(phase)) / 2;
    const float angle = static_cast<float>(std::fmod(now * m_spin, 360)) + m_rock * std::sin(phase);
    const float scale = 1 + m_pulse * swing;
    const Transform world = GetNode().DrawTransform();
    // Points go back into the node's space, move there and return, so shift and turn follow the
    // node's own axes.
    painter.Warp(world * Transform::From(m_bob * swing, angle, {scale, scale}) * world.Inverse());
}

}  // namespace grove
