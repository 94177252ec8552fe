/*
 * Draws a hole by painting around it: a thin ring fades in from the hole, and a wide one runs on
 * past the edges of the screen.
 */
#include "engine/ui/iris_mask.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr int SEGMENTS = 96;
/// Canvas units over which the rim fades, in place of smoothing.
constexpr float SOFT_RIM = 2.5f;

}  // namespace

GROVE_COMPONENT(IrisMask);

void IrisMask::Draw(Painter& painter) {
    const Rect screen = painter.VisibleArea();
    // Asks the base class, because the override here is unbounded.
    const Vec2 centre = Widget::LocalBounds().Centre();
    const float radius = Size().x / 2;
    // At this size the inner circle of the soft ring would have no radius left.
    if (radius <= SOFT_RIM) {
        painter.DrawRect(screen, m_color);
        return;
    }
    const float beyondScreen = radius + Distance(centre, screen.Centre()) + screen.Size().Length();
    const auto circle = [](float across, Color color) { return Painter::Oval{{across, across}, color}; };
    painter.DrawRing(centre, circle(radius - SOFT_RIM, m_color.WithAlpha(0)), circle(radius, m_color), SEGMENTS);
    painter.DrawRing(centre, circle(radius, m_color), circle(beyondScreen, m_color), SEGMENTS);
}

}  // namespace grove
