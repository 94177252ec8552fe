/*
 * Renders small scenes and compares chosen pixels, pixel counts and draw calls with worked-out
 * values. A scene comes either from JSON given to Build or from a Sketch, whose callback paints
 * straight through a Painter. ExpectSpots and Screenshot::Take show the scene as it stands, so a
 * test that needs several pictures changes its nodes between them. Spots are written as 0xRRGGBB,
 * whereas bitmap words hold blue in bits 16 to 23.
 */
#include "engine/drawing_fixture.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/patches.h"
#include "engine/render/render.h"
#include "engine/render/world_sprite.h"

namespace grove {
namespace {

constexpr unsigned BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
constexpr unsigned CREAM = 0xFFF6E0, INK = 0x4A2618;

/// Draws whatever the test tells it to.
class Sketch final : public Drawable {
public:
    // Unbounded, because the extent of what the callback paints isn't known before it runs.
    Rect LocalBounds() const override { return UNBOUNDED; }
    void Draw(Painter& painter) override { draw(painter); }

    // Must be set before the first picture, since calling an empty std::function throws.
    std::function<void(Painter&)> draw;
};

// The quarters sprite is one unit wide with four colours, so a wrong turn or flip shows up as a
// wrong colour. Turning it by 90 degrees takes the middle of red from (-0.25, 0.25) to (-0.25,
// -0.25). The tiled strip has a tile centred on the origin, and a scroll of -0.5 moves the art
// half a tile left, so green appears where red would be.
TEST_F(DrawingTest, ComponentsPutTheRightColoursInTheRightPlaces) {
    const struct {
        const char* what;
        // In the draw order case red wins by its higher order, green at z -1 covers the white
        // square that comes later in the tree, and blue covers white only by coming after it.
        const char* json;
        // Some points lie close to either side of an edge. The line is 0.2 wide, so 0.07 from its
        // middle is white and 0.13 is black. The turned mask reaches about 0.71 from (1, 0) along
        // the axes, so (1.6, 0) is inside, while (1.45, 0.45) would be inside only without the
        // turn.
        std::vector<Spot> spots;
    } cases[] = {
        {"upright",
         R"({"at": [2, 1], "WorldSprite": {"sprite": "drawing/quarters"}})",
         {{{1.75, 1.25}, RED}, {{2.25, 1.25}, GREEN}, {{1.75, 0.75}, BLUE}, {{2.55, 1}, BLACK}}},
        {"flipped", R"({"WorldSprite": {"sprite": "drawing/quarters", "flipX": true}})", {{{0.25, 0.25}, RED}}},
        {"turned", R"({"angle": 90, "WorldSprite": {"sprite": "drawing/quarters"}})", {{{-0.25, -0.25}, RED}}},
        {"tinted", R"({"WorldSprite": {"sprite": "shapes/square", "color": "#FF000080"}})", {{{}, 0x800000}}},
        {"added",
         R"({"WorldSprite": [{"sprite": "shapes/square", "color": "#FF0000"},
                                      {"sprite": "shapes/square", "color": "#00FF00", "additive": true}]})",
         {{{}, 0xFFFF00}}},
        {"sliced",
         R"({"WorldSprite": {"sprite": "shapes/panel", "mode": "Sliced", "size": [3.5, 2]}})",
         {{{0.03, -1}, INK}, {{0.08, -1}, CREAM}, {{3.42, -1}, CREAM}, {{3.47, -1}, INK}, {{0.03, -0.03}, BLACK}}},
        {"tiled and scrolled",
         R"({"WorldSprite": {"sprite": "drawing/quarters", "mode": "Tiled", "size": [1001, 1], "scroll": [-0.5, 0]}})",
         {{{-0.25, 0.25}, GREEN}, {{0.25, 0.25}, RED}, {{3.25, -0.25}, BLUE}}},
        {"inside a turned mask",
         R"({"WorldSprite": {"sprite": "shapes/square", "size": [4, 4], "mask": "mask"},
                                     "children": [{"name": "mask", "at": [1, 0], "angle": 45, "SpriteMask": {}}]})",
         {{{1.6, 0}, WHITE}, {{1.45, 0.45}, BLACK}, {{-1, 0}, BLACK}}},
        {"outside a mask",
         R"({"WorldSprite": {"sprite": "shapes/square", "size": [4, 4], "color": "#FFFFFF80", "mask": ".",
                                               "maskInteraction": "VisibleOutsideMask"}, "SpriteMask": {}})",
         {{{}, BLACK}, {{1, 1}, 0x808080}, {{-1, -1}, 0x808080}, {{0, 1}, 0x808080}, {{0, -1}, 0x808080}}},
        {"by order, then depth, then the tree",
         R"({"children": [
             {"at": [-1, 0], "WorldSprite": {"sprite": "shapes/square", "color": "#FF0000", "order": 1}},
             {"z": -1, "WorldSprite": {"sprite": "shapes/square", "color": "#00FF00", "size": [3, 1]}},
             {"WorldSprite": {"sprite": "shapes/square", "size": [5, 1]}},
             {"at": [2, 0], "WorldSprite": {"sprite": "shapes/square", "color": "#0000FF"}},
             {"active": false, "WorldSprite": {"sprite": "shapes/square", "order": 9}}]})",
         {{{-1, 0}, RED}, {{}, GREEN}, {{2, 0}, BLUE}, {{-2, 0}, WHITE}}},
        {"a line in the world's space",
         R"({"at": [50, 0], "Line": {"points": [[0, 0], [2, 0], [2, 2]], "width": 0.2, "worldSpace": true}})",
         {{{1, 0.07}, WHITE}, {{1, 0.13}, BLACK}, {{2, 1}, WHITE}, {{1, 1}, BLACK}}},
    };
    for (const auto& [what, json, spots] : cases) {
        SCOPED_TRACE(what);
        Node& node = Build(json);
        ExpectSpots(spots);
        // The node stays in the world, so it is hidden to give the next case an empty picture.
        node.SetActive(false);
    }
}

TEST_F(DrawingTest, PainterSettingsLastAsLongAsTheirScope) {
    const Sprite& art = *SpriteRef::Find("drawing/quarters");
    Node::Create("sketch").Add<Sketch>().draw = [&](Painter& painter) {
        {
            const Painter::Scope scope(painter);
            painter.Clip({{-3, 0}, {0, 1}});
            // Clips intersect: -3 to 0 and -4 to -2 leave x from -3 to -2, with y from 0 to 1. The
            // black spots lie on the sprite but outside one of the two clips.
            painter.Clip({{-4, -1}, {-2, 1}});
            painter.SetGreyscale(true);
            painter.DrawSprite(art, {{-3.5, -1}, {0.5, 1}});
        }
        // The scope has closed, so neither the clips nor the greyscale reach this sprite. A fill
        // of 0.5 mixes its red quarter evenly with blue into 0x800080.
        painter.SetFill(Color::Hex(BLUE), 0.5f);
        painter.DrawSprite(art, {{1, -1}, {3, 1}});
    };
    // Red keeps about 0.3 of its strength as grey, and 0.3 of 255 is about 77, or 0x4D.
    ExpectSpots({{{-2.5, 0.5}, 0x4D4D4D},
                 {{-3.2, 0.5}, BLACK},
                 {{-1.8, 0.5}, BLACK},
                 {{-2.5, -0.5}, BLACK},
                 {{1.5, 0.5}, 0x800080}});
}

TEST_F(DrawingTest, AMeshRepeatsAndScrollsItsSprite) {
    Mesh& mesh = *Build(R"({"Mesh": {"sprite": "drawing/quarters"}})").Get<Mesh>();
    // Texture coordinates run to 3 over three units, so the sprite repeats once a unit.
    mesh.SetShape({{{0, 0}, {0, 0}}, {{3, 0}, {3, 0}}, {{3, 1}, {3, 1}}, {{0, 1}, {0, 1}}}, {0, 1, 2, 0, 2, 3});
    ExpectSpots({{{0.25, 0.75}, RED}, {{2.25, 0.75}, RED}, {{2.75, 0.25}, WHITE}});
    // Half a sprite to the left: 0.25 now shows what was at 0.75, and 2.75 shows what belongs at
    // 3.25, the blue quarter.
    mesh.SetScroll({-0.5f, 0});
    ExpectSpots({{{0.25, 0.75}, GREEN}, {{2.75, 0.25}, BLUE}});
    // Index 1 is out of range for a single vertex.
    EXPECT_THROW(mesh.SetShape({{}}, {0, 0, 1}), std::invalid_argument);
}

TEST_F(DrawingTest, TheViewFollowsTheCameraAndCullsTheRest) {
    Drawable& square = *Build(R"({"at": [20, 0], "WorldSprite": {"sprite": "shapes/square"}})").Get<Drawable>();
    EXPECT_FALSE(square.InView());
    EXPECT_EQ(Render::DrawWorld().DrawCalls(), 0);

    Camera::Main()->GetNode().SetPosition({16, 0});
    // The picture is 800 by 600, so a half height of 6 gives a half width of 8 and 50 pixels to
    // the unit. The top left corner is then at (16 - 8, 6), and pixel (600, 300) shows (8 + 12, 6
    // - 6), the middle of the square.
    Camera::Main()->SetHalfHeight(6);
    EXPECT_TRUE(square.InView());
    EXPECT_EQ(Screen::ToWorld({0, 0}), (Vec2{8, 6}));
    EXPECT_EQ(Screenshot::Take().At(600, 300), Color::Hex(WHITE));

    square.GetNode().SetDrawOffset({0, 2});
    ExpectSpots({{{20, 0}, BLACK}, {{20, 2}, WHITE}});
}

TEST_F(DrawingTest, BatchingReordersOnlyWhatDoesNotOverlap) {
    for (int column = -3; column <= 3; ++column) {
        Build(
            R"({"WorldSprite": {"sprite": "drawing/quarters", "size": [0.4, 0.4]}, "WorldText": {"text": "I", "fontSize": 0.3}})")
            .SetPosition({static_cast<float>(column), 0});
    }
    // Drawn in tree order, sprites and letters would alternate. The columns are a unit apart and
    // don't overlap, so all the sprites can go first and all the letters after them.
    EXPECT_EQ(Render::DrawWorld().DrawCalls(), 2);

    // Covers both the sprite and the letter in the middle column. Joined to the other sprites it
    // would end up beneath the letter, so it needs a third draw.
    Build(R"({"WorldSprite": {"sprite": "shapes/square", "size": [0.4, 0.4], "color": "#0000FF"}})");
    ExpectSpots({{{}, BLUE}, {{1, 0}, WHITE}});
    EXPECT_EQ(Render::DrawCalls(), 3);
}

TEST_F(DrawingTest, WhatNearerOpaqueShapesHideWhollyIsLeftOut) {
    // Made here, so it has no plain patches and is drawn from the texture.
    const SpriteRef art = Atlas::AddSprite("green", {100, 100, std::vector<uint32_t>(100 * 100, 0xFF00FF00)});
    struct Case {
        const char* what;
        std::vector<Vertex> cover;
        // Draws in the whole picture: 1 if the green square is dropped, 2 if it is kept.
        int drawCalls;
        std::vector<Spot> spots;
    };
    const Color cream = Color::Hex(CREAM);
    const auto upright = [](float right, Color color) {
        return std::vector<Vertex>{{{-1.5f, -1.5f}, {}, color},
                                   {{right, -1.5f}, {}, color},
                                   {{right, 1.5f}, {}, color},
                                   {{-1.5f, 1.5f}, {}, color}};
    };
    // The green square spans -1 to 1. A cover ending at 0.95 leaves a strip of 0.05, which is
    // enough to keep it. The turned cover holds the points where |x| + |y| is at most 2.6, and the
    // green corners give 1 + 1 = 2, so they are hidden too. A half-transparent cover hides
    // nothing, whatever its size.
    const std::vector<Case> cases{
        {"covered", upright(1.5f, cream), 1, {{{0.5f, 0.5f}, CREAM}}},
        {"covered but for a sliver", upright(0.95f, cream), 2, {{{0.9f, 0.5f}, CREAM}, {{0.98f, 0.5f}, GREEN}}},
        {"seen through", upright(1.5f, cream.WithAlpha(0.5f)), 2, {}},
        {"covered by a turned square",
         {{{0, -2.6f}, {}, cream}, {{2.6f, 0}, {}, cream}, {{0, 2.6f}, {}, cream}, {{-2.6f, 0}, {}, cream}},
         1,
         {{{0.5f, 0.5f}, CREAM}}},
    };
    Sketch& sketch = Node::Create("sketch").Add<Sketch>();
    for (const auto& [what, cover, drawCalls, spots] : cases) {
        sketch.draw = [&](Painter& painter) {
            painter.DrawSprite(*art, {{-1, -1}, {1, 1}});
            painter.DrawPolygon({}, cover);
        };
        const Screenshot shot = Screenshot::Take();
        EXPECT_EQ(Render::DrawCalls(), drawCalls) << what;
        for (const auto& [place, rgb] : spots) EXPECT_LE(Gap(ColorAt(shot, place), Color::Hex(rgb)), 3) << what;
    }
}

TEST_F(DrawingTest, MoreArtThanTheTextureHoldsIsStillDrawnRight) {
    // Three fit side by side, and one above the other. Each shows only a corner, so that none is halved.
    constexpr int SIDE = 1300;
    std::vector<Node*> nodes;
    std::vector<Spot> spots;
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned blue = 30 * (i + 1);
        // Alpha fills the top byte and blue the next. Values from 30 to 210 fit in a byte and
        // differ from the black background.
        const Bitmap picture{SIDE, SIDE, std::vector<uint32_t>(SIDE * SIDE, 0xFF000000 | blue << 16)};
        // Each picture extends right and up from its node, and the next one covers it from a unit
        // further on. The spot half a unit in is therefore left to its own picture.
        const Vec2 corner{static_cast<float>(i) - 3.5f, 0};
        Node& node = Build(R"({"WorldSprite": {}})");
        node.Get<WorldSprite>()->SetSprite(Atlas::AddSprite("large", picture));
        node.SetPosition(corner);
        node.SetActive(false);
        nodes.push_back(&node);
        spots.push_back({corner + Vec2{0.5f, 0.5f}, blue});
    }
    // One at a time first, then all seven in one picture, which needs more art at once than the
    // texture holds.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->SetActive(true);
        ExpectSpots({spots[i]});
        nodes[i]->SetActive(false);
    }
    for (Node* node : nodes) node->SetActive(true);
    ExpectSpots(spots);
}

TEST_F(DrawingTest, FineArtDrawnSmallIsAveragedNotGrainy) {
    Bitmap stripes = Bitmap::Clear(400, 400);
    // The width is even, so i has the parity of its column, which makes upright stripes one pixel
    // wide.
    for (std::size_t i = 0; i < stripes.pixels.size(); ++i) stripes.pixels[i] = i % 2 ? 0xFFFFFFFF : 0xFF000000;
    Node& node = Build(R"({"WorldSprite": {}})");
    node.Get<WorldSprite>()->SetSprite(Atlas::AddSprite("stripes", stripes));
    for (const float scale : {0.43f, 0.21f}) {
        node.SetLocalScale(scale);
        // Half a unit is 50 pixels here. Equal parts of black and white average to 0x80, and the
        // whole block has to match, as picking single stripes would leave a pattern.
        EXPECT_EQ(CountPixels(Screenshot::Take(), {{0.125f, 0.125f}, {0.625f, 0.625f}}, 0x808080), 50 * 50) << scale;
    }
}

TEST_F(DrawingTest, ASpriteDrawnInPatchesLooksAsItDoesWhole) {
    const SpriteRef art = SpriteRef::Find("drawing/scenery");
    // Adds up the area of the patches that need the texture. The bounds make sure the sprite has
    // some of these besides plain ones, so the comparison below covers both kinds.
    float textured = 0;
    for (const Patch& patch : Patches::Of(*art))
        textured += patch.IsPlain() ? 0 : patch.part.Size().x * patch.part.Size().y;
    EXPECT_GT(textured, 0);
    EXPECT_LT(textured, 0.4);

    Sketch& sketch = Node::Create("sketch").Add<Sketch>();
    // With the half-transparent tint, patches that overlapped would blend twice and show.
    for (const Color tint : {Color{}, Color::Hex(0xFF8040), Color{1, 1, 1, 0.5f}}) {
        // The second rectangle runs from x = 5.2 down to -4.5, so it is mirrored and passes both
        // sides of the view.
        for (const Rect rect : {Rect{{-2.113f, -1.377f}, {1.9f, 1.4f}}, Rect{{5.2f, -2.5f}, {-4.5f, 3.7f}}}) {
            sketch.draw = [&](Painter& painter) { painter.DrawSprite(*art, rect, tint); };
            const Screenshot patched = Screenshot::Take();
            sketch.draw = [&](Painter& painter) {
                painter.DrawPolygon(
                    art, std::array{Vertex{rect.min, {0, 0}, tint}, Vertex{{rect.max.x, rect.min.y}, {1, 0}, tint},
                                    Vertex{rect.max, {1, 1}, tint}, Vertex{{rect.min.x, rect.max.y}, {0, 1}, tint}});
            };
            const Screenshot whole = Screenshot::Take();
            int worst = 0;
            for (size_t i = 0; i < whole.pixels.size(); ++i)
                worst = std::max(worst, std::abs(whole.pixels[i] - patched.pixels[i]));
            EXPECT_LE(worst, 6);
        }
    }
}

TEST_F(DrawingTest, TextIsCentredColouredAndOutlined) {
    Drawable& text = *Build(R"({"WorldText": {"text": "H<color=#00FF00>H", "fontSize": 2}})").Get<Drawable>();
    const Screenshot shot = Screenshot::Take();
    const int upperLeft = CountPixels(shot, {{-4, 0}, {0, 3}}, WHITE);
    EXPECT_GT(upperLeft, 2000);
    // An H is alike above and below its middle, so in centred text the upper half of the left
    // letter covers about as many pixels as the lower half of the right one.
    EXPECT_NEAR(CountPixels(shot, {{0, -3}, {4, 0}}, GREEN), upperLeft, upperLeft * 0.15);
    EXPECT_EQ(CountPixels(shot, {{0, -3}, {4, 3}}, WHITE), 0);
    EXPECT_GT(CountPixels(shot, {{-4, -3}, {4, -0.8f}}, INK), CountPixels(shot, {{-4, 0.8f}, {4, 3}}, INK));
    // Counting inside the bounds finds as much ink as counting over the whole view, so no outline
    // spills out of them.
    EXPECT_EQ(CountPixels(shot, text.WorldBounds(), INK), CountPixels(shot, Screen::View(), INK));
}

}  // namespace
}  // namespace grove
