/*
 * Renders the level's scenery and judges it by screenshots and node positions. The fixture opens
 * the test assets, builds a camera with the backdrop prefab as its child and gathers the parallax
 * layers beneath it, the first of which sets the height that the others are placed by. Look moves
 * and zooms that camera and steps the layers by hand, so a test chooses its theme and screen size
 * first, then calls Look, then takes the screenshot.
 */
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/engine_fixture.h"
#include "engine/window/screenshot.h"
#include "level/landscape/background_parallax.h"
#include "support/test_assets.h"

namespace grove {
namespace {

/// The real backdrop under a camera whose own background is a colour that no theme uses.
class LandscapeTest : public EngineTest {
protected:
    LandscapeTest() {
        Assets::Open(TestAssets());
        Bundle::FromResource(Bundle::EVERYTHING);
        camera = &Build(R"({"Camera": {"background": "#FF00FF"}, "children": [{"prefab": "level/backdrop"}]})");
        camera->ForEach<BackgroundParallax>([&](BackgroundParallax& layer) { layers.push_back(&layer); });
        // The first layer has no height to go by and gets -1. The others get the height it reports
        // after its own Init, so it has to stay first in the list.
        for (BackgroundParallax* layer : layers) layer->Init(layer == layers[0] ? -1 : layers[0]->GetSizeY());
    }

    void Look(Vec2 at, float zoom = 1) {
        camera->SetPosition(at);
        camera->Get<Camera>()->SetHalfHeight(Camera::DEFAULT_HALF_HEIGHT * zoom);
        layers[0]->GetNode().SetLocalScale({2, 2 * zoom});
        for (BackgroundParallax* layer : layers) {
            if (layer != layers[0]) layer->UpdatePos(layers[0]->GetSizeY() / 2);
            layer->Execute();
        }
    }

    // Adds up the differences of the three colour channels and leaves alpha out. Off by 0.04 in
    // each channel gives 0.12 and matches; off by 0.06 gives 0.18 and does not.
    static bool IsNear(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }

    Node* camera;
    std::vector<BackgroundParallax*> layers;
};

TEST_F(LandscapeTest, TheBackdropLeavesNoGapInAnyView) {
    const struct {
        const char* theme;
        int width;
        Vec2 at;
        float zoom;
    } views[] = {{"day", 480, {0, 0}, 1},       {"autumn", 840, {-333, 40}, 1},  {"night", 840, {71, -9}, 3},
                 {"day", 640, {1500, 3}, 0.6f}, {"autumn", 640, {17, 5}, 1.37f}, {"night", 480, {9, 2}, 1},
                 {"day", 840, {3, -9}, 1},      {"day", 840, {5, 30}, 1}};
    for (const auto& [theme, width, at, zoom] : views) {
        Instantiate(Library::Get(std::string("themes/") + theme));
        Screen::SetSize(width, 360);
        Look(at, zoom);
        const Screenshot shot = Screenshot::Take();
        int gaps = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) gaps += IsNear(shot.At(x, y), Color::Hex(0xFF00FF));
        }
        EXPECT_EQ(gaps, 0) << theme << " at " << at.x;
    }
}

TEST_F(LandscapeTest, ALayerKeepsItsShareOfTheCamerasWayAndWrapsByWholeRepeats) {
    BackgroundParallax& hedge = *layers.back();
    const float restingHeight = hedge.GetNode().LocalPosition().y;
    for (float x = 0; x < 200; x += 0.7f) {
        Look({x, 0});
        // The remainder is the signed distance to the nearest multiple of 12. With the camera at
        // 30 the layer's share is 15, so a layer at 27 is 12 off and leaves 0.
        EXPECT_NEAR(std::remainder(hedge.Position().x - x * 0.5f, 12), 0, 1e-3) << x;
        // Whole repeats alone would let it lie far away; this keeps it within one repeat plus half
        // the view's width of the camera.
        EXPECT_LT(std::abs(hedge.Position().x - x), 12 + Screen::View().Size().x / 2) << x;
    }
    EXPECT_EQ(hedge.GetNode().LocalPosition().y, restingHeight) << "the first zoom must not make it jump";
}

TEST_F(LandscapeTest, TerrainIsDrawnWhereItsShapesAre) {
    Instantiate(Library::Get("level-test-landscape"));
    Screen::SetSize(1280, 720);
    Look({38, 0});
    const Screenshot shot = Screenshot::Take();
    const auto shows = [&](Vec2 point, Color color) {
        const Vec2 pixel = Screen::FromWorld(point) * Screen::Size();
        return IsNear(shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), color);
    };
    const Color turf = Color::Hex(0x86D23C);
    const LevelTheme& theme = *LevelTheme::Current();
    EXPECT_TRUE(shows({34, 1.28f}, turf)) << "a step";
    EXPECT_TRUE(shows({40, -0.22f}, turf)) << "a cave's floor";
    EXPECT_TRUE(shows({36, -0.22f}, theme.topsoil)) << "no turf where shapes join";
    // Samples a grid of ten by ten points, from the rectangle's minimum up to nine tenths of each
    // side, and returns the share that matches. More than 0.6 thus takes at least 61 of the 100
    // points.
    const auto shareOf = [&](const Rect& area, Color color) {
        constexpr float STEPS = 10;
        float hits = 0;
        for (float y = 0; y < STEPS; ++y) {
            for (float x = 0; x < STEPS; ++x) hits += shows(area.At(Vec2{x, y} / STEPS), color);
        }
        return hits / (STEPS * STEPS);
    };
    EXPECT_GT(shareOf({{38, 0.8f}, {41.5f, 2}}, theme.cave), 0.6f) << "the cave is hollow, with a back wall";
    EXPECT_EQ(shareOf({{42.5f, 0.8f}, {43.5f, 2}}, theme.cave), 0) << "which ends where its shape does";
    EXPECT_GT(shareOf({{48.2f, 0.8f}, {48.6f, 3.5f}}, theme.hall), 0.5f) << "a hall";
    EXPECT_LT(shareOf({{47.55f, 0.8f}, {47.9f, 3.5f}}, theme.hall), 0.3f) << "lies behind its wall";
    EXPECT_TRUE(shows({40, 3.1f}, theme.bedrock)) << "a shaded underside";
    EXPECT_TRUE(shows({40, -5}, theme.bedrock)) << "below the map's edge";
}

}  // namespace
}  // namespace grove
