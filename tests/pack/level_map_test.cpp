/*
 * Feeds small maps in the editor's JSON format to the map reader and inspects the nodes that come
 * out. The fixture registers a few test prefabs, wraps each list of objects in a complete map,
 * converts it and instantiates the result. Most checks read positions and the fields of a probe
 * component, while one runs the physics on the merged ground. The refusal tests turn to the error
 * path, where bad content must end in a ContentError with a useful reason. Map coordinates are
 * pixels with y pointing down, and the scene has 100 pixels to a unit with y pointing up.
 */
#include "pack/level_map.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/engine_fixture.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "level/landscape/level_theme.h"
#include "support/test_assets.h"

namespace grove::pack {
namespace {

/// Keeps what a map gives it.
class MapProbe final : public Component {
public:
    // The key "friend" cannot be the member's name as well, since it is a C++ keyword, so it fills
    // partner.
    void Describe(Fields& fields) override {
        fields.Add("speed", speed);
        fields.Add("extent", extent);
        fields.Add("middle", middle);
        fields.Add("route", route);
        fields.Add("tint", tint);
        fields.Add("friend", partner);
    }

    float speed = 0;
    Vec2 extent;
    Vec2 middle;
    std::vector<Vec2> route;
    Color tint;
    Ref<MapProbe> partner;
};
GROVE_COMPONENT(MapProbe);

class LevelMapTest : public EngineTest {
protected:
    LevelMapTest() {
        Assets::Open(TestAssets());
        Physics::LoadSettings();
        Bundle::FromResource(Bundle::EVERYTHING);
        Library::Add("test/root", R"({"MapProbe": {}})");
        // The anchor [0.5, 0] places a rectangle by the middle of its bottom edge, and "expose"
        // sends a form's size, centre and path to the probe's fields. The child "deck" gives other
        // objects something to be parented to.
        Library::Add("objects/test/probe", R"({"MapProbe": {}, "mapAnchor": [0.5, 0],
            "expose": {"size": "extent", "centre": "middle", "path": "route"},
            "children": [{"name": "deck", "at": [1, 2]}]})");
        // Without friction on the body or the collider, a crate that slows down while sliding must
        // have caught on something.
        Library::Add("objects/test/test-crate", R"({"Body": {"friction": 0}, "BoxCollider": {"friction": 0}})");
        // Two prefabs with the same last name, so that the short name "twin" is ambiguous.
        Library::Add("objects/one/twin", "{}");
        Library::Add("objects/two/twin", "{}");
    }

    /// A map from 0, -3 to 40, 13.
    Node& Load(const std::string& objects, const std::string& properties = "") {
        // The properties are spliced in after "prefab", so a non-empty text has to begin with a
        // comma. The map is 1600 pixels high and the layer is shifted down by 1300, which puts an
        // object's y of 0 at height 0, with 300 pixels of map below it.
        const Document map = ParseJson(R"({"orientation": "orthogonal", "tilewidth": 100, "tileheight": 100,
            "width": 40, "height": 16, "properties": {"prefab": "test/root")" +
                                       properties + R"(},
            "layers": [{"type": "objectgroup", "offsety": 1300, "objects": [)" +
                                       objects + "]}]}");
        // A new name for each map, because one test may load many into the same library.
        const std::string name = "map-" + std::to_string(++m_maps);
        // The conversion runs here, while the lambda is being made, and the lambda then returns
        // the finished tree. A ContentError can therefore leave Load from this line or from the
        // instantiation below, and callers catch both alike.
        Library::Add(name, name, [tree = MapReader().Convert(*map)] { return tree; });
        return Instantiate(Library::Get(name));
    }

    static void ExpectAt(const Node* node, Vec2 position) {
        // A fatal assertion in a helper returns from the helper alone: a missing node is reported
        // without being dereferenced, and the calling test goes on.
        ASSERT_TRUE(node);
        EXPECT_LT(Distance(node->Position(), position), 0.02f)
            << node->name << " is at " << node->Position().x << ", " << node->Position().y;
    }

private:
    int m_maps = 0;
};

TEST_F(LevelMapTest, PropertiesAndFormsBecomeFields) {
    Node& level = Load(R"(
        {"type": "probe", "name": "a", "x": 250, "y": -100, "properties": {"speed": 3, "friend": "box", "flip": true}},
        {"type": "probe", "name": "box", "x": 400, "y": -300, "width": 200, "height": 300, "visible": false},
        {"type": "probe", "name": "turned", "x": 0, "y": 0, "width": 200, "height": 100, "rotation": 90},
        {"type": "probe", "name": "line", "x": 900, "y": 0, "polyline": [{"x": 100, "y": 0}, {"x": 400, "y": -200}]})",
                       R"(, "speed": 7, "theme": "night")");
    // The map's own properties land on the root prefab, so this speed is separate from the 3 set
    // on "a".
    EXPECT_EQ(level.Get<MapProbe>()->speed, 7);
    EXPECT_EQ(LevelTheme::Current()->sheet, "night");

    const MapProbe& point = *level.FindChild("a")->Get<MapProbe>();
    ExpectAt(&point.GetNode(), {2.5f, 1});
    EXPECT_EQ(point.speed, 3);
    EXPECT_EQ(point.GetNode().LocalScale(), (Vec2{-1, 1}));

    // Reached through the reference that "a" holds, although "box" comes later in the map.
    const MapProbe& box = *point.partner;
    // The rectangle spans x 400 to 600 and y -300 to 0 in pixels. The middle of its bottom edge is
    // 500, 0, which is 5, 0 in units, and its centre lies 1.5 above that.
    ExpectAt(&box.GetNode(), {5, 0});
    EXPECT_EQ(box.extent, (Vec2{2, 3}));
    EXPECT_EQ(box.middle, (Vec2{0, 1.5f}));
    EXPECT_FALSE(box.GetNode().IsActive());

    // The map turns clockwise about the rectangle's top left corner. The bottom middle lies at
    // 100, 100 before the turn and at -100, 100 after it, which is -1, -1 with y up. The node's
    // angle counts the other way, hence -90.
    ExpectAt(level.FindChild("turned"), {-1, -1});
    EXPECT_EQ(level.FindChild("turned")->Angle(), -90);
    // The node sits on the first point of the line, 900 + 100 pixels, and the route is measured
    // from there: 300 right and 200 up gives 3, 2.
    ExpectAt(level.FindChild("line"), {10, 0});
    EXPECT_EQ(level.FindChild("line")->Get<MapProbe>()->route, (std::vector<Vec2>{{0, 0}, {3, 2}}));
}

TEST_F(LevelMapTest, ReadsPropertiesAsTheEditorSavesThem) {
    // The other form of properties: a list of records with a name, a type and a value, where an
    // object is referred to by its id. Colours put alpha first, so "#00ff0000" is red with alpha
    // 0, and a string can hold JSON for a field that is a list.
    Node& level = Load(R"(
        {"id": 1, "type": "probe", "name": "a", "x": 0, "y": 0, "width": 0, "height": 0, "point": true, "properties": [
            {"name": "friend", "type": "object", "value": 2},
            {"name": "tint", "type": "color", "value": "#00ff0000"},
            {"name": "route", "type": "string", "value": "[[1, 2]]"}]},
        {"id": 2, "type": "probe", "name": "b", "x": 0, "y": 0})");
    const MapProbe& probe = *level.FindChild("a")->Get<MapProbe>();
    EXPECT_EQ(probe.partner->GetNode().name, "b");
    EXPECT_EQ(probe.tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(probe.route, (std::vector<Vec2>{{1, 2}}));
}

TEST_F(LevelMapTest, RowsAreEvenAndChildrenKeepTheirPlaceOnTheMap) {
    // "rider" hangs from the lift's deck and "hat" from the rider, yet the lift comes after the
    // rider in the list, so parents must be found whatever the order.
    Node& level = Load(R"(
        {"type": "probe", "name": "arc", "x": 100, "y": -100, "width": 400, "properties": {"count": 3, "arc": 2}},
        {"type": "probe", "name": "bend", "x": 0, "y": 0, "properties": {"count": 5},
         "polyline": [{"x": 0, "y": 0}, {"x": 100, "y": 0}, {"x": 100, "y": -300}]},
        {"type": "probe", "name": "rider", "x": 700, "y": -500, "properties": {"parent": "lift/deck"}},
        {"type": "probe", "name": "lift", "x": 600, "y": -200, "rotation": 30, "properties": {"flip": true}},
        {"type": "probe", "name": "hat", "x": 700, "y": -600, "properties": {"parent": "rider"}})");
    ExpectAt(level.FindChild("arc-1"), {1, 1});
    // Three probes over a width of 400 stand at x 1, 3 and 5. The arc lifts the middle one by 2,
    // from height 1 to 3, and leaves the ends where they were.
    ExpectAt(level.FindChild("arc-2"), {3, 3});
    ExpectAt(level.FindChild("arc-3"), {5, 1});
    // The line is 100 + 300 = 400 pixels long, so five probes stand 100 apart. The third is 200
    // along, which is 100 up the second stretch.
    ExpectAt(level.FindChild("bend-3"), {1, 1});
    ExpectAt(level.FindChild("bend-5"), {1, 3});
    // The rider keeps its place from the map, although its parent is turned by 30 degrees and
    // mirrored.
    ExpectAt(level.FindChild("lift/deck/rider"), {7, 5});
    ExpectAt(level.FindChild("lift/deck/rider/deck"), {6, 7});  // Upright, and mirrored with the lift.
    ExpectAt(level.FindChild("lift/deck/rider/hat"), {7, 6});
}

TEST_F(LevelMapTest, ACrateSlidesOverJoinedGroundToTheMapsEdgeAndAnotherFallsThroughACut) {
    // The three grounds meet at x 30 and 35 and differ in depth, so the slider crosses two joints.
    // The cut runs the full 300 pixels down, from x 5 to 7, and the faller starts above it at x 6.
    Node& level = Load(R"(
        {"type": "ground", "x": 0, "y": 0, "width": 3000, "height": 300},
        {"type": "ground", "x": 3000, "y": 0, "width": 500, "height": 100},
        {"type": "ground", "x": 3500, "y": 0, "width": 500, "height": 300},
        {"type": "ground", "x": 500, "y": 0, "width": 200, "height": 300, "properties": {"cut": true}},
        {"type": "test-crate", "name": "slider", "x": 2500, "y": -52},
        {"type": "test-crate", "name": "faller", "x": 600, "y": -52})");
    level.FindChild("slider")->Get<Body>()->SetVelocity({10, 0});
    RunSeconds(1.6);
    // At speed 10 from x 25 the crate would be at 41 after 1.6 seconds. It has to stop half a unit
    // short of the map's edge at 40, having lost no speed to a joint on the way.
    EXPECT_LT(Distance(level.FindChild("slider")->Position(), {39.5f, 0.5f}), 0.1f);
    EXPECT_LT(level.FindChild("faller")->Position().y, -20);
}

TEST_F(LevelMapTest, RefusalsNameTheObjectAndTheReason) {
    // Messages give the object's name, or its type when it has none, and its place in map pixels,
    // with a missing x or y read as 0. The huge count and width must be refused by a limit. A cut
    // with no ground to cut leaves no area at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "dragon", "x": 5, "y": -7})", R"(dragon at x 5 y -7: unknown prefab "dragon")"},
        {R"({"type": "twin"})", "could be objects/one/twin or objects/two/twin"},
        {R"({"x": 1})", "needs a type"},
        {R"({"type": "probe", "speed": 1})", R"(unknown key "speed")"},
        {R"({"type": "probe", "name": "p", "properties": {"sped": 1}})", R"(p at x 0 y 0: p: nothing takes "sped")"},
        {R"({"type": "probe", "properties": {"friend": "nobody"}})", R"(no node "nobody")"},
        {R"({"type": "tree", "width": 100, "height": 100})", "exposes nothing for a rectangle"},
        {R"({"type": "tree", "properties": {"count": 3}})", "a row needs"},
        {R"({"type": "tree", "width": 100, "properties": {"count": 1000000000}})", "a row holds at most"},
        {R"({"type": "ground", "width": 1e30, "height": 100})", R"("width" is out of range)"},
        {R"({"type": "tree", "properties": {"art": "cactus"}})", R"(no sprite "cactus")"},
        {R"({"type": "ground", "width": 100})", "terrain must be a rectangle or a polygon"},
        {R"({"type": "ground", "width": 100, "height": 100, "properties": {"cut": true}})", "covers no area"},
        {R"({"type": "tree", "name": "t"}, {"type": "bush", "name": "t"})", "its name is taken"},
        {R"({"type": "tree", "properties": {"parent": "lift"}})", R"(no object is named "lift")"},
        {R"({"type": "tree", "name": "t", "properties": {"parent": "t"}})", "their own parents"},
    };
    for (const auto& [objects, reason] : cases) {
        try {
            Load(objects);
            ADD_FAILURE() << "accepted " << objects;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, error.what());
        }
    }
}

// Maps of the wrong shape, some of them found by feeding damaged maps to the reader, which once threw the JSON
// library's own errors for them.
TEST_F(LevelMapTest, AMapOfTheWrongShapeIsRefusedWithAReason) {
    // The measurements are valid and follow the broken part in each case, so the reader has just
    // one thing to object to.
    const std::string sizes = R"("orientation": "orthogonal", "tilewidth": 100, "tileheight": 100, "width": 4, )"
                              R"("height": 4)";
    const std::pair<std::string, const char*> cases[] = {
        {R"({"layers": {"a": {"type": "objectgroup", "objects": []}}, )" + sizes + "}", R"("layers" must be a list)"},
        {R"({"layers": [{"type": "objectgroup"}], )" + sizes + "}", R"(every layer needs a list of "objects")"},
        {R"({"layers": [{"type": "objectgroup", "objects": [{"id": "one", "name": "n", "type": "probe"}]}], )" + sizes +
             "}",
         "expected a number"},
        {R"({"layers": [{"type": "objectgroup", "objects": []}], "properties": [{"name": "prefab"}], )" + sizes + "}",
         R"(the property "prefab" has no value)"},
        {R"({"layers": [{"type": "objectgroup", "objects": []}], "properties": 7, )" + sizes + "}",
         R"("properties" must be a record or a list)"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            (void)MapReader().Convert(*ParseJson(text));
            // Reached when nothing was thrown. An exception of another type passes the handler
            // below and fails the test, which is the point here.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, error.what());
        }
    }
    for (const auto& kept : std::filesystem::directory_iterator(DAMAGED_MAPS)) {
        // Parsing stays outside the expectation: the kept files must be valid JSON, and the
        // refusal has to come from the reader.
        const Document map = ParseJson(ReadWholeFile(kept.path()).value());
        EXPECT_THROW((void)MapReader().Convert(*map), ContentError) << kept.path();
    }
}

}  // namespace
}  // namespace grove::pack
