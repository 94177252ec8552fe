/*
 * Lets a test build nodes from JSON, advance the engine at a chosen frame rate, and start the next
 * test from a reset world.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/base/faults.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace grove {

/// An empty world. The test fails if any callback faults.
class EngineTest : public testing::Test {
protected:
    void TearDown() override {
        // Comes first, so that faults raised while the world is taken down are counted too.
        Engine::Reset();
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        Faults::Clear();
    }

    Node& Build(std::string json, Node* parent = nullptr) {
        // The running number gives each build of a test its own library name.
        return Instantiate(Library::Add("built-" + std::to_string(++m_built), std::move(json)), parent);
    }
    static void RunFrames(int count, int hz = 60) {
        for (int i = 0; i < count; ++i) Engine::Frame(1.0 / hz);
    }
    static void RunSeconds(double seconds, int hz = 60) { RunFrames(static_cast<int>(std::lround(seconds * hz)), hz); }

private:
    int m_built = 0;
};

}  // namespace grove
