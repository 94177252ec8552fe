/*
 * Drops a hanging spike on whoever passes below. The sensing column is stretched to the ground at
 * the start, and the first hero part in it sets m_fall and starts Drop, which trembles and then
 * hands the body to physics. The falling part ignores contacts until m_fall is set, then breaks on
 * the next one and destroys the whole spike.
 */
#include "objects/hazards/object_flax_fall.h"

#include "engine/physics/physics.h"
#include "level/game_controller.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"

namespace grove {

namespace {

constexpr float TREMBLE_DEGREES = 12;
constexpr float TREMBLES_PER_SECOND = 14;

/// The hero whose body or back this is.
std::optional<PlayerType> StruckHero(const Collider& collider) {
    if (!IsHeroPart(collider)) return std::nullopt;
    if (const Player* hero = HeroOf(collider)) return hero->playerType;
    // A back has no Player of its own to be found by HeroOf, so its hero's type comes from
    // PlayerTop.
    if (const auto* back = collider.Get<PlayerTop>()) return back->playerType();
    return std::nullopt;
}

}  // namespace

GROVE_COMPONENT(ObjectFlaxFall);
GROVE_COMPONENT(ObjectFlaxFallChild);

void ObjectFlaxFall::Describe(Fields& fields) {
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Add("m_timeDelay", m_timeDelay);
    fields.Require("m_bodyRigid", m_bodyRigid);
    fields.Require("m_bodyBox", m_bodyBox);
    fields.Require("m_bodyRender", m_bodyRender);
    fields.Add("m_layerGround", m_layerGround);
}

void ObjectFlaxFall::OnStart() {
    const auto ground = Physics::CastRay(Position(), -GetNode().Up(), Physics::UNLIMITED, m_layerGround);
    // With no ground below, the column keeps the size it was given.
    if (!ground) return;
    SetHeight(*m_bodyBox, ground->distance);
    // Ground 4 below gives a column 4 high with its centre at -2, so it reaches from the spike
    // down to the ground.
    m_bodyBox->SetOffset({0, -ground->distance / 2});
}

void ObjectFlaxFall::OnTriggerEnter(Collider& other) {
    if (m_fall || !IsHeroPart(other)) return;
    m_bodyBox->SetEnabled(false);
    m_fall = true;
    StartRoutine(Drop());
}

Routine ObjectFlaxFall::Drop() {
    Tweens::ShakeAngle(m_bodyRender->GetNode(), TREMBLE_DEGREES, m_timeDelay, TREMBLES_PER_SECOND);
    co_await Seconds(m_timeDelay);
    m_bodyRigid->SetType(BodyType::Dynamic);
}

void ObjectFlaxFallChild::Describe(Fields& fields) {
    fields.Require("m_flax", m_flax);
    fields.Require("m_effectDead", m_effectDead);
}

void ObjectFlaxFallChild::OnTriggerEnter(Collider& other) {
    // One fall can touch several colliders; m_stop lets only the first do damage and leave an
    // effect.
    if (m_stop || !m_flax->IsFall()) return;
    m_stop = true;
    if (const auto hero = StruckHero(other)) GameController::UpdateHealth(-m_flax->GetDamage(), *hero);
    // Placed under the spike's parent, as an effect under the spike itself would be destroyed with
    // it.
    Instantiate(m_effectDead, Position(), m_flax->GetNode().Parent());
    m_flax->GetNode().Destroy();
}

}  // namespace grove
