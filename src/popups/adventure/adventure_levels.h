#pragma once

#include "core/loader_config.h"

namespace grove {

/// The count of stars over the goal.
constexpr const char* FORMAT_STAR = "{0}/{1}";
/// Coins for winning a level whose chick is already free.
constexpr int ADVENTURE_REWARD = 500;

int AdventureCount();
/// The goal and the caged skin of the level with that index. Throws `ContentError` when it has none.
const AdventureConfig& AdventureAt(int index);
/// Makes it the level that `MainController::PlayAdventure` starts.
void ChooseAdventure(int index);

/// What the button that leaves a result says: "Next", or "Back" after the last level.
const char* LeaveResultText();
/// Closes a result, and opens the level select in its place.
void LeaveResult(PopupType result);

}  // namespace grove
