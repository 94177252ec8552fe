#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace grove {

/// A panel with pads for left, right and jump, each of which a key can stand in for.
class HeldButtons : public Component {
public:
    /// Declares the pads' handlers. Overrides call it.
    void Describe(Fields& fields) override {
        fields.Handler("OnLeftPointerEnter", &HeldButtons::OnLeftPointerEnter);
        fields.Handler("OnLeftPointerExit", &HeldButtons::OnLeftPointerExit);
        fields.Handler("OnRightPointerEnter", &HeldButtons::OnRightPointerEnter);
        fields.Handler("OnRightPointerExit", &HeldButtons::OnRightPointerExit);
        fields.Handler("OnJumpPointerEnter", &HeldButtons::OnJumpPointerEnter);
        fields.Handler("OnJumpPointerExit", &HeldButtons::OnJumpPointerExit);
    }

protected:
    /// Of the hero's colour on the pads.
    static constexpr float TINT_ALPHA = 0.471f;

    bool LeftHeld() const { return IsHeld(m_leftEnter, m_leftTapped, Key::Left); }
    bool RightHeld() const { return IsHeld(m_rightEnter, m_rightTapped, Key::Right); }
    bool JumpHeld() const { return IsHeld(m_jumpEnter, m_jumpTapped, Key::Space) || IsHeld(false, false, Key::Up); }
    /// A finger that still rests on a pad has to enter it anew.
    void ReleasePads() {
        m_leftEnter = m_rightEnter = m_jumpEnter = false;
        PadsSeen();
    }
    /// Call once a step, or a frame, has read the pads. Until then a pad that was let go counts as held, so that a
    /// tap shorter than the time between two steps still moves or jumps.
    void PadsSeen() { m_leftTapped = m_rightTapped = m_jumpTapped = false; }

private:
    static bool IsHeld(bool pad, bool tapped, Key key) {
        return (pad && Input::TouchCount() > 0) || tapped ||
               (Time::InPhysicsStep() ? Input::HeldInStep(key) : Input::Held(key));
    }

    void OnLeftPointerEnter() {
        m_leftEnter = m_leftTapped = true;
        m_rightEnter = m_rightTapped = false;
    }
    void OnRightPointerEnter() {
        m_rightEnter = m_rightTapped = true;
        m_leftEnter = m_leftTapped = false;
    }
    void OnJumpPointerEnter() { m_jumpEnter = m_jumpTapped = true; }
    void OnLeftPointerExit() { m_leftEnter = false; }
    void OnRightPointerExit() { m_rightEnter = false; }
    void OnJumpPointerExit() { m_jumpEnter = false; }

    bool m_leftEnter = false;
    bool m_rightEnter = false;
    bool m_jumpEnter = false;
    // Entered since the last read.
    bool m_leftTapped = false;
    bool m_rightTapped = false;
    bool m_jumpTapped = false;
};

}  // namespace grove
