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
        for (size_t i = 0; i < outline.size(); ++i) doubleArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    RefuseIf(m_outlines.empty() || doubleArea <= 0, "needs outlines that run counter-clockwise around it");
}

Rect Terrain::LocalBounds() const {
    if (!m_bounds) {
        Rect bounds{m_outlines.at(0).at(0), m_outlines.at(0).at(0)};
        for (const Outline& outline : m_outlines) {
            for (const Vec2 corner : outline) bounds = bounds.Including(corner);
        }
        m_bounds = bounds.Grown(DRESSING_REACH);
    }
    return *m_bounds;
}

void Terrain::Draw(Painter& painter) {
    if (!LevelTheme::Current()) return;
    if (m_quads.empty()) m_quads = DressTerrain(m_outlines, m_material, m_plants, *LevelTheme::Current());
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
