#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

/// A popup here is a node with a child named "panel".
namespace grove::ScaleHelper {

/// Shows the popup and grows its panel from nothing.
void ScaleOpenPopup(Node& popup);
/// Shrinks the panel from its full size, then hides the popup.
void ScaleClosePopup(Node& popup);
void ScaleObject(Node& node, float startValue, float endValue, float duration, Callback<> onComplete = {});

}  // namespace grove::ScaleHelper
