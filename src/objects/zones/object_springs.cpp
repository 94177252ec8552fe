/*
 * Throws the chick on entry and marks the springs busy through one static event, of which every
 * created spring keeps the latest value in its own flag.
 */
#include "objects/zones/object_springs.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectSprings);

void ObjectSprings::Describe(Fields& fields) {
    fields.Add("m_force", m_force);
    fields.Require("m_animator", m_animator);
}

void ObjectSprings::Verify() {
    m_animator->RequireClips({"touch"});
}

void ObjectSprings::OnCreate() {
    m_triggerEvent.Add(this, [this](bool busy) { m_collid = busy; });
}

void ObjectSprings::OnTriggerEnter(Collider& other) {
    const Player* chick = HeroOf(other, PlayerType::Chick);
    if (!chick || m_collid) return;
    // Raised before the throw, so a neighbour entered in the same step already finds its flag set
    // and returns early.
    m_triggerEvent.Raise(true);
    chick->controller().AddSpringForce(GetNode().Up() * m_force);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SPRINGS, HEARD_NEAR, false, Position());
    m_animator->Play("touch");
}

void ObjectSprings::OnTriggerExit(Collider& other) {
    // Leaving one spring clears the flag in all of them.
    if (HeroOf(other, PlayerType::Chick)) m_triggerEvent.Raise(false);
}

}  // namespace grove
