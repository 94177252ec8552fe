#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace grove {

/// False when nothing at or under `node` is part of its canvas's picture: it is inactive, flattened, faded out, or
/// a canvas of its own.
bool IsShown(const Node& node);

Vec2 ScreenToWorld(const Canvas& canvas, ScreenPoint point);
ScreenPoint WorldToScreen(const Canvas& canvas, Vec2 point);

/// The frontmost node that catches a finger at that point, or null.
Node* HitTest(ScreenPoint point);

}  // namespace grove
