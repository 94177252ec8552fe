#include "engine/render/line.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr int CAP_SIDES = 12;

}  // namespace

GROVE_COMPONENT(Line);

void Line::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("points", m_points);
    fields.Add("width", m_width);
    fields.Add("sprite", m_sprite);
    fields.Add("tiled", m_tiled);
    fields.Add("closed", m_closed);
    fields.Add("worldSpace", m_worldSpace);
    fields.Add("additive", m_additive);
}

Rect Line::LocalBounds() const {
    if (m_points.empty()) return {};
    Rect bounds{m_points[0], m_points[0]};
    for (const Vec2 point : m_points) bounds = bounds.Including(point);
    bounds = bounds.Grown(m_width / 2);
    return m_worldSpace ? GetNode().World().Inverse().Bounds(bounds) : bounds;
}

void Line::Draw(Painter& painter) {
    if (m_points.size() < 2 || m_width <= 0) return;
    if (m_additive) painter.SetAdditive(true);
    const Transform space = m_worldSpace ? Transform{} : painter.GetTransform();

    float travelled = 0;
    for (std::size_t leg = 0; leg < m_points.size() - (m_closed ? 0 : 1); ++leg) {
        const Vec2 step = m_points[(leg + 1) % m_points.size()] - m_points[leg];
        const Vec2 along = step.Normalized();
        painter.SetTransform(space * Transform{along, along.Perpendicular(), m_points[leg]});
        const Rect band{{0, -m_width / 2}, {step.Length(), m_width / 2}};
        if (!m_sprite) {
            painter.DrawRect(band, m_color);
        } else if (m_tiled) {
            const float unitsPerPixel = m_width / m_sprite->size.y;
            painter.DrawTiled(*m_sprite, band, m_color, unitsPerPixel,
                              {travelled / (m_sprite->size.x * unitsPerPixel), 0});
        } else {
            painter.DrawSprite(*m_sprite, band, m_color);
        }
        travelled += band.max.x;
    }

    if (m_sprite) return;
    painter.SetTransform(space);
    for (const Vec2 point : m_points) DrawCap(painter, point);
}

void Line::DrawCap(Painter& painter, Vec2 centre) const {
    const auto rim = [&](int side) {
        return Vertex{centre + Vec2{m_width / 2, 0}.Rotated(360.f * static_cast<float>(side) / CAP_SIDES), {}, m_color};
    };
    for (int side = 0; side < CAP_SIDES; side += 2) {
        painter.DrawPolygon({}, std::array{Vertex{centre, {}, m_color}, rim(side), rim(side + 1), rim(side + 2)});
    }
}

}  // namespace grove
