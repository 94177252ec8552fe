#include "engine/ui/vignette.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr int SEGMENTS = 32;
// Radii, as shares of the rectangle's sides. The outer oval passes just beyond the corners.
constexpr float CLEAR_RADIUS = 0.36f;
constexpr float FULL_RADIUS = 0.72f;

}  // namespace

GROVE_COMPONENT(Vignette);

void Vignette::Draw(Painter& painter) {
    const Painter::Scope scope(painter);
    const Rect rect = LocalBounds();
    painter.Clip(rect);
    painter.DrawRing(rect.Centre(), {rect.Size() * CLEAR_RADIUS, m_color.WithAlpha(0)},
                     {rect.Size() * FULL_RADIUS, m_color}, SEGMENTS);
}

}  // namespace grove
