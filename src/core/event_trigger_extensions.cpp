/*
 * Adds and removes listeners on the event that a trigger keeps for a kind of pointer notice. The
 * three calls reach that event through one lookup, which rejects a null trigger.
 */
#include "core/event_trigger_extensions.h"

#include <stdexcept>

namespace grove::EventTriggerExtensions {
namespace {

Event<const Touch&>& EntryOf(PointerTrigger* eventTrigger, PointerNotice type) {
    if (!eventTrigger) throw std::invalid_argument("eventTrigger");
    return eventTrigger->On(type);
}

}  // namespace

void AddListener(PointerTrigger* eventTrigger, PointerNotice type, Listener call) {
    // The trigger is checked before the callback, so when both are missing the exception names
    // eventTrigger.
    auto& entry = EntryOf(eventTrigger, type);
    if (!call) throw std::invalid_argument("call");
    entry.Add(std::move(call));
}

void RemoveListener(PointerTrigger* eventTrigger, PointerNotice type, const Object* call) {
    auto& entry = EntryOf(eventTrigger, type);
    if (!call) throw std::invalid_argument("call");
    entry.Remove(call);
}

void RemoveAllListeners(PointerTrigger* eventTrigger, PointerNotice type) {
    EntryOf(eventTrigger, type).Clear();
}

}  // namespace grove::EventTriggerExtensions
