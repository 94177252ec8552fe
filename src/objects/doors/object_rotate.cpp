/*
 * A turn is one tween: Play builds it when none is held and otherwise only restores its time
 * scale, while a trigger halts it with a scale of 0 or, where inverting is allowed, hands it to
 * Reverse. The two world points become angles once, at creation.
 */
#include "objects/doors/object_rotate.h"

namespace grove {

GROVE_COMPONENT(ObjectRotate);

void ObjectRotate::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Add("m_timeRotate", m_timeRotate);
    fields.Add("m_useLimits", m_useLimits);
    fields.Add("m_minAngle", m_minAngle);
    fields.Add("m_maxAngle", m_maxAngle);
    fields.Add("m_sweep", m_sweep);
    fields.Add("m_clockwise", m_clockwise);
    fields.Add("m_loop", m_loop);
    fields.Add("m_loopType", m_loopType);
    fields.Add("m_canInvert", m_canInvert);
}

void ObjectRotate::UpdateLocalPosition(Vec2 localMin, Vec2 localMax) {
    m_minAngle = GetNode().ToWorld(localMin);
    m_maxAngle = GetNode().ToWorld(localMax);
}

void ObjectRotate::OnBuild() {
    RefuseIf(m_timeRotate <= 0, "m_timeRotate must be above 0");
    RefuseIf(std::abs(m_sweep) >= 360, "m_sweep must be less than a full turn");
    RefuseIf(m_useLimits && m_sweep == 0 && m_minAngle == m_maxAngle, "a limited turn needs m_sweep or two points");
    // With limits, the sign of the sweep overrides the m_clockwise field: -90 turns clockwise.
    if (m_useLimits && m_sweep != 0) m_clockwise = m_sweep < 0;
    KeyReceiver::OnBuild();
}

void ObjectRotate::OnCreate() {
    m_rig = Get<Body>();
    // Must come before the node is turned below, since the points are taken from the pose it was
    // placed in.
    if (m_sweep != 0) UpdateLocalPosition({1, 0}, Vec2{1, 0}.Rotated(m_sweep));
    m_minAngleValue = (m_minAngle - Position()).Angle();
    m_maxAngleValue = (m_maxAngle - Position()).Angle();
    if (m_useLimits) GetNode().SetAngle(m_minAngleValue);
    KeyReceiver::OnCreate();
}

void ObjectRotate::OnStart() {
    if (!m_key.empty()) return;
    m_state = true;
    Play();
}

void ObjectRotate::OnTrigger(bool) {
    m_state = !m_state;
    if (m_canInvert && m_tweener) {
        Reverse();
    } else if (m_state) {
        Play();
    } else {
        // The state goes off only after it was on, so Play has already made the tween.
        m_tweener->SetTimeScale(0);
    }
}

void ObjectRotate::Play() {
    if (m_tweener) {
        m_tweener->SetTimeScale(1);
        return;
    }
    const float direction = m_clockwise ? -1 : 1;
    // The difference is wrapped to the way round asked for: from 90 to 0 is +270
    // counter-clockwise, but -90 clockwise.
    const float sweep = direction * (m_useLimits ? Repeat(direction * (m_maxAngleValue - m_minAngleValue), 360) : 360);
    if (m_useLimits || m_rig) {
        const float from = m_useLimits ? m_minAngleValue : 0;
        m_tweener = Tweens::Value(this, from, from + sweep, m_timeRotate, [this](float angle) { TurnTo(angle); });
    } else {
        m_tweener = Tweens::RotateBy(GetNode(), sweep, m_timeRotate);
    }
    m_tweenerKilled = false;
    m_tweener->SetEase(Ease::Linear).OnRemove({this, [this] { m_tweenerKilled = true; }});
    if (m_loop) m_tweener->SetLoops(Tween::FOREVER, m_loopType);
}

void ObjectRotate::Reverse() {
    // A limited turn that has ended needs a new tween, and without the reset Play would only set
    // the old one's time scale. A turn from 0 to 90 counter-clockwise comes back from 90 to 0
    // clockwise.
    if (m_useLimits && m_tweenerKilled) {
        std::swap(m_minAngleValue, m_maxAngleValue);
        m_clockwise = !m_clockwise;
        m_tweener.reset();
        Play();
    } else if (m_tweener->IsBackward()) {
        m_tweener->PlayForward();
    } else {
        m_tweener->PlayBackward();
    }
}

void ObjectRotate::TurnTo(float degrees) {
    if (m_rig) {
        m_rig->MoveRotation(degrees);
    } else {
        GetNode().SetAngle(degrees);
    }
}

}  // namespace grove
