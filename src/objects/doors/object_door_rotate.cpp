#include "objects/doors/object_door_rotate.h"

#include "level/game_controller.h"
#include "objects/common/key_colors.h"

namespace grove {

GROVE_COMPONENT(ObjectDoorRotate);

void ObjectDoorRotate::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Add("m_speed", m_speed);
}

void ObjectDoorRotate::OnBuild() {
    RefuseIf(m_speed <= 0, "m_speed must be above 0");
    PaintKey(GetNode(), m_key);
}

void ObjectDoorRotate::OnCreate() {
    GameController::triggerEvent.Add(this, &ObjectDoorRotate::OnTrigger);
}

void ObjectDoorRotate::OnTrigger(const std::string& key, bool) {
    if (key != m_key) return;
    m_state = !m_state;
    if (!m_state) {
        m_tween.Pause();
    } else if (m_tween) {
        m_tween.Play();
    } else {
        m_tween = Tweens::RotateBy(GetNode(), 360, m_speed).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    }
}

}  // namespace grove
