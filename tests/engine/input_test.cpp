/*
 * Posts raw key, text and pointer events and checks what frames and physics steps then see of
 * them. Posted events take effect at the next BeginFrame, and the state is shared, so each test
 * begins with Reset.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace grove {
namespace {

using Phase = PointerEvent::Phase;

TEST(Input, APressShorterThanAFrameIsSeenByThatFrameAndByOnePhysicsStep) {
    Input::Reset();
    Input::PostKey(Key::Space, true);
    Input::PostKey(Key::Space, false);
    Input::BeginFrame();
    // Press and release came before the same frame, so all three are true together.
    EXPECT_TRUE(Input::Pressed(Key::Space) && Input::Held(Key::Space) && Input::Released(Key::Space));

    Input::BeginFrame();  // The frame before had no physics step.
    EXPECT_FALSE(Input::Pressed(Key::Space) || Input::Held(Key::Space));
    EXPECT_TRUE(Input::PressedInStep(Key::Space) && Input::HeldInStep(Key::Space));
    // A press waits for a step even after its frame has passed; ending the step uses it up.
    Input::EndPhysicsStep();
    EXPECT_FALSE(Input::PressedInStep(Key::Space) || Input::HeldInStep(Key::Space));
}

TEST(Input, APressDuringAPauseDoesNotReachALaterPhysicsStep) {
    Input::Reset();
    Input::PostKey(Key::Q, true);
    // The key is never let go, yet after 30 frames without a step its press has lapsed.
    for (int frame = 0; frame < 30; ++frame) Input::BeginFrame();
    EXPECT_FALSE(Input::PressedInStep(Key::Q));
}

TEST(Input, ARepeatingKeyTypesAgainButIsPressedOnce) {
    Input::Reset();
    Input::PostKey(Key::Backspace, true);
    Input::BeginFrame();
    Input::PostText("a");
    // A second press with no release between is a repeat: it types "\b" after the "a", but isn't a
    // new press.
    Input::PostKey(Key::Backspace, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::Typed(), "a\b");
    EXPECT_FALSE(Input::Pressed(Key::Backspace));
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input::Reset();
    Input::PostKey(Key::Left, true);
    Input::PostPointer(Phase::Move, Input::MOUSE_FINGER, {0.1f, 0.1f});
    Input::PostPointer(Phase::Down, 3, {0.5f, 0.5f});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::PostReleaseAll();
    Input::BeginFrame();
    EXPECT_FALSE(Input::Held(Key::Left));
    // Only the finger that was down is cancelled. The mouse had merely moved, so it gets no event.
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].phase, Phase::Cancel);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace grove
