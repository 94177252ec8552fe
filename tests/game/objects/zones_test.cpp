/*
 * Walks and places heroes in the zones of one level and checks what each zone does on entering and
 * leaving: zoom, uncovering a passage, slow motion and a story. Zoom and story are observed
 * through static events, the others through the cover's opacity, a static flag and whether the
 * zone's node still exists. Several tests depend on which hero is in control, which is the pig at
 * the start.
 */
#include "game/objects/staging.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/landscape/terrain.h"

namespace grove {
namespace {

using namespace staging;

/// The zoom zone runs from 18 to 26 and the hidden passage from 30 to 40; slow motion is at 43 and the story at 50.
class ZonesTest : public GameTest {
protected:
    void SetUp() override { Play("level level-test-zones\nuntil playing\nhero pig"); }

    // Makes a new node to own a subscription to a static event. The handlers write to locals of
    // the test.
    static Node& Listener() { return Node::Create("listener"); }
};

TEST_F(ZonesTest, TheViewZoomsForTheFirstHeroInAndReturnsAfterTheLastOut) {
    std::vector<float> ratios;
    GameController::zoomCameraEvent.Add(&Listener(), [&](float ratio, float) { ratios.push_back(ratio); });
    Play("walk 24");
    Put(PlayerType::Cow, {20, 0});
    Play("walk 28");
    // One entry for two heroes: the cow arrives while the pig is inside, and the pig's leaving at
    // 28 raises nothing as the cow is still at 20.
    EXPECT_EQ(ratios, std::vector{1.3f});
    Play("hero cow\nwalk 15");
    EXPECT_EQ(ratios, (std::vector{1.3f, -1.f}));
}

TEST_F(ZonesTest, OnlyTheHeroInControlUncoversAPassageAndAnyHeroLeavingCoversIt) {
    const Terrain& cover = *Scenes::FindNode("turf")->Get<Terrain>();
    // The chick stands inside the passage, but the pig is in control, so the cover stays opaque.
    Put(PlayerType::Chick, {38, 0});
    Play("wait 1");
    EXPECT_EQ(cover.GetColor().a, 1);

    Play("walk 30");
    // The fade is caught partway, to see below that covering goes on from this opacity instead of
    // jumping.
    const float midway = cover.GetColor().a;
    EXPECT_GT(midway, 0.1f);
    Put(PlayerType::Chick, {42, 0});
    Play("wait 0.1");
    EXPECT_NEAR(cover.GetColor().a, midway, 0.15f);
    Play("wait 1");
    EXPECT_EQ(cover.GetColor().a, 1);

    // The pig has to leave and enter again before the passage is uncovered once more.
    Play("walk 27\nwalk 33\nwait 1");
    EXPECT_EQ(cover.GetColor().a, 0);
}

TEST_F(ZonesTest, SlowMotionStartsForItsHeroAndTheZoneGoesWhenItEnds) {
    // The flag is static, so an earlier test could have left it set.
    FlappyChickController::SlowMotion(false);
    Put(PlayerType::Chick, {43.5f, 3});
    Play("wait 1");
    EXPECT_FALSE(FlappyChickController::slowMotion);
    Put(PlayerType::Pig, {43.5f, 3});
    Play("wait 1");
    EXPECT_TRUE(FlappyChickController::slowMotion);
    EXPECT_TRUE(Scenes::FindNode("slow"));
    FlappyChickController::SlowMotion(false);
    Play("wait 0.1");
    EXPECT_FALSE(Scenes::FindNode("slow"));
}

TEST_F(ZonesTest, AStoryIsToldOnceToTwoHeroesWhoEnterTogether) {
    std::vector<std::string> told;
    GameController::showStoryEvent.Add(&Listener(), [&](const auto& lines) { told.push_back(lines[0].content); });
    // Both are placed before any time passes, so they enter together.
    Put(PlayerType::Pig, {50.5f, 0});
    Put(PlayerType::Chick, {50.5f, 2});
    Play("wait 1");
    EXPECT_EQ(told, std::vector<std::string>{"Nearly home!"});
    EXPECT_FALSE(Scenes::FindNode("story"));
}

}  // namespace
}  // namespace grove
