/*
 * Ties an effect's life to its rig: the first finished clip that does not loop runs the subclass's
 * hook and then destroys the node.
 */
#include "objects/effects/one_shot_effect.h"

namespace grove {

GROVE_COMPONENT(EffectDead);
GROVE_COMPONENT(EffectJump);

void OneShotEffect::OnCreate() {
    m_skeletal->completed.Add(this, [this](const RigEntry& entry) {
        if (entry.Loops()) return;
        OnPlayed();
        GetNode().Destroy();
    });
}

}  // namespace grove
