/*
 * Passes objects between portals through one event that all teleporters share. A portal that an
 * object enters puts it on its ignore list and raises its public key; each other portal with that
 * private key moves the object to its show point, turns its speed along the way out and grows it
 * from nothing. OnArrived then settles the lists of both ends, and the area's child component
 * clears an entry when the object leaves.
 */
#include "objects/teleporters/object_teleport.h"

#include "core/game_constant.h"
#include "engine/tween/tween.h"
#include "objects/carriers/object_box.h"
#include "objects/common/hero_contact.h"
#include "objects/common/key_colors.h"
#include "objects/monsters/object_monster_follow.h"

namespace grove {

namespace {

constexpr float GROWING_SECONDS = 0.1f;
constexpr int GULP_TRACK = 1;

bool CanTravel(const Collider& collider) {
    const std::string& tag = collider.Tag();
    return HeroOf(collider) || (tag == GameConstant::TAG_OBJECT_BOX && collider.Get<ObjectBox>()) ||
           (tag == GameConstant::TAG_MONSTER_MOVE_GROUND && collider.Get<ObjectMonsterFollow>());
}

}  // namespace

GROVE_COMPONENT(ObjectTeleport);
GROVE_COMPONENT(ObjectTeleportChild);

void ObjectTeleport::Describe(Fields& fields) {
    fields.Add("m_publicKey", m_publicKey);
    fields.Add("m_privateKey", m_privateKey);
    fields.Require("m_showPoint", m_showPoint);
    fields.Require("m_startShowPoint", m_startShowPoint);
    fields.Require("m_safeZone", m_safeZone);
    fields.Require("m_portal", m_portal);
}

void ObjectTeleport::OnBuild() {
    PaintKey(GetNode(), m_publicKey);
}

void ObjectTeleport::OnTriggerEnter(Collider& other) {
    Node& object = other.GetNode();
    const Body* body = object.Get<Body>();
    // Without the busy test, an arrival that appears inside this portal's area would be sent off
    // again at once.
    if (!body || IsBusyWith(object) || !CanTravel(other)) return;
    // Listed before the event goes out, and even if no portal answers it; leaving the area clears
    // the entry.
    m_ignoreObj.Add(object);
    m_trigger.Raise(m_publicKey, *this, object, body->Velocity());
}

void ObjectTeleport::Receive(const std::string& key, ObjectTeleport& sender, Node& object, Vec2 velocity) {
    if (&sender == this || key != m_privateKey || IsBusyWith(object)) return;
    m_growingObj.Add(object);
    const Vec2 wayOut = (m_showPoint->Position() - m_startShowPoint->Position()).Normalized();
    const Ref<Collider> collider = object.Get<Collider>();

    // It shrinks only in the tween's first update, so that a second receiver still reads its full size.
    object.SetPosition(m_showPoint->Position());
    // Pushes the object along x by half its present width, so that it grows away from the show
    // point and not back into the portal. Only the change is added, which keeps the body's own
    // movement: with a way out of x = 1, growing from 0.8 to 1 wide moves it from 0.4 to 0.5, a
    // step of 0.1.
    const auto grow = [collider, wayOut, pushed = std::make_shared<float>(0)](Vec2 scale) {
        Node& arrival = collider->GetNode();
        arrival.SetLocalScale(scale);
        const float push = collider->Bounds().Size().x / 2 * wayOut.x;
        arrival.SetPosition(arrival.Position() + Vec2{push - std::exchange(*pushed, push), 0});
    };
    Tweens::Value(object, Vec2{}, object.LocalScale(), GROWING_SECONDS, grow)
        .OnComplete({this, [this, from = Ref<ObjectTeleport>(sender), collider] { OnArrived(from, *collider); }});
    // Only the length of the old velocity counts: (3, 4) leaves at 5 along the way out.
    object.Get<Body>()->SetVelocity(wayOut * velocity.Length());
    sender.Gulp();
    Gulp();
}

void ObjectTeleport::OnArrived(ObjectTeleport* sender, const Collider& arrival) {
    Node& object = arrival.GetNode();
    RemoveIgnore(object);
    if (HasInSafeZone(arrival)) m_ignoreObj.Add(object);
    // The sender may be gone by the time the growth ends. If the object still touches the sender's
    // safe zone, its entry there stays until it leaves.
    if (sender && !sender->HasInSafeZone(arrival)) sender->RemoveIgnore(object);
    m_growingObj.Remove(object);
}

void ObjectTeleport::RemoveIgnore(const Node& object) {
    m_ignoreObj.Remove(object);
}

bool ObjectTeleport::IsBusyWith(const Node& object) const {
    return m_ignoreObj.Contains(object) || m_growingObj.Contains(object);
}

bool ObjectTeleport::HasInSafeZone(const Collider& collider) const {
    return collider.Bounds().Overlaps(m_safeZone->Bounds());
}

void ObjectTeleport::Gulp() {
    m_portal->Play("gulp", false, GULP_TRACK);
}

void ObjectTeleportChild::OnTriggerExit(Collider& other) {
    if (m_teleport) m_teleport->RemoveIgnore(other.GetNode());
}

}  // namespace grove
