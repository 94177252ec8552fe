/*
 * Switches a state and the two nodes that show it. Taps and both setters go through Change, which
 * also switches off the rest of the group.
 */
#include "engine/ui/toggle.h"

namespace grove {

GROVE_COMPONENT(Toggle);
GROVE_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    PushControl::Describe(fields);
    fields.Add("on", m_on);
    fields.Add("whenOn", m_whenOn);
    fields.Add("whenOff", m_whenOff);
    fields.Add("onChange", m_onChange);
}

void Toggle::OnBuild() {
    PushControl::OnBuild();
    ShowState();
}

void Toggle::OnTap(const Touch&) {
    // In a group a tap asks for on, so tapping the one that is on changes nothing.
    SetOn(!m_on || GetNode().GetInParents<ToggleGroup>());
}

void Toggle::Change(bool on, bool notify) {
    if (std::exchange(m_on, on) == on) return;
    ShowState();
    if (const ToggleGroup* group = on ? GetNode().GetInParents<ToggleGroup>() : nullptr) {
        group->GetNode().ForEach<Toggle>([&](Toggle& other) {
            // Toggles that find another group, such as a nested one, are left alone. Switching off
            // does not search the group, so this goes one level deep.
            if (&other != this && other.GetNode().GetInParents<ToggleGroup>() == group) other.Change(false, notify);
        });
    }
    if (!notify) return;
    m_onChange.Invoke(*this, on ? 1 : 0);
    changed.Raise(on);
}

void Toggle::ShowState() {
    if (m_whenOn) m_whenOn->SetActive(m_on);
    if (m_whenOff) m_whenOff->SetActive(!m_on);
}

}  // namespace grove
