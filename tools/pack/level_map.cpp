/*
 * Converts a Tiled map into a tree of prefab nodes. Conversion::Run turns the objects into a flat
 * list of nodes in world space, gathers terrain shapes on the side and merges them into outlines
 * once all objects are placed, then checks names and parents and nests each node in its parent's
 * space. The order of these steps matters: a parent may come later in the map than its child, and
 * the index of children points into the node list, which must not grow after that.
 */
#include "pack/level_map.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"
#include "pack/outlines.h"
#include "pack/tiled_map.h"

namespace grove::pack {
namespace {

using Form = MapObject::Form;

/// A type may leave out the folders of a prefab that lies under one of these.
constexpr std::string_view LEVEL_FOLDERS[] = {"heroes/", "level/", "objects/", "scenery/", "terrain/"};
/// How far terrain that touches the map's edge goes on beyond it, for views larger than the map.
constexpr float SKIRT = 24;
constexpr float BORDER_THICKNESS = 2;
constexpr int LONGEST_ROW = 1000;

/// Four decimals, so that a float's noise does not reach the bundle.
double Rounded(float value) {
    // 0.1f widened to double is about 0.1000000015; times 1e4 and rounded it is 1000, which gives
    // back 0.1.
    return std::round(value * 1e4) / 1e4;
}

Json ToJson(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

Json ToJson(const std::vector<Vec2>& points, const Transform& into) {
    Json list = Json::array();
    for (const Vec2 point : points) list.push_back(ToJson(into.Point(point)));
    return list;
}

bool Exposes(Prefab prefab, std::string_view name) {
    const auto& exposed = prefab.Plan().exposed;
    return std::ranges::find(exposed, name, &Blueprint::Setting::name) != exposed.end();
}

bool IsTrue(const Json& value) {
    return Data(value) && Data(value).AsBool();
}

/// A node on its way into the tree.
struct Placed {
    std::string label;
    Json json;
    Vec2 position;  ///< In the world, like `angle`.
    float angle = 0;
    std::string parent;  ///< An object's name, then perhaps a path inside it.

    std::string Name() const { return json.value("name", ""); }
};

template <class Task>
void Labelled(const std::string& label, const Task& task) {
    try {
        task();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", label, error.what()));
    }
}

/// The node for an object, at its x and y and with nothing taken from its form.
Placed Begin(MapObject& object, Prefab prefab) {
    Placed placed{object.label, {{"prefab", prefab.Name()}}, object.frame.origin, object.angle};
    if (const Json parent = object.Take("parent"); Data(parent)) placed.parent = Data(parent).AsText();
    if (!object.name.empty()) placed.json["name"] = object.name;
    if (!object.visible) placed.json["active"] = false;
    const Json givenScale = object.Take("scale");
    Vec2 scale = Data(givenScale) ? Data(givenScale).AsVec2() : prefab.Plan().scale;
    if (IsTrue(object.Take("flip"))) scale.x = -scale.x;
    if (scale != prefab.Plan().scale) placed.json["scale"] = ToJson(scale);
    // The properties are copied as they stand now, so whatever Take changes in the object must be
    // taken before this line.
    placed.json["set"] = object.properties;
    return placed;
}

/// Hands the object's rectangle or line to the names that the prefab exposes for it. Properties win.
void FeedForm(Placed& placed, const MapObject& object, Prefab prefab) {
    Json offers;
    const Vec2 scale = placed.json.contains("scale") ? Data(placed.json["scale"]).AsVec2() : prefab.Plan().scale;
    if (object.form == Form::Rectangle) {
        const Vec2 anchor = prefab.Plan().mapAnchor;
        // The frame's origin is the top left corner, while the anchor counts from the bottom left
        // with y up. For a 4 by 2 rectangle, anchor (0.5, 0) gives the offset (2, -2), the middle
        // of the bottom edge, and (0, 1) gives the origin itself.
        placed.position = object.frame.Point(object.size * Vec2{anchor.x, anchor.y - 1});
        const Transform toLocal = Transform::From({}, 0, scale).Inverse();
        const Vec2 size = toLocal.Bounds({{}, object.size}).Size();
        offers = {{"size", ToJson(size)},
                  {"width", Rounded(size.x)},
                  {"height", Rounded(size.y)},
                  {"centre", ToJson(toLocal.Vector(object.size * (Vec2{0.5f, 0.5f} - anchor)))}};
    } else {
        // The node stands on the first point, so "path" starts at (0, 0) in the node's own space,
        // with its turn and scale undone. The two world offers keep map coordinates.
        placed.position = object.points.front();
        const Transform toLocal = Transform::From(placed.position, placed.angle, scale).Inverse();
        offers = {{"path", ToJson(object.points, toLocal)},
                  {"end", ToJson(toLocal.Point(object.points.back()))},
                  {"worldPath", ToJson(object.points, {})},
                  {"worldEnd", ToJson(object.points.back())}};
    }
    Json settings = Json::object();
    for (const auto& [name, value] : offers.items()) {
        if (Exposes(prefab, name)) settings[name] = value;
    }
    if (settings.empty()) {
        throw ContentError(fmt::format("{} exposes nothing for {}", prefab.Name(),
                                       object.form == Form::Rectangle ? "a rectangle (size, width, height)"
                                                                      : "a line (path, end, worldPath, worldEnd)"));
    }
    settings.update(placed.json["set"]);
    placed.json["set"] = settings;
}

/// `count` evenly spaced points from one end of the object to the other, lifted by a parabola `arc` high.
std::vector<Vec2> Spread(const MapObject& object, int count, float arc) {
    if (count < 2 || object.form == Form::Point) throw ContentError("a row needs a count of 2 or more, and a length");
    if (count > LONGEST_ROW) throw ContentError(fmt::format("a row holds at most {}", LONGEST_ROW));
    std::vector<Vec2> line = object.points;
    // A rectangle's row runs along its diagonal, between opposite corners.
    if (object.form == Form::Rectangle) line = {line[0], line[2]};
    if (object.form == Form::Polygon) line.push_back(line.front());
    std::vector<float> distances{0};
    for (size_t i = 1; i < line.size(); ++i) distances.push_back(distances.back() + Distance(line[i - 1], line[i]));

    std::vector<Vec2> places;
    size_t leg = 1;
    for (int i = 0; i < count; ++i) {
        // A closed outline ends where it began, so it is cut into `count` steps; an open line has
        // a place at both ends and one step fewer. Four places lie at 0, 2, 4 and 6 both on a
        // polygon of perimeter 8 and on a line of length 6.
        const float part = static_cast<float>(i) / (object.form == Form::Polygon ? count : count - 1);
        const float distance = part * distances.back();
        while (leg + 1 < line.size() && distances[leg] < distance) ++leg;
        // The lift is 0 at the start and `arc` halfway: an arc of 2 gives 4 * 2 * 0.25 * 0.75 =
        // 1.5 a quarter of the way along.
        places.push_back(MoveTowards(line[leg - 1], line[leg], distance - distances[leg - 1]) +
                         Vec2{0, 4 * arc * part * (1 - part)});
    }
    return places;
}

/// The shape, and its continuation beyond each edge and corner of the map that it reaches.
void AddWithSkirts(const Shape& shape, const Rect& bounds, std::vector<Shape>& shapes) {
    // Tells for each axis which edge of the map a point touches. The bounds are shrunk a little,
    // so that a corner that is off by rounding still counts as on the edge.
    const auto outward = [inner = bounds.Grown(-0.001f)](Vec2 point) {
        return Vec2{point.x < inner.min.x   ? -SKIRT
                    : point.x > inner.max.x ? SKIRT
                                            : 0,
                    point.y < inner.min.y   ? -SKIRT
                    : point.y > inner.max.y ? SKIRT
                                            : 0};
    };
    shapes.push_back(shape);
    Vec2 from = shape.corners.back();
    for (const Vec2 to : shape.corners) {
        const Vec2 out = outward(to);
        const Vec2 across{out.x, 0};
        const Vec2 down{0, out.y};
        // A side is extended only if both its ends touch the same edge. On a map whose left edge
        // is x = 0, the side from (0, 10) to (0, 0) gains a rectangle out to x = -24. The cut flag
        // goes along, so a hole at the edge goes on beyond it.
        if (out.x != 0 && out.x == outward(from).x)
            shapes.push_back({{from, to, to + across, from + across}, shape.cuts});
        if (out.y != 0 && out.y == outward(from).y) shapes.push_back({{from, to, to + down, from + down}, shape.cuts});
        if (out.x != 0 && out.y != 0) shapes.push_back({{to, to + across, to + out, to + down}, shape.cuts});
        from = to;
    }
}

/// One map being converted.
class Conversion {
public:
    Conversion(const MapReader& reader, const Json& json) : m_reader(reader), m_map(TiledMap::Read(json)) {}

    Json Run() {
        const Json prefab = m_map.root.Take("prefab");
        const Json theme = m_map.root.Take("theme");
        Json root{{"prefab", m_reader.PrefabFor(Data(prefab) ? Data(prefab).AsText() : "level-root").Name()},
                  {"set", m_map.root.properties}};
        // The theme comes first, so that it is awake before all that is drawn in it.
        m_placed.push_back({"theme", {{"prefab", "themes/" + (Data(theme) ? Data(theme).AsText() : "day")}}});
        PlaceBorders();
        for (MapObject& object : m_map.objects) Labelled(object.label, [&] { Place(object); });
        for (const auto& [key, terrain] : m_terrains) Labelled(m_placed[terrain.index].label, [&] { Finish(terrain); });
        CheckNames();
        for (const Placed& placed : m_placed) {
            if (placed.parent.empty()) root["children"].push_back(Assemble(placed, {}, 0));
        }
        // Assembly starts at nodes without a parent. If one object names a second as its parent
        // and the second names the first, neither is reached and the count falls short.
        if (m_assembled != m_placed.size()) throw ContentError("some objects are their own parents");
        return root;
    }

private:
    /// Shapes that become one node.
    struct Terrain {
        size_t index;
        std::vector<Shape> shapes;
    };

    void PlaceBorders() {
        const Vec2 centre = m_map.bounds.Centre();
        // Half the map and half the thickness. For a map 100 wide, reach.x is 51, so a box 2 thick
        // centred there covers 50 to 52 from the middle, with its inner face on the map's edge.
        const Vec2 reach = (m_map.bounds.Size() + Vec2{BORDER_THICKNESS, BORDER_THICKNESS}) / 2;
        const Vec2 length = m_map.bounds.Grown(SKIRT).Size();
        const auto add = [&](const char* prefab, const char* name, Vec2 offset, Vec2 size) {
            m_placed.push_back(
                {name, {{"prefab", prefab}, {"name", name}, {"set", {{"size", ToJson(size)}}}}, centre + offset});
        };
        add("terrain/side-border", "left-border", {-reach.x, 0}, {BORDER_THICKNESS, length.y});
        add("terrain/side-border", "right-border", {reach.x, 0}, {BORDER_THICKNESS, length.y});
        add("terrain/open-border", "bottom-border", {0, -reach.y}, {length.x, BORDER_THICKNESS});
        add("terrain/open-border", "top-border", {0, reach.y}, {length.x, BORDER_THICKNESS});
    }

    // The prefab and the properties decide the path: a prefab that exposes "outlines" makes
    // terrain, a "count" makes a row, and anything else makes one node. A row uses the object's
    // shape only for spacing, so its nodes are offered no size or path.
    void Place(MapObject& object) {
        const Prefab prefab = m_reader.PrefabFor(object.type);
        if (Exposes(prefab, "outlines")) return PlaceTerrain(object, prefab);
        if (const Json count = object.Take("count"); Data(count)) {
            const Json arc = object.Take("arc");
            Placed placed = Begin(object, prefab);
            int number = 0;
            for (const Vec2 place : Spread(object, Data(count).AsInt(), Data(arc) ? Data(arc).AsFloat() : 0)) {
                placed.position = place;
                // Numbered from 1, because names must be unique: three of "gem" become gem-1 to
                // gem-3, and a child must name one of those as its parent.
                if (!object.name.empty()) placed.json["name"] = fmt::format("{}-{}", object.name, ++number);
                m_placed.push_back(placed);
            }
            return;
        }
        Placed& placed = m_placed.emplace_back(Begin(object, prefab));
        if (object.form != Form::Point) FeedForm(placed, object, prefab);
    }

    void PlaceTerrain(MapObject& object, Prefab prefab) {
        if (object.form != Form::Polygon && object.size.x * object.size.y == 0) {
            throw ContentError("terrain must be a rectangle or a polygon");
        }
        const Shape shape{object.points, IsTrue(object.Take("cut"))};
        const Placed placed = Begin(object, prefab);
        // Objects with equal node data and parent share one node. Position and angle are left out
        // of the key, as the corners are already in world space. The size taken here is the index
        // of the node pushed next, so nothing may be pushed in between.
        const auto [entry, isNew] =
            m_terrains.try_emplace(placed.json.dump() + placed.parent, Terrain{m_placed.size()});
        if (isNew) m_placed.push_back(placed);
        // Skirts belong to the map's edge, so terrain that may move, by its own name or with a
        // parent, gets none.
        if (object.name.empty() && placed.parent.empty()) {
            AddWithSkirts(shape, m_map.bounds, entry->second.shapes);
        } else {
            entry->second.shapes.push_back(shape);
        }
    }

    /// Named terrain may be moved or turned by the game, so its node stands in its middle.
    void Finish(const Terrain& terrain) {
        Placed& placed = m_placed[terrain.index];
        const std::vector<Outline> outlines = MergeShapes(terrain.shapes);
        if (outlines.empty()) throw ContentError("covers no area");
        Rect bounds{outlines[0][0], outlines[0][0]};
        for (const Outline& outline : outlines) {
            for (const Vec2 corner : outline) bounds = bounds.Including(corner);
        }
        // Unnamed terrain stands at the world's origin and keeps world coordinates. Named terrain
        // with corners from (10, 0) to (14, 4) stands at (12, 2), and its corner (10, 0) is
        // written as (-2, -2).
        placed.position = placed.Name().empty() ? Vec2{} : bounds.Centre();
        // The corners already include the object's turn; keeping the angle would turn them twice.
        placed.angle = 0;
        for (const Outline& outline : outlines) {
            placed.json["set"]["outlines"].push_back(ToJson(outline, Transform::From(-placed.position)));
        }
    }

    void CheckNames() {
        std::map<std::string, int> uses;
        for (const Placed& placed : m_placed) {
            if (!placed.Name().empty() && ++uses[placed.Name()] > 1)
                throw ContentError(placed.label + ": its name is taken");
        }
        for (const Placed& placed : m_placed) {
            if (placed.parent.empty()) continue;
            // Only the part before the first slash names an object: "cart/wheel" is filed under
            // "cart", and Assemble looks for "wheel" inside it. This needs all names to be known,
            // hence the second pass.
            const std::string parent = placed.parent.substr(0, placed.parent.find('/'));
            if (!uses.contains(parent))
                throw ContentError(fmt::format("{}: no object is named \"{}\"", placed.label, parent));
            m_children.emplace(parent, &placed);
        }
    }

    /// The finished node with the objects parented to it. `space` and `spaceAngle` are those of its parent.
    Json Assemble(const Placed& placed, const Transform& space, float spaceAngle) {
        ++m_assembled;
        Json node = placed.json;
        node["at"] = ToJson(space.Inverse().Point(placed.position));
        // A mirrored space turns the other way: under an unturned parent with scale (-1, 1), a
        // child at 30 degrees in the world is written as -30.
        if (placed.angle != spaceAngle)
            node["angle"] = Rounded((placed.angle - spaceAngle) * Sign(space.Determinant()));
        Blueprint plan;
        Labelled(placed.label, [&] { plan = Blueprint::Read(node); });

        Json whole = node;
        const auto [begin, end] = m_children.equal_range(placed.Name());
        for (auto child = begin; child != end; ++child) {
            std::string_view path = child->second->parent;
            TakeUntil(path, '/');
            // Built before the walk below uses up the path. For "cart/wheel/hub" the path is now
            // "wheel/hub" and the key "wheel/hub/children"; a bare "cart" gives "children".
            const std::string key = path.empty() ? "children" : std::string(path) + "/children";
            const Blueprint* holder = &plan;
            Transform inner = space * Transform::From(plan.position, plan.angle, plan.scale);
            while (!path.empty()) {
                const auto step = std::ranges::find(holder->children, TakeUntil(path, '/'), &Blueprint::name);
                if (step == holder->children.end()) {
                    throw ContentError(
                        fmt::format("{}: there is no node \"{}\"", child->second->label, child->second->parent));
                }
                holder = &*step;
                inner = inner * Transform::From(holder->position, holder->angle, holder->scale);
            }
            // The angle is taken from the y axis, as a flip reverses only the x axis. An upright y
            // axis is at 90 degrees, which makes 0.
            whole["set"][key].push_back(Assemble(*child->second, inner, inner.yAxis.Angle() - 90));
        }
        return whole;
    }

    const MapReader& m_reader;
    TiledMap m_map;
    std::vector<Placed> m_placed;
    std::map<std::string, Terrain> m_terrains;
    std::multimap<std::string, const Placed*> m_children;  ///< By the name of their parent.
    size_t m_assembled = 0;
};

}  // namespace

MapReader::MapReader() {
    for (const Prefab prefab : Library::All()) {
        const std::string& name = prefab.Name();
        if (std::ranges::any_of(LEVEL_FOLDERS, [&](std::string_view folder) { return name.starts_with(folder); })) {
            // The key is what follows the last slash: "objects/yard/crate" becomes "crate". Equal
            // short names are all kept, so that PrefabFor can report the clash when one is used.
            m_byShortName.emplace(name.substr(name.rfind('/') + 1), prefab);
        }
    }
}

Document MapReader::Convert(const Json& map) const {
    return std::make_shared<const Json>(Conversion(*this, map).Run());
}

Prefab MapReader::PrefabFor(const std::string& type) const {
    const auto [first, end] = m_byShortName.equal_range(type);
    // A full name wins over a short one, and a type that matches no short name goes to the Library
    // as it is.
    if (first == end || Library::Find(type)) return Library::Get(type);
    if (const auto second = std::next(first); second != end) {
        throw ContentError(fmt::format("\"{}\" could be {} or {}", type, first->second.Name(), second->second.Name()));
    }
    return first->second;
}

}  // namespace grove::pack
