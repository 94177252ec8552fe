#include "objects/effects/object_hint.h"

#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectHint);

void ObjectHint::Describe(Fields& fields) {
    fields.Add("m_time", m_time);
    fields.Require("m_anim", m_anim);
}

void ObjectHint::OnStart() {
    m_anim->SetActive(false);
    StartRoutine(DelayActive());
}

Routine ObjectHint::DelayActive() {
    co_await Seconds(m_time);
    m_active = true;
}

void ObjectHint::Show(const Collider& other, bool shown) {
    if (m_active && m_anim && IsHeroPart(other)) m_anim->SetActive(shown);
}

}  // namespace grove
