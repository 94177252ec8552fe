/*
 * Runs particle effects over simulated time and checks how many particles live, when an effect
 * reports its end, and where particles are drawn. Effects start by themselves or through Play, and
 * an effect counts as stopped only when those on its child nodes have finished too.
 */
#include "engine/render/particles.h"

#include "engine/drawing_fixture.h"

namespace grove {
namespace {

using ParticlesTest = DrawingTest;

TEST_F(ParticlesTest, ReadyMadeEffectsShowThenRemoveThemselvesAndLeaveTheGamesChanceAlone) {
    Random::Seed(7);
    for (const char* name :
         {"fx/dust-puff", "fx/smoke-poof", "fx/sparkle-burst", "fx/confetti", "fx/firework", "fx/splash"}) {
        SCOPED_TRACE(name);
        const Ref<Node> effect = Instantiate(Library::Get(name));
        RunSeconds(0.15);
        // More than 1000 of the 800 by 600 pixels must differ from black.
        EXPECT_LT(CountPixels(Screenshot::Take(), Screen::View(), 0x000000), 800 * 600 - 1000);
        RunSeconds(3);
        EXPECT_FALSE(effect);
    }
    // A fresh stream with the same seed gives the same first value only if the effects drew
    // nothing from the shared one.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST_F(ParticlesTest, StopsOnceAfterTheEffectsBelowAndCanBePlayedFromItsOwnEvent) {
    Particles& effect = *Build(R"({
        "Particles": {"sprites": ["fx/dot"], "burst": 3, "lifetime": [0.2, 0.2], "playOnEnable": false},
        "children": [{"Particles": {"sprites": ["fx/dot"], "burst": 1, "delay": 0.5, "lifetime": [0.5, 0.5], "playOnEnable": false}}]
    })")
                             .Get<Particles>();
    int stops = 0;
    effect.stopped.Add(effect, [&] {
        // Only the first stop starts the effect again, or it would go on forever.
        if (++stops == 1) effect.Play();
    });
    RunSeconds(2);
    effect.Play();
    RunSeconds(0.9);
    // The child waits 0.5 seconds and its particle lives another 0.5, so the end comes at about 1
    // second, long after the effect's own particles died at 0.2.
    EXPECT_EQ(stops, 0);
    RunSeconds(0.25);
    EXPECT_EQ(stops, 1);
    // These are the particles of the second run, started from the event.
    EXPECT_EQ(effect.Count(), 3);
    RunSeconds(5);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticlesTest, ALoopKeepsItsRateAtAnyFrameRateUntilStopped) {
    for (const int hz : {30, 144}) {
        Particles& effect =
            *Build(R"({"Particles": {"sprites": ["fx/dot"], "loop": true, "rate": 50}})").Get<Particles>();
        RunSeconds(3.5, hz);
        EXPECT_NEAR(effect.Count(), 50, 2);
        effect.Stop();
        RunSeconds(0.5, hz);
        // With 50 a second and 50 alive, a particle lasts about a second, so half of them are left
        // 0.5 seconds after the stop.
        EXPECT_NEAR(effect.Count(), 25, 2);
    }
}

TEST_F(ParticlesTest, FallsDownwardStaysBehindAndCanIgnoreAPause) {
    Time::SetScale(0);
    Node& node = Build(R"({"angle": 90, "Particles": {"sprites": ["shapes/square"], "burst": 1, "lifetime": [5, 5],
        "direction": -90, "spread": 0, "speed": [2, 2], "gravity": 4, "worldSpace": true, "unscaledTime": true}})");
    // Emits the particle before its node moves away.
    RunFrames(1);
    node.SetPosition({-100, 0});
    RunSeconds(1);
    // The node's 90 degrees and the direction of -90 add up to rightward, so a second at speed 2
    // gives x = 2. Gravity ignores the turn and gives y = -4 / 2 = -2.
    ExpectSpots({{{2, -2}, 0xFFFFFF}});
}

}  // namespace
}  // namespace grove
