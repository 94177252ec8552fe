/*
 * Runs a deck along its route with one tween, made on the first true and then played back and
 * forth. OnBuild checks the route and the parts before UpdateWidth uses them unchecked, and
 * OnStart puts the deck on the first point.
 */
#include "objects/elevators/object_elevator_path.h"

#include "engine/render/world_sprite.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"

namespace grove {

GROVE_COMPONENT(ObjectElevatorPath);

void ObjectElevatorPath::Describe(Fields& fields) {
    Elevator::Describe(fields);
    DescribeRoute(fields);
    fields.Add("m_width", m_width);
}

void ObjectElevatorPath::OnBuild() {
    Elevator::OnBuild();
    CheckRoute();
    RefuseIf(m_width < 1, "m_width must be 1 or more");
    const Node* body = GetNode().FindChild("body");
    RefuseIf(!Get<WorldSprite>() || !Get<BoxCollider>() || !body || !body->Get<BoxCollider>(),
             "it needs a sprite, a box collider, and a child \"body\" with a box collider");
    UpdateWidth();
}

void ObjectElevatorPath::UpdateWidth() {
    SetWidth(*Get<WorldSprite>(), m_width);
    SetSpan(*GetNode().FindChild("body")->Get<BoxCollider>(), m_width, 0);
    SetSpan(*Get<BoxCollider>(), m_width - TRIGGER_INSET, 0);
}

void ObjectElevatorPath::OnStart() {
    if (!m_path.empty()) GetNode().SetPosition(m_path.front());
}

void ObjectElevatorPath::Follow(bool state) {
    // The first call has true, because Elevator begins at false and drops repeats, so the tween
    // exists by the time a false comes.
    if (!state) {
        m_tween.PlayBackward();
    } else if (m_tween) {
        m_tween.PlayForward();
    } else {
        // Kept after it finishes, since the later runs in both directions replay this same tween.
        m_tween = Tweens::Path(GetNode(), m_path, m_moveTime).SetEase(Ease::Linear).Keep();
    }
}

void ObjectElevatorPath::OnTriggerStay(Collider& other) {
    CarryByFeet(other, GetNode());
}

void ObjectElevatorPath::OnTriggerExit(Collider& other) {
    ReleaseByFeet(other);
}

}  // namespace grove
