#pragma once

#include "engine/ui/control.h"

namespace grove {

/// What buttons and toggles share: they squash under a finger and turn grey while not interactable. Only the
/// picture changes, so the node's scale and colours are the game's to animate.
class PushControl : public Control {
public:
    void Describe(Fields& fields) override;
    void Dress(Painter& painter) const override;

    /// Tints it and all under it while it is neither pressed nor disabled.
    /// Without feedback it looks the same in every state.
    void SetFeedback(bool on) { m_feedback = on; }
    bool IsPressed() const { return m_fingers > 0; }

protected:
    void OnPress(const Touch&) override { ++m_fingers; }
    void OnRelease(const Touch&) override { --m_fingers; }
    void OnAfterUpdate() override;
    void OnDisable() override;

private:
    Color m_normalColor;
    Color m_pressedColor{0.88f, 0.88f, 0.88f};
    Color m_disabledColor;
    float m_pressedScale = 0.92f;
    bool m_greyWhenDisabled = true;
    bool m_feedback = true;

    int m_fingers = 0;
    float m_squash = 0;  ///< 1 when fully pressed; it swings a little below 0 on the way back.
    float m_squashSpeed = 0;
};

class Button final : public PushControl {
public:
    void Describe(Fields& fields) override;
    void ListHandlers(std::vector<std::string_view>& names) const override { ListBindings(names, {&m_onClick}); }

    /// Raised after the bound handler.
    Event<> clicked;

private:
    void OnTap(const Touch&) override;

    Binding m_onClick;
};

}  // namespace grove
