/*
 * Draws a line leg by leg, each in a space whose origin is the leg's first point and whose x axis
 * runs along it. Draw sets up that space, then fills the band with a repeating sprite, a stretched
 * one or, without a sprite, the capsule from DrawPlainLeg.
 */
#include "engine/render/line.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr int CAP_CORNERS = 7;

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
    // Bounds are promised in the node's space, so world points are taken back into it.
    return m_worldSpace ? GetNode().World().Inverse().Bounds(bounds) : bounds;
}

void Line::Draw(Painter& painter) {
    // With no points at all, the unsigned subtraction in the loop below would wrap round.
    if (m_points.size() < 2 || m_width <= 0) return;
    if (m_additive) painter.SetAdditive(true);
    const Transform space = m_worldSpace ? Transform{} : painter.GetTransform();

    float travelled = 0;
    // Three points make two legs, or three when closed, the last one leading back to the first
    // point.
    for (std::size_t leg = 0; leg < m_points.size() - (m_closed ? 0 : 1); ++leg) {
        const Vec2 step = m_points[(leg + 1) % m_points.size()] - m_points[leg];
        const Vec2 along = step.Normalized();
        painter.SetTransform(space * Transform{along, along.Perpendicular(), m_points[leg]});
        const Rect band{{0, -m_width / 2}, {step.Length(), m_width / 2}};
        if (!m_sprite) {
            // The round ends reach past the band, so the test uses a larger box.
            if (painter.Sees(band.Grown(m_width))) DrawPlainLeg(painter, band.max.x);
        } else if (m_tiled) {
            const float unitsPerPixel = m_width / m_sprite->size.y;
            // The offset carries the pattern on across corners. A 64 x 32 sprite on a width of 0.5
            // repeats every unit, so after 2.5 units the next leg starts 2.5 repeats in.
            painter.DrawTiled(*m_sprite, band, m_color, unitsPerPixel,
                              {travelled / (m_sprite->size.x * unitsPerPixel), 0});
        } else {
            painter.DrawSprite(*m_sprite, band, m_color);
        }
        travelled += band.max.x;
    }
}

/// A capsule along the x axis, whose rim fades over one pixel.
void Line::DrawPlainLeg(Painter& painter, float length) const {
    // Half a pixel to each side of the rim, but no more than half the width, or the inner radius
    // would turn negative.
    const float blur = std::min(0.5f / painter.PixelsPerUnit(), m_width / 2);
    const auto rim = [&](int corner, float radius, Color color) {
        // Corners 0 to 6 go round the far end from -90 to 90 degrees, and 7 to 13 round the near
        // end from 90 to 270. Corner 14 equals corner 0, which closes the outline.
        const bool farEnd = corner / CAP_CORNERS % 2 == 0;
        const float angle =
            180 * static_cast<float>(corner % CAP_CORNERS) / (CAP_CORNERS - 1) + (farEnd ? -90.f : 90.f);
        return Vertex{Vec2{farEnd ? length : 0, 0} + Vec2{radius, 0}.Rotated(angle), {}, color};
    };
    const auto inner = [&](int corner) { return rim(corner, m_width / 2 - blur, m_color); };
    const auto outer = [&](int corner) { return rim(corner, m_width / 2 + blur, m_color.WithAlpha(0)); };
    for (int corner = 0; corner < 2 * CAP_CORNERS; ++corner) {
        painter.DrawPolygon({}, std::array{Vertex{{}, {}, m_color}, inner(corner), inner(corner + 1)});
        painter.DrawPolygon({}, std::array{inner(corner), outer(corner), outer(corner + 1), inner(corner + 1)});
    }
}

}  // namespace grove
