/*
 * Turns the plate with a single tween, made at the first trigger and steered by all later ones.
 * The value sent with the key is ignored: each call flips m_state, which picks the way to go.
 */
#include "objects/lasers/object_mirror.h"

namespace grove {

GROVE_COMPONENT(ObjectMirror);

void ObjectMirror::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Add("m_startAngle", m_startAngle);
    fields.Add("m_maxAngle", m_maxAngle);
    fields.Add("m_rotateSpeed", m_rotateSpeed);
    fields.Add("m_loop", m_loop);
    fields.Require("m_mirror", m_mirror);
}

void ObjectMirror::OnBuild() {
    // The default m_maxAngle of -1 lies below the default start of 0, so a plate without a key
    // must skip these checks.
    if (!m_key.empty()) {
        RefuseIf(m_maxAngle <= m_startAngle, "m_maxAngle must be above m_startAngle");
        RefuseIf(m_rotateSpeed <= 0, "m_rotateSpeed must be above 0");
    }
    UpdateRotate();
    KeyReceiver::OnBuild();
}

void ObjectMirror::UpdateRotate() {
    m_mirror->SetLocalAngle(m_startAngle);
}

void ObjectMirror::OnCreate() {
    if (!m_key.empty()) KeyReceiver::OnCreate();
}

void ObjectMirror::OnTrigger(bool) {
    m_state = !m_state;
    if (!m_tween) {
        // From 0 to 90 degrees at 45 a second takes 2 seconds.
        const float seconds = (m_maxAngle - m_startAngle) / m_rotateSpeed;
        m_tween = Tweens::Rotate(*m_mirror, m_maxAngle, seconds).SetEase(Ease::Linear).Keep();
        if (m_loop) m_tween.SetLoops(Tween::FOREVER, LoopKind::Yoyo);
    } else if (m_state) {
        m_tween.PlayForward();
    } else if (m_loop) {
        m_tween.Pause();
    } else {
        ResetAngle();
    }
}

}  // namespace grove
