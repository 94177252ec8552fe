/*
 * Hurts a hero that enters the post's collider, once for each entry. OnBuild fits the collider and
 * the art to the same height.
 */
#include "objects/hazards/objec_pillar.h"

#include "core/main_model.h"
#include "engine/scene/scenes.h"
#include "objects/common/hero_contact.h"
#include "objects/common/sizing.h"

namespace grove {

namespace {

constexpr float LEAST_HEIGHT = 1;
/// Of the two pointed ends together, which a hero may graze unhurt.
constexpr float HARMLESS_LENGTH = 0.2f;

}  // namespace

GROVE_COMPONENT(ObjecPillar);

void ObjecPillar::Describe(Fields& fields) {
    fields.Add("m_healthReduce", m_healthReduce);
    fields.Add("m_height", m_height);
    fields.Require("m_collider", m_collider);
    fields.Require("m_item", m_item);
}

void ObjecPillar::OnBuild() {
    RefuseIf(m_height < LEAST_HEIGHT, "a pillar must be at least 1 high");
    // A post 2 high gets a collider of 1.8. The least height of 1 keeps this result above zero.
    SetHeight(*m_collider, m_height - HARMLESS_LENGTH);
    m_item->SetSize({0, m_height});
}

void ObjecPillar::OnTriggerEnter(Collider& other) {
    if (!IsHeroPart(other)) return;
    // In adventure mode the scene's Player takes the damage, whichever hero part touched the post;
    // otherwise it is the hero found from the collider.
    const Player* hero = MainModel::IsAdventure() ? Scenes::Find<Player>() : HeroOf(other);
    if (hero) Hurt(*hero, m_healthReduce);
}

}  // namespace grove
