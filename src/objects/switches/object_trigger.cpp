/*
 * Sends m_key with m_value at a hero's touch and destroys its node; m_stop bars a second send if
 * another contact comes before the node is gone.
 */
#include "objects/switches/object_trigger.h"

#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectTrigger);

void ObjectTrigger::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Add("m_value", m_value);
}

void ObjectTrigger::OnTriggerEnter(Collider& other) {
    if (m_stop || m_key.empty() || !IsHeroPart(other)) return;
    m_stop = true;
    GameController::DoTrigger(m_key, m_value);
    GetNode().Destroy();
}

}  // namespace grove
