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
    const Vec2 centre = Widget::LocalBounds().Centre();
    const float radius = Size().x / 2;
    if (radius <= SOFT_RIM) {
        painter.DrawRect(screen, m_color);
        return;
    }
    const float beyondScreen = radius + Distance(centre, screen.Centre()) + screen.Size().Length();
    const auto drawRing = [&](float inner, Color innerColor, float outer) {
        for (int i = 0; i < SEGMENTS; ++i) {
            const Vec2 from = Vec2{1, 0}.Rotated(360.f * static_cast<float>(i) / SEGMENTS);
            const Vec2 to = Vec2{1, 0}.Rotated(360.f * static_cast<float>((i + 1) % SEGMENTS) / SEGMENTS);
            const Vertex corners[] = {{centre + from * inner, {}, innerColor},
                                      {centre + from * outer, {}, m_color},
                                      {centre + to * outer, {}, m_color},
                                      {centre + to * inner, {}, innerColor}};
            painter.DrawPolygon({}, corners);
        }
    };
    drawRing(radius - SOFT_RIM, m_color.WithAlpha(0), radius);
    drawRing(radius, m_color, beyondScreen);
}

}  // namespace grove
