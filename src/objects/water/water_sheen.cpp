/*
 * Draws the water's veil, glints and bubbles straight from the clock, so no particle is stored or
 * moved on between frames. SetArea has to come before SoundBed, which casts rays down through the
 * area and keeps the ground's heights in m_bed. Draw builds the veil along that profile, and
 * IsWater looks places up in it to leave out sprites that would lie in the ground.
 */
#include "objects/water/water_sheen.h"

#include "engine/physics/physics.h"
#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr Color VEIL = Color::Hex(0x3FA9E8, 0.33f);
constexpr float VEIL_FADE = 0.18f;  ///< The veil thins out toward the waterline, so it need not follow the waves.
constexpr float SPACING = 1.1f;     ///< One glint and one bubble to so many units of width.
constexpr float SOUNDINGS_PER_UNIT = 4;
constexpr float MARGIN = 0.4f;
constexpr float GLINT_SECONDS = 3.2f;
constexpr float GLINT_DRIFT = 0.35f;
constexpr float BUBBLE_SPEED = 0.45f;

/// Spreads whole numbers evenly, but in no visible order, between 0 and 1.
float Scatter(double index) {
    return static_cast<float>(std::fmod(index * std::numbers::phi, 1.0));
}

/// How far a thing that repeats has come in its present round, and a number from 0 to 1 that changes each round.
struct Round {
    Round(int index, double seconds) {
        // Scatter(index) staggers things that share a period. The count of finished rounds seeds
        // luck, which therefore holds still within a round and jumps as progress wraps to 0.
        double count = 0;
        progress = static_cast<float>(std::modf(Time::Now() / seconds + Scatter(index), &count));
        luck = Scatter(count * 3 + index * 7);
    }

    float progress;
    float luck;
};

}  // namespace

GROVE_COMPONENT(WaterSheen);

void WaterSheen::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Require("glint", m_glint);
    fields.Require("bubble", m_bubble);
}

void WaterSheen::SoundBed() {
    const int stretches = static_cast<int>(std::ceil(m_area.Size().x * SOUNDINGS_PER_UNIT));
    // The rays stay slightly inside the area, so that a wall or floor flush with its edge is not
    // taken for ground within it. The stored x still spans the full width.
    const Rect clearOfWalls = m_area.Grown(-0.02f);
    m_bed.clear();
    for (int i = 0; i <= stretches; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(stretches);
        const Vec2 from = GetNode().ToWorld(clearOfWalls.At({along, 1}));
        const auto hit = Physics::CastRay(from, {0, -1}, clearOfWalls.Size().y, LayerMask::Of({"ground"}));
        m_bed.push_back({m_area.At({along, 0}).x, hit ? GetNode().ToLocal(hit->point).y : m_area.min.y});
    }
}

bool WaterSheen::IsWater(Vec2 point) const {
    // This needs m_bed sorted by x. It takes the first sounding at or right of the point, without
    // interpolating; with no bed, or beyond its end, everything counts as water.
    const auto sounding = std::ranges::lower_bound(m_bed, point.x, {}, &Vec2::x);
    return sounding == m_bed.end() || point.y > sounding->y;
}

void WaterSheen::Draw(Painter& painter) {
    painter.Tint(m_color);
    if (m_bed.empty()) DrawVeil(painter, m_area.min, m_area.At({1, 0}));
    for (size_t i = 1; i < m_bed.size(); ++i) DrawVeil(painter, m_bed[i - 1], m_bed[i]);

    const Rect inner{m_area.min + Vec2{MARGIN, 0.1f}, m_area.max - Vec2{MARGIN, 0.3f}};
    // An area up to 0.8 wide or 0.4 high has no room inside the margins and shows the veil alone.
    if (inner.Size().x <= 0 || inner.Size().y <= 0) return;
    // An inner width of 5 gives ceil(4.55) = 5 slots, and across(0.5) puts slot 2 at 0.5, the
    // middle.
    const int count = static_cast<int>(std::ceil(inner.Size().x / SPACING));
    const auto draw = [&](const Sprite& sprite, Vec2 place, Vec2 size, float alpha) {
        if (IsWater(place)) painter.DrawSprite(sprite, Rect::Around(place, size), Color{}.WithAlpha(alpha));
    };
    for (int i = 0; i < count; ++i) {
        const auto across = [&](float within) { return (static_cast<float>(i) + within) / static_cast<float>(count); };

        const Round glint(i, GLINT_SECONDS);
        // The sine is 0 at both ends of a round, so the glint is invisible when its luck, and with
        // it its height, jumps.
        const float strength = std::sin(glint.progress * PI);
        const Vec2 drift{(glint.progress - 0.5f) * GLINT_DRIFT, 0};
        draw(*m_glint, inner.At({across(0.5f), glint.luck}) + drift, m_glint->WorldBounds().Size() * Vec2{strength, 1},
             0.65f * strength);

        const Round bubble(i + count, 1 + inner.Size().y / BUBBLE_SPEED);
        const Vec2 wobble{0.05f * std::sin(bubble.progress * 14), 0};
        const float size = Lerp(0.12f, 0.24f, bubble.luck) * Lerp(0.6f, 1.f, bubble.progress);
        draw(*m_bubble, inner.At({across(bubble.luck), bubble.progress}) + wobble, {size, size},
             0.8f * Clamp01(4 * std::sin(bubble.progress * PI)));
    }
}

void WaterSheen::DrawVeil(Painter& painter, Vec2 bedLeft, Vec2 bedRight) const {
    const auto side = [this](Vec2 bed) {
        // Where the water is shallower than VEIL_FADE, max keeps the middle vertex from sinking
        // below the bed, and the lower quad shrinks to nothing.
        return std::array{Vertex{bed, {}, VEIL}, Vertex{{bed.x, std::max(bed.y, m_area.max.y - VEIL_FADE)}, {}, VEIL},
                          Vertex{{bed.x, m_area.max.y}, {}, VEIL.WithAlpha(0)}};
    };
    const auto left = side(bedLeft);
    const auto right = side(bedRight);
    painter.DrawPolygon({}, std::array{left[0], right[0], right[1], left[1]});
    painter.DrawPolygon({}, std::array{left[1], right[1], right[2], left[2]});
}

}  // namespace grove
