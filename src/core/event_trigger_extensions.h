#pragma once

#include "engine/ui/pointer_trigger.h"

/// Listeners on a UI node's pointer events. Each throws std::invalid_argument, naming the argument, for a missing
/// trigger or callback.
namespace grove::EventTriggerExtensions {

using Listener = Callback<const Touch&>;

void AddListener(PointerTrigger* eventTrigger, PointerNotice type, Listener call);
/// Callbacks cannot be compared, so a listener is known by its owner.
void RemoveListener(PointerTrigger* eventTrigger, PointerNotice type, const Object* call);
/// A handler bound in content stays.
void RemoveAllListeners(PointerTrigger* eventTrigger, PointerNotice type);

}  // namespace grove::EventTriggerExtensions
