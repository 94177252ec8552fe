/*
 * Sizes a column of wind from one height and keeps a list of the heroes afloat in it, so that Fall
 * is called once for each time they leave the ground.
 */
#include "objects/wind/object_fan.h"

#include "engine/physics/effectors.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"
#include "objects/wind/updraught.h"

namespace grove {

GROVE_COMPONENT(ObjectFan);

void ObjectFan::Describe(Fields& fields) {
    fields.Require("m_collider", m_collider);
    fields.Require("m_effector", m_effector);
    fields.Require("m_wind", m_wind);
    fields.Add("m_height", m_height);
}

void ObjectFan::OnBuild() {
    RefuseIf(m_height <= 0, "m_height must be above 0");
    UpdateHeight();
}

void ObjectFan::UpdateHeight() {
    SetHeight(*m_collider, m_height);
    // For a height of 4 the box runs from 0 to 4, the wind's scale is 0.6 and the effector's
    // surface lies at 5, above the box.
    m_collider->SetOffset({0, m_height / 2});
    m_wind->SetLocalScale({m_wind->LocalScale().x, 0.2f + 0.1f * m_height});
    m_effector->SetSurfaceLevel(m_height + 1);
}

void ObjectFan::OnTriggerStay(Collider& other) {
    Player* hero = HeroOf(other);
    if (!hero) return;
    NoticeLiftOff(*hero);
    if (hero->isGrounded()) {
        // Landing clears the entry, so that Add succeeds again at the next lift-off.
        m_players.Remove(hero);
    } else if (m_players.Add(hero)) {
        hero->Fall(false);
    }
}

void ObjectFan::OnTriggerExit(Collider& other) {
    m_players.Remove(HeroOf(other));
}

}  // namespace grove
