#pragma once

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "playtest/session.h"
#include "support/test_assets.h"

namespace grove {

/// The whole game with the test content, driven by playtest's commands, for tests that must look inside it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(int hz = 60) : session({.assets = TestAssets(), .hz = hz}) {}

    /// Throws when a line fails, which fails the test.
    void Play(std::string_view script) { session.RunScript(script, "script"); }

    playtest::Session session;
};

/// Runs each case at three frame rates: `INSTANTIATE_TEST_SUITE_P(Hz, MyTest, FRAME_RATES)`.
class GameTestAtEachRate : public GameTest, public testing::WithParamInterface<int> {
protected:
    GameTestAtEachRate() : GameTest(GetParam()) {}
};

inline const auto FRAME_RATES = testing::Values(30, 60, 120);

}  // namespace grove
