/*
 * Animates the press of a button as a spring and draws the result. OnAfterUpdate pulls the squash
 * towards 1 while a finger is down and towards 0 otherwise; Dress reads it to tint and shrink the
 * picture, leaving the node as it is. Button adds what happens on a tap.
 */
#include "engine/ui/button.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

// The spring behind the squash: down in about 0.06 s, and one soft bounce on release.
constexpr float STIFFNESS = 1100;
// Well below the critical 2 * sqrt(1100), about 66, so the spring overshoots.
constexpr float DAMPING = 30;
constexpr float LONGEST_STEP = 1.f / 120;
constexpr float AT_REST = 0.002f;

}  // namespace

GROVE_COMPONENT(Button);

void PushControl::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("normalColor", m_normalColor);
    fields.Add("pressedColor", m_pressedColor);
    fields.Add("disabledColor", m_disabledColor);
    fields.Add("pressedScale", m_pressedScale);
    fields.Add("greyWhenDisabled", m_greyWhenDisabled);
    fields.Add("feedback", m_feedback);
}

void PushControl::OnAfterUpdate() {
    const float target = IsPressed() ? 1 : 0;
    // Speed counts too, since the spring also passes its target in full swing. Snapping to exactly
    // 0 lets Dress skip the warp.
    if (std::abs(m_squash - target) < AT_REST && std::abs(m_squashSpeed) < AT_REST) {
        m_squash = target;
        m_squashSpeed = 0;
        return;
    }
    // Long frames are cut up to keep the spring stable: 0.02 s becomes two steps of 1/120 s and a
    // shorter one.
    for (float left = Time::RealDelta(); left > 0; left -= LONGEST_STEP) {
        const float step = std::min(left, LONGEST_STEP);
        m_squashSpeed += ((target - m_squash) * STIFFNESS - m_squashSpeed * DAMPING) * step;
        m_squash += m_squashSpeed * step;
    }
}

void PushControl::OnDisable() {
    // The finger count stays, because the release still comes.
    m_squash = 0;
    m_squashSpeed = 0;
}

void PushControl::Dress(Painter& painter) const {
    if (!m_feedback) return;
    if (!m_interactable && m_greyWhenDisabled) painter.SetGreyscale(true);
    // Clamped for the colour only; the scale below follows the overshoot, which makes the bounce
    // visible.
    painter.Tint(m_interactable ? Lerp(m_normalColor, m_pressedColor, Clamp01(m_squash)) : m_disabledColor);
    if (m_squash == 0) return;
    const float scale = Lerp(1.f, m_pressedScale, m_squash);
    const Vec2 centre = GetNode().DrawTransform().Point(Area().Centre());
    // The shift keeps the centre in place: at x = 100 and scale 0.92 it is 8, and 8 + 92 is 100
    // again.
    painter.Warp(Transform::From(centre * (1 - scale), 0, {scale, scale}));
}

void Button::Describe(Fields& fields) {
    PushControl::Describe(fields);
    fields.Add("onClick", m_onClick);
}

void Button::OnTap(const Touch&) {
    m_onClick.Invoke(*this);
    clicked.Raise();
}

}  // namespace grove
