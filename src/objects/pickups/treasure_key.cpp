/*
 * Both kinds of treasure key end in PickUp, but reach it by different ways. A standing key pulses
 * from the start and is taken through its trigger. A thrown one can be taken by collision while it
 * falls; on touching the ground it loses its body, becomes a trigger and pulses like the other.
 */
#include "objects/pickups/treasure_key.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectKeySpecial);
GROVE_COMPONENT(KeyDropEffect);

void TreasureKey::OnTriggerEnter(Collider& other) {
    PickUp(HeroOf(other));
}

void TreasureKey::Pulse() {
    Tweens::Scale(GetNode(), m_baseScale + Vec2{0.15f, 0.15f}, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopKind::Yoyo);
}

void TreasureKey::PickUp(const Player* hero) {
    // The hero is tested first, so a touch without one leaves the key to be taken later.
    if (!hero || std::exchange(m_stop, true)) return;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM);
    Tweens::Kill(&GetNode());
    GetNode().SetLocalScale(m_baseScale);
    GameController::UpdateKeyTreasure(1, Position(), hero->direction());
    GetNode().Destroy();
}

void KeyDropEffect::Verify() {
    RefuseIf(!Get<Body>() || !Get<BoxCollider>(), "needs a Body and a BoxCollider");
}

void KeyDropEffect::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Tag() == GameConstant::TAG_GROUND) DelayRemoveRb();
    PickUp(HeroOf(collision));
}

void KeyDropEffect::DelayRemoveRb() {
    // Further ground contacts must not start a second pulse over the first.
    if (std::exchange(m_lying, true)) return;
    Get<Body>()->Remove();
    Get<BoxCollider>()->SetTrigger(true);
    GetNode().SetLayer(Layers::Index("item"));
    Pulse();
}

}  // namespace grove
