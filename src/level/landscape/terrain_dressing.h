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
    Cave,    ///< The far side of a hollow in the ground.
    Hall,    ///< The far wall of a building.
};
GROVE_ENUM(TerrainMaterial, Ground, Wall, Cover, Cave, Hall)

struct TerrainQuad {
    Rect bounds;
    std::array<Vertex, 4> corners;
    SpriteRef sprite;  ///< None for plain colour.
    bool repeats = false;
};

/// Back to front. The same outlines always get the same pebbles, plants and windows.
using TerrainPicture = std::vector<TerrainQuad>;

TerrainPicture DressGround(const std::vector<Outline>& outlines, const LevelTheme& theme, bool plants);
TerrainPicture DressCover(const std::vector<Outline>& outlines, const LevelTheme& theme);
TerrainPicture DressCave(const std::vector<Outline>& outlines, const LevelTheme& theme);
TerrainPicture DressWall(const std::vector<Outline>& outlines, const LevelTheme& theme, bool ornaments);
TerrainPicture DressHall(const std::vector<Outline>& outlines, const LevelTheme& theme);

}  // namespace grove
