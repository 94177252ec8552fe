/*
 * Lays out a bed of spikes from its width and passes its damage and force on to its two halves.
 * OnBuild checks the effectors first, because UpdateForce uses them unchecked. Each half finds the
 * bed through its parent node and hurts a hero that enters it.
 */
#include "objects/hazards/object_flax.h"

#include "engine/physics/effectors.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"

namespace grove {

namespace {

/// The width of one repeat of the art.
constexpr float SPIKE_SPACING = 0.5f;

}  // namespace

GROVE_COMPONENT(ObjectFlax);
GROVE_COMPONENT(ObjectFlaxChild);

void ObjectFlax::Describe(Fields& fields) {
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Add("m_width", m_width);
    fields.Add("m_forceMagnitude", m_forceMagnitude);
    fields.Require("m_left", m_left);
    fields.Require("m_right", m_right);
    fields.Require("m_item", m_item);
    fields.Add("m_floor", m_floor);
}

void ObjectFlax::OnBuild() {
    // The minimum also keeps the spike count in ResizeWidth at 1 or more, and so its division away
    // from zero.
    RefuseIf(m_width < SPIKE_SPACING, "flax must be at least 0.5 wide");
    RefuseIf(!m_left->Get<AreaEffector>() || !m_right->Get<AreaEffector>(), "each half needs an AreaEffector");
    ResizeWidth();
    UpdateForce();
}

void ObjectFlax::ResizeWidth() {
    const float y = m_left->GetNode().LocalPosition().y;
    for (const auto& [half, side] : {std::pair{m_left, -1.f}, std::pair{m_right, 1.f}}) {
        SetWidth(*half, m_width / 2);
        // A bed 5 wide has halves 2.5 wide at x -1.25 and 1.25, which meet at the origin. Both
        // take the left half's height.
        half->GetNode().SetLocalPosition({side * m_width / 4, y});
    }
    if (m_floor) SetWidth(*m_floor, m_width);

    // Whole spikes, stretched a little, so that none is cut in two at the end.
    const float wholeSpikes = std::round(m_width / SPIKE_SPACING) * SPIKE_SPACING;
    // A width of 5.2 rounds to 10 spikes, 5 units long, and the scale of 1.04 stretches them back
    // to 5.2.
    m_item->SetSize({wholeSpikes, 0});
    m_item->GetNode().SetLocalScale({m_width / wholeSpikes, 1});
}

void ObjectFlax::UpdateForce() {
    for (const auto& half : {m_left, m_right})
        half->Get<AreaEffector>()->SetForce(static_cast<float>(m_forceMagnitude));
}

void ObjectFlaxChild::OnCreate() {
    // Only the direct parent is searched; a half placed deeper finds no bed and hurts nobody.
    if (const Node* parent = GetNode().Parent()) m_flax = parent->Get<ObjectFlax>();
}

void ObjectFlaxChild::OnTriggerEnter(Collider& other) {
    if (m_flax) HurtHeroOf(other, m_flax->GetDamage());
}

}  // namespace grove
