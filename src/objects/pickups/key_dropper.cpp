/*
 * Spawns the key beside this node rather than under it, and throws it upwards with a random push
 * to the left or right.
 */
#include "objects/pickups/key_dropper.h"

#include "core/game_extension.h"
#include "engine/physics/body.h"

namespace grove {

GROVE_COMPONENT(KeyDropper);

void KeyDropper::DropCoin(Vec2 position) {
    const Ref<Body> key = Instantiate(m_key, position + Vec2{0, 1}, GetNode().Parent()).Get<Body>();
    const Vec2 force{static_cast<float>(Random::Range(-100, 100)), static_cast<float>(Random::Range(100, 300))};
    key->SetVelocity(GameExtension::ConvertForceToVelocity(force, key->Mass()));
}

}  // namespace grove
