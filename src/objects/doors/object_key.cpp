/*
 * A pickup that passes through two phases, told apart by two flags. A hero's touch hides it and
 * lets the effect report it as held; a call for the same m_key takes it off the held keys, shows
 * it and flies it to the position given. Arrival fires the trigger and then ends the node.
 */
#include "objects/doors/object_key.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "level/game_controller.h"
#include "level/scene/game_play_scene.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"
#include "objects/common/key_colors.h"
#include "objects/common/pickup_effects.h"

namespace grove {
namespace {

constexpr float FLIGHT_SECONDS = 0.5f;

}  // namespace

GROVE_COMPONENT(ObjectKey);

void ObjectKey::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Require("m_effect", m_effect);
}

void ObjectKey::OnBuild() {
    PaintKey(GetNode(), m_key);
}

void ObjectKey::OnStart() {
    GameController::keyActiveEvent.Add(this, &ObjectKey::OnKeyActive);
}

void ObjectKey::OnTriggerEnter(Collider& other) {
    // A key that flies without having been collected must not be picked up on the way.
    if (m_stop || m_active || !IsHeroPart(other)) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_EAT_ITEM, HEARD_NEAR, false, Position());
    m_stop = true;
    GetNode().SetActive(false);
    ReleaseEffect(*m_effect, GetNode(), {this, [this] { GameController::PickupKey(m_key); }});
}

void ObjectKey::OnKeyActive(const std::string& key, Vec2 position) {
    // The flag keeps a repeated call from starting a second flight.
    if (key != m_key || m_active) return;
    m_active = true;
    GameController::RemoveKey(m_key);
    Node& node = GetNode();
    // A collected key is placed while still hidden, so that it reappears at the HUD target and not
    // where it was picked up.
    node.SetPosition(GamePlayScene::keyTarget->Position());
    node.SetAngle(GamePlayScene::keyTarget->Angle());
    node.SetActive(true);
    Tweens::Move(node, position, FLIGHT_SECONDS).SetEase(Ease::OutQuad).OnComplete({this, &ObjectKey::OnArrived});
}

void ObjectKey::OnArrived() {
    GameController::DoTrigger(m_key, true);
    GetNode().Destroy();
}

}  // namespace grove
