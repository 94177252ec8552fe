#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Whether this is the solid part of something that moves. Of a hero's colliders only its body counts.
bool MakesSplash(const Collider& collider);
/// Plays `effect` under `water` at the foot of `collider`, and ripples the water's surfaces there.
void Splash(Prefab effect, Node& water, const Collider& collider);

}  // namespace grove
