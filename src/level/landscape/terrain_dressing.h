#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/enum.h"
#include "engine/render/polygon.h"
#include "level/landscape/terrain_columns.h"

namespace grove {

class LevelTheme;

enum class TerrainMaterial {
    Ground,  ///< Layered earth under turf.
    Wall,    ///< Stone blocks.
    Cover,   ///< Topsoil with no edge, to hide a hollow in the ground.
};
GROVE_ENUM(TerrainMaterial, Ground, Wall, Cover)

struct TerrainQuad {
    Rect bounds;
    std::array<Vertex, 4> corners;
    SpriteRef sprite;  ///< None for plain colour.
    bool repeats = false;
};

/// The picture of a terrain, back to front. The same outlines always get the same pebbles and plants.
std::vector<TerrainQuad> DressTerrain(const std::vector<Outline>& outlines, TerrainMaterial material, bool plants,
                                      const LevelTheme& theme);

}  // namespace grove
