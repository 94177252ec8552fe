/*
 * Carries one hero on another's back. Enabling the seat looks up the rider, lifts the mount's
 * markers and turns the rider's body kinematic and its hero colliders into triggers; disabling it
 * reverses this. In between, the rider is put on the seat at the physics step and again after the
 * update, then at the point where the seat is drawn.
 */
#include "level/modes/rider_lock.h"

#include "engine/render/world_sprite.h"

namespace grove {
namespace {

constexpr const char* LOCK_NODE = "lock";

}  // namespace

GROVE_COMPONENT(RiderLock);

void RiderLock::Show(const Player& mount, bool shown) {
    mount.GetNode().FindChild(LOCK_NODE)->SetActive(shown);
}

void RiderLock::Describe(Fields& fields) {
    fields.Add("m_riderType", m_riderType);
    fields.Require("m_markers", m_markers);
    fields.Add("m_markerLift", m_markerLift);
}

void RiderLock::OnEnable() {
    m_rider = Player::Find(m_riderType);
    Hold(true);
}

void RiderLock::OnDisable() {
    Hold(false);
}

void RiderLock::Hold(bool held) const {
    if (!m_rider || !m_markers) return;
    m_markers->SetLocalPosition({0, held ? m_markerLift : 0});
    Body& body = m_rider->controller().Rigidbody();
    body.SetType(held ? BodyType::Kinematic : BodyType::Dynamic);
    body.SetInterpolated(!held);
    m_rider->GetNode().ForEach<Collider>([held](Collider& part) {
        if (part.Tag() == GameConstant::TAG_PLAYER) part.SetTrigger(held);
    });
}

void RiderLock::Seat(Vec2 point) const {
    if (!m_rider) return;
    m_rider->GetNode().SetPosition(point);
    // Speed picked up before or during the ride is dropped, so none is left when the rider gets
    // down.
    m_rider->controller().Rigidbody().SetVelocity({});
    // The rider's own rider must not trail a frame behind.
    const Node* next = m_rider->GetNode().FindChild(LOCK_NODE);
    if (next && next->IsActive()) next->Get<RiderLock>()->Seat(next->Position());
}

void RiderLock::OnAfterUpdate() {
    Seat(GetNode().DrawTransform().origin);
    // A seat is not left hanging in the air when its mount has vanished.
    Get<WorldSprite>()->SetEnabled(GetNode().Parent()->Get<Player>()->Skeleton().IsVisible());
}

}  // namespace grove
