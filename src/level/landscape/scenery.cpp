#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "level/landscape/level_theme.h"

namespace grove {

/// A tree, a fence, a sign: a picture in the level's theme that takes no part in play.
class Scenery final : public Drawable {
public:
    void Describe(Fields& fields) override {
        Drawable::Describe(fields);
        fields.Require("art", m_art);
        fields.Add("length", m_length);
        fields.Add("size", m_size);
        fields.Add("sway", m_sway);
    }

    Rect LocalBounds() const override {
        if (m_size.y > 0) return {{-m_size.x / 2, 0}, {m_size.x / 2, m_size.y}};
        Rect bounds = m_art.Get().WorldBounds();
        if (m_length > 0) {
            bounds.max.x = bounds.Size().x * Repeats() / 2;
            bounds.min.x = -bounds.max.x;
        }
        return bounds;
    }

private:
    static constexpr double SWAY_RADIANS_PER_SECOND = 1.3;

    int Repeats() const { return std::max(1, static_cast<int>(m_length / m_art.Get().WorldBounds().Size().x)); }

    void Draw(Painter& painter) override {
        const double phase = Time::Now() * SWAY_RADIANS_PER_SECOND + Position().x;
        const Vec2 leaningUp{m_sway * static_cast<float>(std::sin(phase)), 1};
        painter.SetTransform(painter.GetTransform() * Transform{.yAxis = leaningUp});
        if (m_length > 0 || m_size.y > 0) {
            painter.DrawTiled(m_art.Get(), LocalBounds(), m_color, 1 / PIXELS_PER_UNIT);
        } else {
            painter.DrawSprite(m_art.Get(), LocalBounds(), m_color);
        }
    }

    ThemedSprite m_art;
    float m_length = 0;  ///< Above 0, the art repeats a whole number of times within this width.
    Vec2 m_size;         ///< With a height, the art fills this: what lies between its slice borders repeats.
    float m_sway = 0;    ///< How far the wind leans it, for each unit of height.
};

GROVE_COMPONENT(Scenery);

}  // namespace grove
