/*
 * Turns a map in Tiled's JSON form into bounds and objects in world units. Read makes two passes:
 * the first checks the layers and gathers the names of objects by id, and the second converts each
 * object, so a link may point to an object further on. Lengths are divided by PIXELS_PER_UNIT, and
 * y and rotation change sign, because Tiled counts y downward. Bad content ends the reading with a
 * ContentError, to which ReadObject adds the object's label.
 */
#include "pack/tiled_map.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/assets/sprite.h"

namespace grove::pack {
namespace {

// ReadObject refuses an object with any other key, so a misplaced field is reported instead of
// being ignored. That also rules out Tiled's "gid", "ellipse" and "text" objects.
constexpr std::string_view OBJECT_KEYS[] = {"id",      "name",     "type",      "x",       "y",
                                            "width",   "height",   "rotation",  "visible", "point",
                                            "polygon", "polyline", "properties"};

/// Further out a float is too coarse for physics, and dressing the terrain would take for ever.
constexpr float MOST_PIXELS = 500'000;

using NamesById = std::map<int, std::string>;

// A missing key counts as 0. The limit holds in both directions, and exactly 500000 still passes.
float Number(Data record, const char* key) {
    const float number = record[key] ? record[key].AsFloat() : 0;
    if (std::abs(number) > MOST_PIXELS) throw ContentError(fmt::format("\"{}\" is out of range", key));
    return number;
}

std::string Text(Data record, const char* key) {
    return record[key] ? record[key].AsText() : "";
}

Vec2 ToUnits(Data point) {
    // Subtracting from 0, not negating, keeps a y of 0 from becoming -0.
    return Vec2{Number(point, "x"), 0 - Number(point, "y")} / PIXELS_PER_UNIT;
}

/// Tiled has no property that is a list or a record, so text that reads as one stands for it.
Json Structured(const Json& value) {
    // Only text whose very first character is a bracket is tried, so a leading space keeps it
    // text.
    if (!value.is_string() || value.get_ref<const std::string&>().find_first_of("[{") != 0) return value;
    // With exceptions off, a failed parse gives a discarded value, and text such as "[sic] hello"
    // stays as written.
    const Json parsed = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
    return parsed.is_discarded() ? value : parsed;
}

/// Both the short form {"name": value} and the list of name, type and value that the editor saves.
Json ReadProperties(const Json& holder, const NamesById& names) {
    Json properties = Json::object();
    const Json written = holder.value("properties", properties);
    if (written.is_object()) {
        for (const auto& [name, value] : written.items()) properties[name] = Structured(value);
        return properties;
    }
    if (!written.is_array()) throw ContentError("\"properties\" must be a record or a list");
    for (const Json& property : written) {
        const std::string name = Data(property)["name"].AsText();
        const std::string type = Text(property, "type");
        if (!property.contains("value")) throw ContentError(fmt::format("the property \"{}\" has no value", name));
        // The reference points into `properties`, so the changes below alter the stored value. A
        // name that occurs twice keeps its last value.
        Json& value = properties[name] = Structured(property["value"]);
        // Nine characters mean "#AARRGGBB", and the alpha is moved to the end: "#80ff0000" becomes
        // "#ff000080". The seven characters of "#ff0000" are left alone.
        if (type == "color" && Data(value).AsText().size() == 9) {
            const std::string alphaFirst = value;
            value = "#" + alphaFirst.substr(3) + alphaFirst.substr(1, 2);
        } else if (type == "object") {
            // The file links by id, but the result holds the target's name. An id that belongs to
            // no named object is an error.
            const auto linked = names.find(Data(value).AsInt());
            if (linked == names.end())
                throw ContentError(fmt::format("\"{}\" must link to an object with a name", name));
            value = linked->second;
        }
    }
    return properties;
}

// Needs the object's frame and size, so ReadObject calls it last. A polygon or polyline goes
// before a size, and an object with none of these stays a point.
void ReadForm(MapObject& object, Data data) {
    if (const Data corners = data["polygon"] ? data["polygon"] : data["polyline"]) {
        object.form = data["polygon"] ? MapObject::Form::Polygon : MapObject::Form::Polyline;
        corners.ExpectList();
        for (size_t i = 0; i < corners.Size(); ++i) {
            corners.At(i).ExpectRecord();
            object.points.push_back(ToUnits(corners.At(i)));
        }
        if (corners.Size() < (data["polygon"] ? 3 : 2)) throw ContentError("has too few points");
    } else if (object.size != Vec2{}) {
        if (object.size.x < 0 || object.size.y < 0) throw ContentError("has a negative width or height");
        object.form = MapObject::Form::Rectangle;
        // From the top left corner down and round, which is counter-clockwise with y up.
        object.points = {{0, 0}, {0, -object.size.y}, {object.size.x, -object.size.y}, {object.size.x, 0}};
    } else {
        object.points = {{0, 0}};
    }
    // Up to here the points are relative to the object. The frame turns them and moves them into
    // the world, whatever the form.
    for (Vec2& point : object.points) point = object.frame.Point(point);
}

MapObject ReadObject(const Json& json, const NamesById& names) {
    const Data data = json;
    data.ExpectRecord();
    MapObject object{Text(data, "type"), Text(data, "name")};
    // Made before the `try`, because the handler puts it before each complaint, as in "door at x
    // 32 y 64: needs a type".
    object.label = fmt::format("{} at x {} y {}", object.name.empty() ? object.type : object.name, Number(data, "x"),
                               Number(data, "y"));
    try {
        for (const auto& [key, value] : json.items()) {
            if (std::ranges::find(OBJECT_KEYS, key) != std::end(OBJECT_KEYS)) continue;
            throw ContentError(fmt::format("unknown key \"{}\" (fields belong in \"properties\")", key));
        }
        if (object.type.empty()) throw ContentError("needs a type");
        object.angle = 0 - Number(data, "rotation");
        object.frame = Transform::From(ToUnits(data), object.angle);
        object.size = Vec2{Number(data, "width"), Number(data, "height")} / PIXELS_PER_UNIT;
        object.visible = !data["visible"] || data["visible"].AsBool();
        object.properties = ReadProperties(json, names);
        ReadForm(object, data);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", object.label, error.what()));
    }
    return object;
}

}  // namespace

Json MapObject::Take(const std::string& property) {
    // A property that was written as null looks the same as a missing one, and so does a second
    // Take of the same name.
    Json value = properties.value(property, Json());
    properties.erase(property);
    return value;
}

TiledMap TiledMap::Read(const Json& json) {
    const Vec2 size =
        Vec2{Number(json, "width") * Number(json, "tilewidth"), Number(json, "height") * Number(json, "tileheight")} /
        PIXELS_PER_UNIT;
    if (size.x <= 0 || size.y <= 0) throw ContentError("needs a width, height, tilewidth and tileheight");
    // Each factor was held to the limit on its own, but their product was not: 20000 tiles of 32
    // pixels pass Number, yet make 640000 pixels.
    if (std::max(size.x, size.y) * PIXELS_PER_UNIT > MOST_PIXELS) throw ContentError("is too large");
    if (Text(json, "orientation") != "orthogonal") throw ContentError("needs the orientation \"orthogonal\"");
    if (Data(json)["layers"].Size() == 0) throw ContentError("has no layers");

    // Set by the first layer and compared with the rest. As there is at least one layer, it has a
    // value by the time the bounds need it.
    std::optional<Vec2> offset;
    // These point into `json`, which outlives the call.
    std::vector<const Json*> objects;
    NamesById names;
    if (!Data(json)["layers"].IsList()) throw ContentError("\"layers\" must be a list");
    for (const Json& layer : json["layers"]) {
        if (Text(layer, "type") != "objectgroup") throw ContentError("every layer must be an \"objectgroup\"");
        const Vec2 own{Number(layer, "offsetx"), Number(layer, "offsety")};
        if (offset.value_or(own) != own) throw ContentError("every layer must have the same offset");
        offset = own;
        if (!Data(layer)["objects"].IsList()) throw ContentError("every layer needs a list of \"objects\"");
        for (const Json& object : layer["objects"]) {
            objects.push_back(&object);
            if (Data(object)["id"] && !Text(object, "name").empty())
                names[Data(object)["id"].AsInt()] = Text(object, "name");
        }
    }

    TiledMap map;
    // Objects are read without their layer's offset, so the map's area moves the other way
    // instead. An offset of 64 right and 32 up, written as 64 and -32, puts the top left corner at
    // -64, -32 pixels with y up.
    const Vec2 topLeft = Vec2{0 - offset->x, offset->y} / PIXELS_PER_UNIT;
    map.bounds = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    map.root.properties = ReadProperties(json, names);
    for (const Json* object : objects) map.objects.push_back(ReadObject(*object, names));
    return map;
}

}  // namespace grove::pack
