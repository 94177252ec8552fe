/*
 * Gives drawing tests a fixed scene to render and ways to compare the resulting pixels with
 * expected colours. Tests build nodes on top of the camera made in SetUp, then check single places
 * with ExpectSpots or areas with CountPixels. Places are given in world units and converted to
 * pixels here.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/window/screenshot.h"
#include "support/test_assets.h"

namespace grove {

/// The packed content, and a black screen that shows 8 by 6 units around the origin at the art's own size.
class DrawingTest : public EngineTest {
protected:
    struct Spot {
        Vec2 place;  ///< In the world.
        unsigned rgb;
    };

    void SetUp() override {
        Assets::Open(TestAssets());
        Bundle::FromResource(Bundle::EVERYTHING);
        Screen::SetSize(800, 600);
        // A half height of 3 shows 6 units over 600 pixels, so one unit is 100 pixels.
        Build(R"({"Camera": {"halfHeight": 3, "background": "#000000"}})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size outlives the test, so it is set back for those that follow.
        Screen::SetSize(1280, 720);
    }

    static float Gap(Color a, Color b) {
        // The largest difference of any channel on a scale of 255; alpha is ignored.
        return 255 * std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    static Color ColorAt(const Screenshot& shot, Vec2 place) {
        // FromWorld yields a fraction of the screen: the origin becomes 0.5, 0.5 and so pixel 400,
        // 300.
        const Vec2 pixel = Screen::FromWorld(place) * Screen::Size();
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static void ExpectSpots(const std::vector<Spot>& spots) {
        const Screenshot shot = Screenshot::Take();
        for (const auto& [place, rgb] : spots) {
            const Color seen = ColorAt(shot, place);
            EXPECT_LE(Gap(seen, Color::Hex(rgb)), 3)
                << "at " << place.x << ", " << place.y << " is " << seen.r << ' ' << seen.g << ' ' << seen.b;
        }
    }
    /// How many pixels within `area` have this colour.
    static int CountPixels(const Screenshot& shot, const Rect& area, unsigned rgb) {
        // World y grows upwards and pixel rows downwards, so the area's top left corner comes from
        // min.x and max.y. The loops below clip the area to the picture.
        const Vec2 from = Screen::FromWorld({area.min.x, area.max.y}) * Screen::Size();
        const Vec2 to = Screen::FromWorld({area.max.x, area.min.y}) * Screen::Size();
        int count = 0;
        for (int y = std::max(static_cast<int>(from.y), 0); y < std::min(static_cast<int>(to.y), shot.height); ++y) {
            for (int x = std::max(static_cast<int>(from.x), 0); x < std::min(static_cast<int>(to.x), shot.width); ++x) {
                count += Gap(shot.At(x, y), Color::Hex(rgb)) <= 3;
            }
        }
        return count;
    }
};

}  // namespace grove
