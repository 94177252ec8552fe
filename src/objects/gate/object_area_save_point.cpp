/*
 * Replaces a hero's revival point with a fixed one while it stands in the area. Entering or
 * staying locks the hero's save point and stores the destination, and leaving unlocks it.
 */
#include "objects/gate/object_area_save_point.h"

#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectAreaSavePoint);

void ObjectAreaSavePoint::Describe(Fields& fields) {
    fields.Add("m_destination", m_destination);
    fields.Add("m_marker", m_marker);
    fields.Add("m_allowType", m_allowType);
}

void ObjectAreaSavePoint::OnCreate() {
    // The marker is read once here, so moving it later does not move the destination.
    if (m_marker) UpdateDestination(m_marker->Position());
    GameController::readyEvent.Add(this, [this] { m_ready = true; });
}

void ObjectAreaSavePoint::OnTriggerEnter(Collider& other) {
    const Player* hero = HeroOf(other, m_allowType);
    // A hero already inside when the ready event comes is taken at the next stay, which runs this
    // too.
    if (!m_ready || !hero) return;
    GameController::UpdateLockSavePoint(hero->playerType, true);
    GameController::SavePoint(GetDestination(), hero->playerType);
}

void ObjectAreaSavePoint::OnTriggerExit(Collider& other) {
    const Player* hero = HeroOf(other);
    if (m_ready && hero) GameController::UpdateLockSavePoint(hero->playerType, false);
}

}  // namespace grove
