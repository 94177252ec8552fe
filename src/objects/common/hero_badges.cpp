/*
 * Draws one portrait for each hero in the set m_heroes, in a row whose width follows from the
 * number of bits in that set.
 */
#include "objects/common/hero_badges.h"

#include <bit>

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr float PITCH = 0.62f;

}  // namespace

GROVE_COMPONENT(HeroBadges);

void HeroBadges::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("heroes", m_heroes);
}

void HeroBadges::OnCreate() {
    // Draw indexes these by PlayerType, so their order must match its values.
    m_portraits = {SpriteRef::Find("badges/cow"), SpriteRef::Find("badges/pig"), SpriteRef::Find("badges/chick")};
}

Rect HeroBadges::LocalBounds() const {
    const auto count = static_cast<float>(std::popcount(static_cast<unsigned>(m_heroes)));
    return Rect::Around({}, {count * PITCH, PITCH});
}

void HeroBadges::Draw(Painter& painter) {
    // Two heroes make a row 1.24 wide, from -0.62 to 0.62, with centres at -0.31 and 0.31.
    Vec2 centre{LocalBounds().min.x + PITCH / 2, 0};
    for (const PlayerType hero : HEROES) {
        if (!Allows(m_heroes, hero)) continue;
        const Sprite& portrait = *m_portraits[static_cast<size_t>(hero)];
        const Rect bounds = portrait.WorldBounds();
        painter.DrawSprite(portrait, {bounds.min + centre, bounds.max + centre}, m_color);
        centre.x += PITCH;
    }
}

}  // namespace grove
