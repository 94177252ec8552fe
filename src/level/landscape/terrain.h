#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "level/landscape/terrain_dressing.h"

namespace grove {

/// Draws an area as earth or stone in the level's theme. Its colour tints and fades all of it.
class Terrain final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

private:
    void OnBuild() override;
    void Draw(Painter& painter) override;
    TerrainPicture Dress(const LevelTheme& theme) const;

    std::vector<Outline> m_outlines;
    TerrainMaterial m_material = TerrainMaterial::Ground;
    bool m_plants = true;  ///< On a wall: ivy, windows and banners.

    TerrainPicture m_quads;  ///< Made when first drawn, so a run without a display never pays for them.
    mutable std::optional<Rect> m_bounds;
};

}  // namespace grove
