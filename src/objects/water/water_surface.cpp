/*
 * Draws the waterline as a row of textured quads whose upper corners LiftAt moves while the lower
 * ones stay put. Disturb merely records a place and a time; the swell and the ripples are worked
 * out from the clock at each draw.
 */
#include "objects/water/water_surface.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

constexpr float COLUMNS_PER_UNIT = 5;
constexpr float SWELL_HEIGHT = 0.03f;
constexpr float SWELL_LENGTH = 3.1f;
constexpr double SWELL_SECONDS = 2.3;
constexpr float RIPPLE_HEIGHT = 0.22f;
constexpr float RIPPLE_LENGTH = 1.5f;
constexpr float RIPPLE_SPEED = 3;
constexpr float RIPPLE_SECONDS = 1.6f;

}  // namespace

GROVE_COMPONENT(WaterSurface);

void WaterSurface::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Require("sprite", m_sprite);
    fields.Add("drift", m_drift);
}

Rect WaterSurface::LocalBounds() const {
    const Rect art = m_sprite->WorldBounds();
    return {{-m_width / 2, art.min.y}, {m_width / 2, art.max.y + RIPPLE_HEIGHT}};
}

void WaterSurface::Disturb(float x) {
    // The oldest ripple drops off the end, even if it is still visible. The newest must come
    // first, because LiftAt stops at the first one that is too old.
    std::shift_right(m_ripples.begin(), m_ripples.end(), 1);
    m_ripples.front() = {x, Time::Now()};
}

float WaterSurface::LiftAt(float x) const {
    const auto swell = static_cast<float>(std::fmod(Time::Now() / SWELL_SECONDS, 1.0));
    float lift = SWELL_HEIGHT * std::sin(2 * PI * (x / SWELL_LENGTH + swell * Sign(m_drift)));
    for (const Ripple& ripple : m_ripples) {
        const auto age = static_cast<float>(Time::Now() - ripple.start);
        if (age > RIPPLE_SECONDS) break;
        const float distance = std::abs(x - ripple.x);
        // The front travels 3 units a second, so a point 1.5 away stays still for 0.5 s, and the
        // ripple then starts there at strength 0.69 / 1.75 = 0.39.
        const float behindFront = age * RIPPLE_SPEED - distance;
        if (behindFront < 0) continue;
        const float strength = (1 - age / RIPPLE_SECONDS) / (1 + distance / 2);
        lift -= RIPPLE_HEIGHT * strength * std::sin(2 * PI * behindFront / RIPPLE_LENGTH);
    }
    // Overlapping ripples can add up; the clamp keeps the edge within the room that LocalBounds
    // leaves above the art.
    return std::clamp(lift, -RIPPLE_HEIGHT, RIPPLE_HEIGHT);
}

void WaterSurface::Draw(Painter& painter) {
    const Rect art = m_sprite->WorldBounds();
    // Wrapping before the cast to float keeps the drift smooth when the clock is large.
    const auto scroll = static_cast<float>(std::fmod(m_drift * Time::Now(), 1.0));
    const int columns = static_cast<int>(std::ceil(m_width * COLUMNS_PER_UNIT));
    const auto edge = [&](int column) {
        const float x = m_width * (static_cast<float>(column) / static_cast<float>(columns) - 0.5f);
        const float u = x / art.Size().x + scroll;
        return std::array{Vertex{{x, art.min.y}, {u, 0}, m_color}, Vertex{{x, art.max.y + LiftAt(x)}, {u, 1}, m_color}};
    };
    for (int column = 0; column < columns; ++column) {
        const auto left = edge(column);
        const auto right = edge(column + 1);
        painter.DrawRepeating(m_sprite, std::array{left[0], right[0], right[1], left[1]});
    }
}

}  // namespace grove
