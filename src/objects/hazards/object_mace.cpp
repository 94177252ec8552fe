/*
 * Drives a mace in an endless cycle of waiting, dropping, waiting and rising. One tween serves
 * every cycle: its completion calls OnLanded, which starts the rise, and its rewind calls
 * OnRaised, which starts the next drop. The chain is refitted as the body moves, and a rattle
 * plays during both runs. The outer area only tracks nearby heroes for the camera shake; the
 * damage comes from the child.
 */
#include "objects/hazards/object_mace.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/physics/physics.h"
#include "level/game_controller.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"

namespace grove {

namespace {

constexpr float CHAIN_AT_REST = 2;

}  // namespace

GROVE_COMPONENT(ObjectMace);
GROVE_COMPONENT(ObjectMaceChild);

void ObjectMace::Describe(Fields& fields) {
    fields.Add("m_timeWaitStart", m_timeWaitStart);
    fields.Add("m_timeMove", m_timeMove);
    fields.Add("m_timeWaitEnd", m_timeWaitEnd);
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Require("m_body", m_body);
    fields.Require("m_line", m_line);
    fields.Add("m_layer", m_layer);
    fields.Add("m_effectLand", m_effectLand);
}

void ObjectMace::OnBuild() {
    RefuseIf(m_timeMove <= 0, "m_timeMove must be above 0");
    RefuseIf(!Get<BoxCollider>(), "a mace needs a BoxCollider for its area");
}

void ObjectMace::OnStart() {
    // The area's width also serves as the hearing range of the mace's sounds.
    m_range = Get<BoxCollider>()->Size().x;
    m_startPos = m_body->Position();
    FitChain();
    const auto ground = Physics::CastRay(m_startPos, -m_body->Up(), Physics::UNLIMITED, m_layer);
    // Without ground below there is no end point, so the cycle never starts and the mace hangs
    // still.
    if (!ground) return;
    // The body's origin, not its lower edge, is what comes to rest on this point.
    m_endPos = ground->point;
    StartRoutine(WaitAndDrop());
}

Routine ObjectMace::WaitAndDrop() {
    co_await Seconds(m_timeWaitStart);
    // Empty only on the first drop; afterwards the kept tween is replayed.
    if (m_tween) {
        m_tween.PlayForward();
    } else {
        // The ease starts slowly and ends in a slam: at half the time the body has covered 1/32 of
        // the way.
        m_tween = Tweens::Move(*m_body, m_endPos, m_timeMove)
                      .SetEase(Ease::InQuint)
                      .Keep()
                      .OnUpdate({this, &ObjectMace::FitChain})
                      .OnComplete({this, &ObjectMace::OnLanded})
                      .OnRewind({this, &ObjectMace::OnRaised});
    }
    StartRattle();
}

void ObjectMace::OnLanded() {
    // The camera shakes only when a hero is in the area, so a distant mace does not disturb the
    // view.
    if (m_players.HasActive()) GameController::ShakeCamera();
    StartRoutine(WaitAndRise());
    m_sound.Stop();
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_MACE, m_range, false, m_body->Position());
    if (m_effectLand) Instantiate(m_effectLand, m_endPos, GetNode().Parent());
}

Routine ObjectMace::WaitAndRise() {
    co_await Seconds(m_timeWaitEnd);
    StartRattle();
    m_tween.PlayBackward();
}

void ObjectMace::OnRaised() {
    StartRoutine(WaitAndDrop());
    m_sound.Stop();
}

void ObjectMace::FitChain() {
    // At rest the chain is 2 long, and after a drop of 5 it is 7.
    SetHeight(*m_line, Distance(m_startPos, m_body->Position()) + CHAIN_AT_REST);
}

void ObjectMace::StartRattle() {
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, m_range, Position());
}

void ObjectMace::OnTriggerEnter(Collider& other) {
    m_players.Add(HeroOf(other));
}

void ObjectMace::OnTriggerExit(Collider& other) {
    m_players.Remove(HeroOf(other));
}

void ObjectMaceChild::OnTriggerEnter(Collider& other) {
    HurtHeroOf(other, m_parent->GetDamage());
}

}  // namespace grove
