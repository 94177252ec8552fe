/*
 * Moves one node with tweens, sequences and paths, runs the engine for a set time and compares the
 * place reached with one worked out by hand. Most cases share a sequence of 2.5 seconds that is at
 * {1, 0} after 0.5, rests at {2, 0} from 1 to 1.5 and passes {2, 1} at 2.
 */
#include "engine/tween/tween.h"

#include "engine/engine_fixture.h"

namespace grove {
namespace {

class TweenTest : public EngineTest {
protected:
    /// To x = 2 in a second, then after half a second to y = 2 in another.
    Tween Journey() {
        return Tweens::Sequence(node)
            .Append(Tweens::Move(node, {2, 0}, 1).SetEase(Ease::Linear))
            .Append(Tweens::Move(node, {2, 2}, 1).SetEase(Ease::Linear).SetDelay(0.5f))
            .Keep();
    }
    void ExpectAt(Vec2 place) const {
        EXPECT_LT(Distance(node.Position(), place), 1e-3f) << node.Position().x << ", " << node.Position().y;
    }

    Node& node = Node::Create("mover");
};

// The node is moved during the delay, so the tween starts from x = 4. Half a second into the move
// the default ease has covered 0.75 of the way: 4 + 0.75 * 4 = 7.
TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
    int completions = 0;
    const Tween tween = Tweens::MoveX(node, 8, 1).SetDelay(1).OnComplete({node, [&] { ++completions; }});
    RunSeconds(0.5);
    node.SetPosition({4, 3});
    RunSeconds(1);
    ExpectAt({7, 3});
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AKeptSequencePlaysBackwardsAndForwardsAgain) {
    std::string calls;
    const Tween journey =
        Journey().OnComplete({node, [&] { calls += "end "; }}).OnRewind({node, [&] { calls += "start "; }});
    for (int lap = 0; lap < 2; ++lap) {
        journey.PlayForward();
        RunSeconds(3);
        ExpectAt({2, 2});
        journey.PlayBackward();
        RunSeconds(2);
        ExpectAt({1, 0});
        RunSeconds(1);
        ExpectAt({0, 0});
    }
    EXPECT_EQ(calls, "end start end start ");
}

TEST_F(TweenTest, LoopsStayExactAMillionPassesIn) {
    const Tween yoyo = Journey().SetLoops(Tween::FOREVER, LoopKind::Yoyo);
    // After an odd number of passes a yoyo stands at its far end, {2, 2}, and turns back. Near 2.5
    // million seconds a float moves in steps of 0.25, coarser than a frame, so the position within
    // a pass would be lost.
    yoyo.Seek(1'000'001 * yoyo.Duration()).Play();
    ExpectAt({2, 2});
    RunSeconds(0.5);
    ExpectAt({2, 1});
    RunSeconds(2.5);
    ExpectAt({1, 0});
    yoyo.Kill();

    // The next journey reads its start from the node, which the yoyo left at {1, 0}.
    node.SetPosition({});
    const Tween circuit = Journey().SetLoops(Tween::FOREVER);
    circuit.Seek(1'000'000 * circuit.Duration()).Play();
    RunSeconds(3);
    ExpectAt({1, 0});

    Tweens::RotateBy(node, 90, 1).SetEase(Ease::Linear).SetLoops(3, LoopKind::Incremental);
    RunSeconds(4);
    EXPECT_NEAR(node.LocalAngle(), 270, 1e-3);
}

TEST_F(TweenTest, SequenceCallbacksFireOnceInEachLoop) {
    std::string calls;
    Tweens::Sequence(node)
        .AppendCallback({node, [&] { calls += "a"; }})
        .Append(Tweens::MoveX(node, 1, 0.25f).OnComplete({node, [&] { calls += "b"; }}))
        .AppendInterval(0.25f)
        .AppendCallback({node, [&] { calls += "c"; }})
        .SetLoops(2);
    RunSeconds(2);
    EXPECT_EQ(calls, "abcabc");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenInTheMiddleOfAStep) {
    bool called = false;
    // The callback has no owner that could silence it, so it stays quiet just because the tween or
    // sequence ended with its target. In the sequence both callbacks are due in the same step.
    const Callback<> call{NO_OWNER, [&] { called = true; }};
    Tweens::MoveX(node, 1, 1).OnUpdate({node, [&] { node.Destroy(); }}).OnComplete(call).OnRemove(call);
    auto owner = std::make_unique<Object>();
    Tweens::Sequence(owner.get()).AppendCallback({NO_OWNER, [&] { owner.reset(); }}).AppendCallback(call);
    RunSeconds(2);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, PathsRunAtAnEvenSpeed) {
    // The path is 1 + 3 = 4 long and takes 4 seconds, so 2 seconds reach {1, 1}; equal time for
    // each leg would give {1, 0}.
    Tweens::Path(node, {{1, 0}, {1, 3}}, 4).SetEase(Ease::Linear);
    RunSeconds(2);
    ExpectAt({1, 1});
    Tweens::Kill(&node);

    Tweens::Path(node, {{2, 2}, {9, 1}}, 1, PathKind::CatmullRom).SetEase(Ease::Linear);
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 before = node.Position();
        RunFrames(1);
        EXPECT_NEAR(Distance(before, node.Position()), 0.143, 0.005);
    }
    ExpectAt({9, 1});
}

}  // namespace
}  // namespace grove
