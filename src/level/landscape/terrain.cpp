/*
 * Checks an area's outlines, turns them into textured quads and draws those in view. The material
 * picks the function that dresses the outlines, and the theme supplies its art. Dressing waits for
 * the first draw with a current theme; its quads are then kept and drawn again.
 */
#include "level/landscape/terrain.h"

#include "engine/render/painter.h"
#include "level/landscape/level_theme.h"

namespace grove {
namespace {

/// How far flowers and vines reach beyond the outlines.
constexpr float DRESSING_REACH = 1.2f;

}  // namespace

GROVE_COMPONENT(Terrain);

void Terrain::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("outlines", m_outlines);
    fields.Add("material", m_material);
    fields.Add("plants", m_plants);
}

void Terrain::OnBuild() {
    float doubleArea = 0;
    for (const Outline& outline : m_outlines) {
        RefuseIf(outline.size() < 3, "an outline needs three corners");
        // Adds up twice the signed area: a unit square gives 2 counter-clockwise and -2 clockwise.
        // Holes run clockwise and so subtract, which lets them pass as long as the land outweighs
        // them.
        for (size_t i = 0; i < outline.size(); ++i) doubleArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    RefuseIf(m_outlines.empty() || doubleArea <= 0, "needs outlines that run counter-clockwise around it");
}

Rect Terrain::LocalBounds() const {
    if (!m_bounds) m_bounds = BoundsOf(m_outlines).Grown(DRESSING_REACH);
    return *m_bounds;
}

TerrainPicture Terrain::Dress(const LevelTheme& theme) const {
    switch (m_material) {
        case TerrainMaterial::Wall:
            return DressWall(m_outlines, theme, m_plants);
        case TerrainMaterial::Cover:
            return DressCover(m_outlines, theme);
        case TerrainMaterial::Cave:
            return DressCave(m_outlines, theme);
        case TerrainMaterial::Hall:
            return DressHall(m_outlines, theme);
        // Shares the return below the switch, so a value without a case is dressed as ground too.
        case TerrainMaterial::Ground:
            break;
    }
    return DressGround(m_outlines, theme, m_plants);
}

void Terrain::Draw(Painter& painter) {
    if (!LevelTheme::Current()) return;
    if (m_quads.empty()) m_quads = Dress(*LevelTheme::Current());
    // The colour is not part of the kept quads, so it can change without dressing the area again.
    painter.Tint(m_color);
    const Rect view = painter.VisibleArea();
    for (const TerrainQuad& quad : m_quads) {
        if (!quad.bounds.Overlaps(view)) continue;
        if (quad.repeats) {
            painter.DrawRepeating(quad.sprite, quad.corners);
        } else {
            painter.DrawPolygon(quad.sprite, quad.corners);
        }
    }
}

}  // namespace grove
