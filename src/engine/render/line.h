#pragma once

#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace grove {

/// A band of even width through points: beams, ropes, chains, tracks.
class Line final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    std::span<const Vec2> Points() const { return m_points; }
    /// Reuses its memory, so it can be called every frame.
    void SetPoints(std::span<const Vec2> points) { m_points.assign(points.begin(), points.end()); }
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    /// Whether points and width are in the world's space rather than the node's.

private:
    void Draw(Painter& painter) override;
    void DrawPlainLeg(Painter& painter, float length) const;

    std::vector<Vec2> m_points;
    float m_width = 0.1f;
    SpriteRef m_sprite;    ///< Its x runs along the line. With none, the line is plain and has round ends.
    bool m_tiled = false;  ///< The sprite repeats in its own proportions instead of stretching over each leg.
    bool m_closed = false;
    bool m_worldSpace = false;
    bool m_additive = false;
};

}  // namespace grove
