#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace grove {

/// What lies in front of whoever is in the water: a blue veil, drifting glints and rising bubbles. All its motion
/// follows from the time.
class WaterSheen final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override { return m_area; }

    /// Its top is the waterline.
    void SetArea(const Rect& area) { m_area = area; }
    /// Finds the ground that reaches into the area, such as a shelving bank, to keep clear of it from now on.
    void SoundBed();

private:
    void Draw(Painter& painter) override;
    void DrawVeil(Painter& painter, Vec2 bedLeft, Vec2 bedRight) const;
    bool IsWater(Vec2 point) const;

    Rect m_area;
    std::vector<Vec2> m_bed;  ///< Evenly spaced from left to right. Empty: the area's lower edge.
    SpriteRef m_glint;
    SpriteRef m_bubble;
};

}  // namespace grove
