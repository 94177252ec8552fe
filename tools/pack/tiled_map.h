#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/data.h"

namespace grove::pack {

/// An object of a map, in world units with y up.
struct MapObject {
    enum class Form { Point, Rectangle, Polygon, Polyline };

    std::string type;
    std::string name;
    std::string label;  ///< Finds it in the file: its name or type, and its x and y as written.
    Form form = Form::Point;
    Transform frame;           ///< Its x, y and rotation. A rectangle hangs from its top left corner.
    float angle = 0;           ///< Degrees counter-clockwise.
    Vec2 size;                 ///< Of a rectangle.
    std::vector<Vec2> points;  ///< In the world: the corners, or the one point.
    bool visible = true;
    Json properties = Json::object();

    /// Removes a property and returns it: null when there is none.
    Json Take(const std::string& property);
};

/// What the game uses of a map in Tiled's JSON form.
struct TiledMap {
    /// Throws `ContentError`.
    static TiledMap Read(const Json& json);

    Rect bounds;
    MapObject root;  ///< Holds the map's own properties.
    std::vector<MapObject> objects;
};

}  // namespace grove::pack
