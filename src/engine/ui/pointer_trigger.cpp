/*
 * Passes each pointer notice on twice, first to the handler bound in content and then to the
 * listeners of the event.
 */
#include "engine/ui/pointer_trigger.h"

namespace grove {

using enum PointerNotice;

GROVE_COMPONENT(PointerTrigger);

void PointerTrigger::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("onDown", At(Down).binding);
    fields.Add("onUp", At(Up).binding);
    fields.Add("onEnter", At(Enter).binding);
    fields.Add("onExit", At(Exit).binding);
    fields.Add("onClick", At(Click).binding);
    fields.Add("onDrag", At(Drag).binding);
}

void PointerTrigger::ListHandlers(std::vector<std::string_view>& names) const {
    // Leaves out onExit and onDrag, so TapTargets does not list them.
    ListBindings(names, {&At(Down).binding, &At(Enter).binding, &At(Click).binding, &At(Up).binding});
}

void PointerTrigger::OnEnter(const Touch& touch) {
    ++m_fingersInside;
    Send(Enter, touch);
}

void PointerTrigger::OnExit(const Touch& touch) {
    // With two fingers inside, the first to leave just lowers the count.
    if (--m_fingersInside == 0) Send(Exit, touch);
}

bool PointerTrigger::TakesDrags() const {
    // Claims drags just when a handler or a listener would hear of them.
    return At(Drag).binding || At(Drag).event.HasListeners();
}

void PointerTrigger::Send(PointerNotice notice, const Touch& touch) {
    At(notice).binding.Invoke(*this);
    At(notice).event.Raise(touch);
}

}  // namespace grove
