/*
 * Turns the angle of a hinged stick into an on/off state and sends that under each of the lever's
 * keys. A hero's touch raises s_masterEvent, which makes this lever the master and strips the
 * others of the role. On each update the master raises its pose and state, and levers with the
 * same sync key copy both without sending keys.
 */
#include "objects/switches/object_switch.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/physics/hinge_joint.h"
#include "level/game_controller.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"
#include "objects/common/key_colors.h"

namespace grove {
namespace {

// The stick's angle, from 0 to 360: a little above 0 it leans left, a little below 360 right.
constexpr float LOW_ZONE = 45;
constexpr float HIGH_ZONE = 315;
constexpr float LEANING_LEFT = 42;
constexpr float LEANING_RIGHT = 320;
// Far enough to end in the opposite zone: 80 past upright from 320 is 40, and from 42 it is 322.
constexpr float SWING = 80;

}  // namespace

GROVE_COMPONENT(ObjectSwitch);
GROVE_COMPONENT(ObjectSwitchChild);

void ObjectSwitch::Describe(Fields& fields) {
    fields.Add("m_keys", m_keys);
    fields.Add("m_syncKey", m_syncKey);
    fields.Add("m_invert", m_invert);
    fields.Require("m_switchJoin", m_switchJoin);
    fields.Require("m_switchIcon", m_switchIcon);
    fields.Require("m_guide", m_guide);
}

void ObjectSwitch::OnBuild() {
    RefuseIf(!m_switchJoin->Get<HingeJoint>(), "a lever's stick needs a HingeJoint");
    InitDirection();
    PaintKey(GetNode(), m_keys.empty() ? "" : m_keys.front());
    // Keys "a" and "b" give "a b ", so levers match only if they list the same keys in the same
    // order.
    if (m_syncKey.empty()) {
        for (const std::string& key : m_keys) m_syncKey += key + " ";
    }
}

void ObjectSwitch::InitDirection() {
    const float angle = m_invert ? LEANING_LEFT : LEANING_RIGHT;
    m_switchJoin->SetLocalAngle(angle);
    m_switchJoin->Get<HingeJoint>()->SetLimits(0, m_invert ? SWING : -SWING);
    m_switchIcon->SetLocalAngle(angle);
    m_guide->SetLocalScale({m_invert ? -1.f : 1.f, 1});
}

void ObjectSwitch::OnStart() {
    s_masterEvent.Add(this, [this](const Node& master) { m_master = &master == &GetNode(); });
    s_syncTransformEvent.Add(this, &ObjectSwitch::OnSyncTransform);
}

void ObjectSwitch::OnTriggerEnter(Collider& other) {
    if (!m_master && IsHeroPart(other)) s_masterEvent.Raise(GetNode());
}

void ObjectSwitch::OnUpdate() {
    const float angle = Repeat(m_switchJoin->LocalAngle(), 360);
    // Off rests on the right, or on the left when inverted, so both flags together tell the side
    // counted last.
    const bool wasLow = m_on != m_invert;
    // The state flips as the stick passes upright: starting at 320, it stays off at 359 and turns
    // on at 2.
    if (wasLow ? angle >= HIGH_ZONE : angle <= LOW_ZONE) {
        // Levers other than the master keep their state up to date too, but stay silent.
        m_on = !m_on;
        if (m_master) SendKeys();
    }
    m_switchIcon->SetLocalAngle(angle);
    if (m_master) s_syncTransformEvent.Raise(m_switchJoin->LocalPosition(), angle, m_syncKey, m_on);
}

void ObjectSwitch::SendKeys() {
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH, HEARD_NEAR, false, Position());
        GameController::DoTrigger(key, m_on);
        m_guide->SetActive(false);
    }
}

void ObjectSwitch::OnSyncTransform(Vec2 position, float angle, const std::string& syncKey, bool on) {
    // The event is shared, so the master hears its own call and has to skip it.
    if (m_master || syncKey != m_syncKey) return;
    m_switchJoin->SetLocalPosition(position);
    // By the short way round, because the hinge counts whole turns.
    m_switchJoin->SetLocalAngle(m_switchJoin->LocalAngle() + DeltaAngle(m_switchJoin->LocalAngle(), angle));
    // Copied along with the angle, or the next update would see a crossing and flip the state
    // itself.
    m_on = on;
}

void ObjectSwitchChild::OnCollisionStay(const Collision& collision) {
    CarryByFeet(collision.other, GetNode());
}

void ObjectSwitchChild::OnCollisionExit(const Collision& collision) {
    ReleaseByFeet(collision.other);
}

}  // namespace grove
