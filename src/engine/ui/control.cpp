/*
 * Decides whether a control may be used, which rectangle it covers and which names it is listed
 * under. The answers are worked out afresh on each call from the node, its widget and the groups
 * above.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"

namespace grove {

void Control::Describe(Fields& fields) {
    fields.Add("interactable", m_interactable);
    fields.Add("reach", m_reach);
}

void Control::OnBuild() {
    RefuseIf(!Get<Widget>(), "a control needs a Widget, an Image or a Label on its node");
}

bool Control::IsUsable() const {
    if (!IsLive() || !m_interactable) return false;
    // Starts at the control's own node, so a group there locks it too. A group that is not live
    // locks nothing.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Group* group = node->Get<Group>();
        if (node->IsDoomed() || (group && group->IsLive() && !group->IsInteractable())) return false;
    }
    return true;
}

Rect Control::Area() const {
    const Widget* widget = Get<Widget>();
    return widget ? widget->LocalBounds() : Rect{};
}

void Control::ListBindings(std::vector<std::string_view>& names, std::initializer_list<const Binding*> bindings) const {
    const size_t before = names.size();
    for (const Binding* binding : bindings) {
        if (*binding) names.push_back(binding->Name());
    }
    // Compared with the size before, as other controls may already have added names to the same
    // list.
    if (names.size() == before) names.push_back(GetNode().name);
}

}  // namespace grove
