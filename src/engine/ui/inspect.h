#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace grove {
class Node;
}

/// The UI as a player sees it. Both lists run back to front, in tree order.
namespace grove::Ui {

/// Every label that is on screen and not faded out, without markup.
std::vector<std::string> VisibleTexts();

struct TapTarget {
    /// The node's name for a control that has no handler bound in content.
    std::string handler;
    ScreenPoint point;
};

/// Every button, toggle, trigger and text field that is not hidden, covered, disabled or off screen, once for each
/// handler that a tap runs.
std::vector<TapTarget> TapTargets();

/// Where a finger would reach that node, unless it is hidden, covered or off screen.
std::optional<ScreenPoint> TapPoint(const Node& node);

}  // namespace grove::Ui
