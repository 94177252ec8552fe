#include "objects/carriers/object_car_truckle.h"

#include "engine/render/world_sprite.h"
#include "level/input_actions.h"
#include "objects/common/glide.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float STEER_STEP = 0.1f;
/// The share of the way to its target that the cart covers in a sixtieth of a second.
constexpr float GLIDE = 0.05f;
constexpr float WHEEL_DEGREES_PER_UNIT = -100;

}  // namespace

GROVE_COMPONENT(ObjectCarTruckle);

void ObjectCarTruckle::Describe(Fields& fields) {
    fields.Require("m_truckle", m_truckle);
    fields.Require("m_line", m_line);
    fields.Require("m_wheelLeft", m_wheelLeft);
    fields.Require("m_wheelRight", m_wheelRight);
}

void ObjectCarTruckle::OnStart() {
    m_startPos = m_target = m_truckle->LocalPosition();
}

void ObjectCarTruckle::OnTriggerEnter(Collider& other) {
    Player* hero = HeroByFeet(other);
    if (!m_players.Add(hero)) return;
    hero->GetNode().SetParent(&GetNode());
    StopListening();
    InputActions::leftAction.Add(this, [this](PlayerType) { Steer(-1); });
    InputActions::rightAction.Add(this, [this](PlayerType) { Steer(1); });
}

// At every step, because a rider gets all its buttons back when it recovers from a blow.
void ObjectCarTruckle::OnTriggerStay(Collider& other) {
    Player* hero = HeroByFeet(other);
    if (!hero || hero->GetNode().Parent() != &GetNode()) return;
    hero->LockMove();
    // It comes aboard at a run, and would slide off the far end.
    hero->controller().ReleaseMove();
}

void ObjectCarTruckle::OnTriggerExit(Collider& other) {
    Player* hero = HeroByFeet(other);
    if (!m_players.Remove(hero)) return;
    hero->Reset();
    if (m_players.IsEmpty()) StopListening();
}

void ObjectCarTruckle::StopListening() {
    InputActions::leftAction.Remove(this);
    InputActions::rightAction.Remove(this);
}

void ObjectCarTruckle::Steer(float direction) {
    const float farthest = m_startPos.x + m_line->Size().x - LENGTH;
    m_target.x = std::max(m_startPos.x, std::min(m_target.x + direction * STEER_STEP, farthest));
}

void ObjectCarTruckle::OnAfterUpdate() {
    if (!m_players.HasActive()) return;
    m_lastPosX = m_truckle->LocalPosition().x;
    m_truckle->SetLocalPosition(Glide(m_truckle->LocalPosition(), m_target, GLIDE));
    const float turn = (m_truckle->LocalPosition().x - m_lastPosX) * WHEEL_DEGREES_PER_UNIT;
    for (Node* wheel : {m_wheelLeft.Get(), m_wheelRight.Get()}) wheel->SetLocalAngle(wheel->LocalAngle() + turn);
}

}  // namespace grove
