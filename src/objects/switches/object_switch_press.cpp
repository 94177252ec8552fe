/*
 * Lists the colliders that press a plate, and sends its key as true when the first arrives and as
 * false when the last has left. Later arrivals merely join the list, so a box keeps the plate down
 * after the hero beside it walks off.
 */
#include "objects/switches/object_switch_press.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "level/game_controller.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"
#include "objects/common/key_colors.h"

namespace grove {
namespace {

using namespace GameConstant;

constexpr float TRAVEL_SECONDS = 0.2f;

bool Presses(const Collider& collider) {
    return IsHeroPart(collider) || collider.Tag() == TAG_OBJECT_BOX || collider.Tag() == TAG_MONSTER_MOVE_GROUND;
}

}  // namespace

GROVE_COMPONENT(ObjectSwitchPress);

void ObjectSwitchPress::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Require("m_button", m_button);
}

void ObjectSwitchPress::OnBuild() {
    PaintKey(GetNode(), m_key);
}

void ObjectSwitchPress::OnTriggerEnter(Collider& other) {
    if (!Presses(other)) return;
    m_colliders.Add(other);
    if (m_on) return;
    SoundManager::PlaySound3D(AUDIO_OBJECT_SWITCH_PRESS, HEARD_NEAR, false, Position());
    SetOn(true);
}

void ObjectSwitchPress::OnTriggerExit(Collider& other) {
    m_colliders.Remove(other);
    if (m_on && m_colliders.IsEmpty()) SetOn(false);
}

void ObjectSwitchPress::SetOn(bool on) {
    m_on = on;
    // A quick step on and off would otherwise leave two moves pulling at the button.
    Tweens::Kill(m_button);
    Tweens::LocalMoveY(*m_button, on ? 0 : m_posY, TRAVEL_SECONDS);
    GameController::DoTrigger(m_key, on);
}

}  // namespace grove
