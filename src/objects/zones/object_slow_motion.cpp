/*
 * The first hero of the chosen type to enter turns slow motion on, and the zone destroys its own
 * node once the controller's event reports that slow motion is off.
 */
#include "objects/zones/object_slow_motion.h"

#include "level/flappy_chick_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectSlowMotion);

void ObjectSlowMotion::Describe(Fields& fields) {
    fields.Add("m_playerType", m_playerType);
}

void ObjectSlowMotion::OnCreate() {
    FlappyChickController::onSlowMotion.Add(this, &ObjectSlowMotion::OnSlowMotion);
}

void ObjectSlowMotion::OnTriggerEnter(Collider& other) {
    if (m_opened || !HeroOf(other, m_playerType)) return;
    m_opened = true;
    FlappyChickController::SlowMotion(true);
}

void ObjectSlowMotion::OnSlowMotion(bool slow) {
    // A zone not yet entered ignores the event, so it outlasts a slow motion begun elsewhere.
    if (slow || !m_opened) return;
    if (auto* area = Get<BoxCollider>()) area->SetEnabled(false);
    GetNode().Destroy();
}

}  // namespace grove
