/*
 * Opens a two-part door once, for a hero who touches it while its key is held. The touch only asks
 * GameController to use the key; the halves move when the key's signal arrives in OnTrigger.
 * m_trigger keeps the request from being repeated and m_stop does the same for the opening, and
 * neither is ever taken back.
 */
#include "objects/doors/object_door_key.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "level/game_controller.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float TRAVEL = 2.3f;
constexpr float TRAVEL_SECONDS = 0.5f;

}  // namespace

GROVE_COMPONENT(ObjectDoorKey);

void ObjectDoorKey::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Require("m_top", m_top);
    fields.Require("m_bot", m_bot);
    fields.Require("m_topCollider", m_topCollider);
    fields.Require("m_botCollider", m_botCollider);
}

void ObjectDoorKey::OnBuild() {
    RefuseIf(!Get<BoxCollider>(), "a key door needs a BoxCollider on its node");
    KeyReceiver::OnBuild();
}

void ObjectDoorKey::OnCreate() {
    m_collider = Get<BoxCollider>();
    KeyReceiver::OnCreate();
}

// Checked for as long as the touch lasts, so a key gained while already at the door still counts.
void ObjectDoorKey::OnTriggerStay(Collider& other) {
    if (m_stop || m_trigger || !IsHeroPart(other) || !MainModel::HasKey(m_key)) return;
    m_trigger = true;
    GameController::ActiveKey(m_key, Position());
}

void ObjectDoorKey::OnTrigger(bool) {
    if (m_stop) return;
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, HEARD_FAR, Position());
    m_stop = true;
    // Waits for the end of the slide, so the door blocks the way for the whole 0.5 s.
    const auto onOpen = [this] {
        m_topCollider->SetEnabled(false);
        m_botCollider->SetEnabled(false);
        m_collider->SetEnabled(false);
        m_sound.Stop();
    };
    Tweens::LocalMoveY(*m_top, TRAVEL, TRAVEL_SECONDS);
    Tweens::LocalMoveY(*m_bot, -TRAVEL, TRAVEL_SECONDS).OnComplete({this, onOpen});
}

}  // namespace grove
