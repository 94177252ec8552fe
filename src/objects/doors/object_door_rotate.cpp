/*
 * The first trigger builds one endless linear tween; later ones pause and resume it where it
 * stands, whatever state they carry.
 */
#include "objects/doors/object_door_rotate.h"

namespace grove {

GROVE_COMPONENT(ObjectDoorRotate);

void ObjectDoorRotate::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Add("m_speed", m_speed);
}

void ObjectDoorRotate::OnBuild() {
    RefuseIf(m_speed <= 0, "m_speed must be above 0");
    KeyReceiver::OnBuild();
}

void ObjectDoorRotate::OnTrigger(bool) {
    m_state = !m_state;
    // Off comes only after on, so the tween already exists here.
    if (!m_state) {
        m_tween.Pause();
    } else if (m_tween) {
        m_tween.Play();
    } else {
        m_tween = Tweens::RotateBy(GetNode(), 360, m_speed).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    }
}

}  // namespace grove
