#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace grove {

/// A band of waves, centred on its node, that drifts, heaves and ripples where something has fallen in. Its lower
/// edge stays still, so that it joins the water beneath.
class WaterSurface final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    void SetWidth(float width) { m_width = width; }
    /// Sends ripples both ways from `x`, in the node's space.
    void Disturb(float x);

private:
    struct Ripple {
        float x = 0;
        double start = -1e9;
    };

    void Draw(Painter& painter) override;
    float LiftAt(float x) const;

    SpriteRef m_sprite;  ///< Repeats along x. Its pivot is on the waterline.
    float m_drift = 0;   ///< Repeats a second; the swell travels the same way.
    float m_width = 1;
    std::array<Ripple, 4> m_ripples;  ///< Newest first.
};

}  // namespace grove
