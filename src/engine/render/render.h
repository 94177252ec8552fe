#pragma once

#include "engine/render/draw_list.h"

namespace grove::Render {

/// Turns every enabled drawable into triangles, as the main camera sees them. Needs no display. The list is good
/// until the next call.
const DrawList& DrawWorld();

/// Of the last DrawWorld.
int DrawCalls();

}  // namespace grove::Render
