#pragma once

#include <string_view>

#include "engine/base/event.h"

/// What a pickup leaves behind. Both take an inactive child out of `source`, so that it outlives it.
namespace grove {

class Node;
class WorldText;

/// Shows `effect` where `source` stands. When the rig on or under it completes a clip, `done` runs and the effect
/// is removed.
void ReleaseEffect(Node& effect, const Node& source, const Callback<>& done = {});

/// Shows `text`, floats it to 1.5 above `source` in 0.5 s, fades it in another 0.5 s and removes it.
void RaiseText(WorldText& label, const Node& source, std::string_view text);

}  // namespace grove
