/*
 * A booster that floats up and down until its own hero touches it, then hands its layer mask,
 * duration and speed to the flappy mode's controller and destroys itself. The floating starts from
 * the height stored in OnCreate, which must therefore run before OnStart.
 */
#include "objects/pickups/object_ghost_immortal.h"

#include "engine/tween/tween.h"
#include "level/flappy_chick_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float FLOAT_HEIGHT = 0.3f;
constexpr float FLOAT_SECONDS = 1;  ///< Each way.

}  // namespace

GROVE_COMPONENT(ObjectGhostImmortal);

void ObjectGhostImmortal::Describe(Fields& fields) {
    fields.Add("m_playerType", m_playerType);
    fields.Add("m_layerMask", m_layerMask);
    fields.Add("m_maxVelocity", m_maxVelocity);
    fields.Add("m_time", m_time);
}

void ObjectGhostImmortal::OnStart() {
    const auto floatTo = [this](float y) { return Tweens::MoveY(GetNode(), y, FLOAT_SECONDS).SetEase(Ease::Linear); };
    m_immortalSequence = Tweens::Sequence(this).Append(floatTo(m_baseY + FLOAT_HEIGHT)).Append(floatTo(m_baseY));
    m_immortalSequence.SetLoops(Tween::FOREVER);
}

void ObjectGhostImmortal::OnTriggerEnter(Collider& other) {
    // The hero is tested first, so that a touch by anything else does not use the booster up.
    if (!HeroOf(other, m_playerType) || std::exchange(m_opened, true)) return;
    FlappyChickController::IgnoreMaskGhostImmortal(m_layerMask);
    FlappyChickController::GhostImmortal(m_time);
    FlappyChickController::UpdateVelocityChick(m_maxVelocity);
    GetNode().Destroy();
}

}  // namespace grove
