/*
 * Spaces the links evenly below the ring when built, and settles at start what drives the plank.
 * In the Move state the body becomes kinematic and the links' hinges lose their auto-connect. In
 * the Elevator state both stay as they were set up.
 */
#include "objects/carriers/object_chain.h"

#include "engine/physics/hinge_joint.h"
#include "engine/render/world_sprite.h"

namespace grove {

GROVE_COMPONENT(ObjectChain);

void ObjectChain::Describe(Fields& fields) {
    fields.Add("m_bodyState", m_bodyState);
    fields.Require("m_body", m_body);
    fields.Require("m_contentLinks", m_contentLinks);
    fields.Require("m_ring", m_ring);
    fields.Add("m_length", m_length);
}

void ObjectChain::OnBuild() {
    const float span = m_length - m_contentLinks->LocalPosition().y;
    RefuseIf(span < 1 || m_contentLinks->ChildCount() == 0, "m_length leaves no room for the links");
    m_ring->SetLocalPosition({0, m_length});

    const float linkLength = span / static_cast<float>(m_contentLinks->ChildCount());
    float top = span;
    // With m_length 5, m_contentLinks at height 1 and 8 links, span is 4 and each link 0.5 long,
    // placed at 4, 3.5 and so on down to 0.5.
    for (Node& link : m_contentLinks->Children()) {
        link.SetLocalPosition({0, top});
        if (auto* art = link.Get<WorldSprite>()) art->SetSize({0, linkLength});
        top -= linkLength;
    }
}

void ObjectChain::OnStart() {
    if (m_bodyState != BodyState::Move) return;
    m_body->SetType(BodyType::Kinematic);
    for (Node& link : m_contentLinks->Children()) {
        for (Component& component : link.Components()) {
            if (auto* hinge = dynamic_cast<HingeJoint*>(&component)) hinge->SetAutoConnect(false);
        }
    }
}

}  // namespace grove
