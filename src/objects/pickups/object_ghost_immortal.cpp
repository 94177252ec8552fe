#include "objects/pickups/object_ghost_immortal.h"

#include "engine/tween/tween.h"
#include "level/flappy_chick_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectGhostImmortal);

void ObjectGhostImmortal::Describe(Fields& fields) {
    fields.Add("m_playerType", m_playerType);
    fields.Add("m_layerMask", m_layerMask);
    fields.Add("m_maxVelocity", m_maxVelocity);
    fields.Add("m_time", m_time);
}

void ObjectGhostImmortal::OnStart() {
    Tweens::MoveY(GetNode(), Position().y + 0.3f, 1).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopKind::Yoyo);
}

void ObjectGhostImmortal::OnTriggerEnter(Collider& other) {
    if (!HeroOf(other, m_playerType) || std::exchange(m_opened, true)) return;
    FlappyChickController::IgnoreMaskGhostImmortal(m_layerMask);
    FlappyChickController::GhostImmortal(m_time);
    FlappyChickController::UpdateVelocityChick(m_maxVelocity);
    GetNode().Destroy();
}

}  // namespace grove
