#pragma once

#include "engine/ui/button.h"

namespace grove {

/// Of the toggles under this node at most one is on, and the player cannot switch that one off.
class ToggleGroup final : public Component {};

class Toggle final : public PushControl {
public:
    void Describe(Fields& fields) override;
    void ListHandlers(std::vector<std::string_view>& names) const override { ListBindings(names, {&m_onChange}); }

    bool IsOn() const { return m_on; }
    /// A change runs the handler, after those of the group's toggles that it switches off.
    void SetOn(bool on) { Change(on, true); }
    void SetOnSilently(bool on) { Change(on, false); }

    Event<bool> changed;

private:
    void OnBuild() override;
    void OnTap(const Touch&) override;
    void Change(bool on, bool notify);
    void ShowState();

    bool m_on = false;
    Ref<Node> m_whenOn;
    Ref<Node> m_whenOff;
    Binding m_onChange;  ///< May take the `Toggle&` or its state.
};

}  // namespace grove
