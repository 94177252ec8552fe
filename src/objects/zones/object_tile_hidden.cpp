#include "objects/zones/object_tile_hidden.h"

#include "level/landscape/terrain.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

GROVE_COMPONENT(ObjectTileHidden);

void ObjectTileHidden::Describe(Fields& fields) {
    fields.Require("m_tile", m_tile);
}

void ObjectTileHidden::OnTriggerEnter(Collider& other) {
    if (const Player* hero = HeroOf(other); hero && hero->isActive()) FadeTo(0);
}

void ObjectTileHidden::OnTriggerExit(Collider& other) {
    if (HeroOf(other)) FadeTo(1);
}

void ObjectTileHidden::FadeTo(float alpha) {
    m_tweener.Kill();
    // When the level is taken down, the cover may go before the heroes leave.
    if (!m_tile) return;
    m_tweener = Tweens::Value(this, m_tile->GetColor().a, alpha, FADE_SECONDS,
                              [this](float now) { m_tile->SetColor(Color{}.WithAlpha(now)); });
}

}  // namespace grove
