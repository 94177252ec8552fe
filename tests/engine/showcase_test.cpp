/*
 * Plays a scene of world and UI content, takes two pictures of it 0.1 seconds apart and counts
 * pixels of known colours inside areas given in world units. Areas that must hold a colour are
 * paired with neighbours that must not, which checks filling and clipping.
 */
#include "engine/drawing_fixture.h"
#include "engine/render/drawable.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"

namespace grove {
namespace {

using ShowcaseTest = DrawingTest;

Rect BoundsOf(const char* name) {
    return Scenes::FindNode(name)->Get<Drawable>()->WorldBounds();
}

// Set GROVE_SHOWCASE to a file name to keep the picture.
TEST_F(ShowcaseTest, WorldAndUiAreDrawnTogetherWithoutADisplay) {
    Screen::SetSize(1280, 720);
    Instantiate(Library::Get("test/showcase"));
    RunSeconds(0.4);
    // Compared with the later picture to show movement: the sky seen between the legs has to
    // change.
    const Screenshot earlier = Screenshot::Take();
    RunSeconds(0.1);
    const Screenshot shot = Screenshot::Take();
    if (const char* file = std::getenv("GROVE_SHOWCASE")) shot.SavePng(file);
    EXPECT_LE(Render::DrawCalls(), 12);

    constexpr unsigned SKY = 0x62C2F5, CREAM = 0xFFF6E0, GREEN = 0x86D23C, JADE = 0x38CB9E;
    const Rect legs{{-8, -3}, {-5, -2.4f}};
    EXPECT_NE(CountPixels(shot, legs, SKY), CountPixels(earlier, legs, SKY)) << "the cow walks";
    EXPECT_GT(CountPixels(shot, {{-10, 0}, {-3, 3}}, 0xEE5543), 50) << "confetti";
    EXPECT_GT(CountPixels(shot, BoundsOf("story"), 0xFF5A48), 300) << "red words";
    EXPECT_GT(CountPixels(shot, Rect::Around(Scenes::FindNode("glint")->Position(), {2, 2}), 0xFF9D2E), 100)
        << "particles in UI";

    const Rect ring = BoundsOf("ring");
    EXPECT_GT(CountPixels(shot, {ring.Centre(), ring.max}, GREEN), 500);
    // The upper left quarter stays empty; the 0.05 keeps the blended edge at the middle out of the
    // count.
    EXPECT_EQ(CountPixels(shot, {{ring.min.x, ring.Centre().y}, {ring.Centre().x - 0.05f, ring.max.y}}, GREEN), 0);

    const Rect list = BoundsOf("list");
    EXPECT_GT(CountPixels(shot, list, JADE), 1000);
    // Looks for list colour from just outside the right edge up to x = 20.
    EXPECT_EQ(CountPixels(shot, {{list.max.x + 0.05f, list.min.y}, {20, list.max.y}}, JADE), 0) << "the list clips";
    EXPECT_LE(Gap(ColorAt(shot, {list.max.x + 0.2f, list.Centre().y}), Color::Hex(CREAM)), 3);
}

}  // namespace
}  // namespace grove
