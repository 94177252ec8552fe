#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace grove {

/// One line that the player types. A tap gives it the keyboard; enter, escape or a touch elsewhere takes it away.
class TextField final : public Control {
public:
    void Describe(Fields& fields) override;
    void ListHandlers(std::vector<std::string_view>& names) const override { ListBindings(names, {}); }

    const std::string& Text() const { return m_label->Text(); }
    void SetText(std::string_view text) { m_label->SetText(text); }
    void Focus();

    /// On enter, after the bound handler.
    Event<> submitted;

private:
    void OnBuild() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;
    void OnDisable() override { m_focused = false; }
    void OnPress(const Touch&) override { Focus(); }
    void Type(std::string_view typed);

    Ref<Label> m_label;
    Ref<Node> m_placeholder;  ///< Shown while it is empty and idle.
    Ref<Node> m_caret;        ///< A child of the label.
    int m_maxLength = 24;     ///< In characters.
    bool m_digitsOnly = false;
    Binding m_onSubmit;

    bool m_focused = false;
    std::int64_t m_focusFrame = -1;
    double m_blinkStart = 0;
};

}  // namespace grove
