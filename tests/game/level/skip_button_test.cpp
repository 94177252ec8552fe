/*
 * Plays a level script at three screen sizes, then measures the button the script waited for. The
 * session must exist before the canvas and the node can be looked up, and the script's last 1.5
 * seconds let the slide finish before anything is compared.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "playtest/session.h"
#include "support/test_assets.h"

namespace grove {
namespace {

struct ScreenShape {
    int width;
    int height;
};

class SkipButton : public testing::TestWithParam<ScreenShape> {};

// Once it has slid in, the whole button is on screen, whatever the shape of the screen.
TEST_P(SkipButton, SlidesWhollyOntoTheScreen) {
    playtest::Session session({.assets = TestAssets(), .width = GetParam().width, .height = GetParam().height});
    session.RunScript("level level-test-doorstep\nuntil button SkipLevelOnclick\nwait 1.5", "script");

    const Rect view = Canvas::All().front()->View();
    // Each widget under the button is checked by itself. Two opposite corners are enough, since
    // both shapes are upright rectangles.
    Scenes::FindNode("button-skip")->ForEach<Widget>([&](const Widget& widget) {
        const Rect bounds = widget.WorldBounds();
        EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max)) << widget.GetNode().name;
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, SkipButton,
                         testing::Values(ScreenShape{1280, 720}, ScreenShape{1024, 768}, ScreenShape{2520, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace grove
