/*
 * Runs small node trees through engine frames and compares the steps they take with an expected
 * string. Witness components append their node's name and the step to one shared trace, which the
 * fixture empties before a test and hands over piece by piece. Destruction, starts and scene
 * changes wait for a frame, so many checks run one before they look.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace grove {
namespace {

std::string g_trace;

/// Writes each of its steps into the trace.
class Witness final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("order", order);
        fields.Add("friends", friends);
        fields.Add("onTap", onTap);
        fields.Handler("PickOnclick", &Witness::PickOnclick);
    }
    void PickOnclick(int number) { Note("pick" + std::to_string(number)); }
    void Note(const std::string& step) const { g_trace += GetNode().name + "." + step + " "; }

    // Loops without end until its node is gone. Its two waits resume at different places in a
    // frame, one between update and tweens, the other after drawing.
    Routine Chatter() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("end");
        }
    }
    Routine Nap(float seconds) {
        co_await Seconds(seconds);
        Note("woke");
    }
    Routine NapTwice() {
        co_await Nap(0.1f);
        co_await Nap(0.1f);
    }
    Routine SwitchSelfOff() {
        co_await NextFrame();
        GetNode().SetActive(false);
        Note("ran-on");
        co_await NextFrame();
        Note("resumed");
    }

    int order = 0;
    // Keeps the per-frame steps out of the trace until a test asks for them.
    bool steps = false;
    std::vector<Ref<Witness>> friends;
    Binding onTap;

private:
    void OnBuild() override { RefuseIf(order > 9, "order is too high"); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { NoteStep("physics"); }
    void OnUpdate() override { NoteStep("update"); }
    void OnAfterUpdate() override { NoteStep("after"); }
    void OnDestroy() override { Note("destroy"); }
    int StartOrder() const override { return order; }
    void NoteStep(const char* step) const {
        if (steps) Note(step);
    }
};
GROVE_COMPONENT(Witness);

class SceneTest : public EngineTest {
protected:
    void SetUp() override { g_trace.clear(); }
    static std::string TakeTrace() { return std::exchange(g_trace, {}); }
    Witness& Started(const std::string& name) {
        Witness& witness = Node::Create(name).Add<Witness>();
        RunFrames(1);
        TakeTrace();
        return witness;
    }
};

// Destroy is called before the frame, yet a.destroy comes last, because the node lives through the
// frame that is about to run. The 0.04 seconds hold two physics steps, and the two lambdas mark
// where platform and drawing work falls.
TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    Witness& witness = Node::Create("a").Add<Witness>();
    witness.steps = true;
    witness.StartRoutine(witness.Chatter());
    Tweens::Value(witness, 0, 1.f, 5, [&](float) { witness.Note("tween"); });
    witness.GetNode().Destroy();
    Engine::Frame(0.04, {[&] { witness.Note("platform"); }, [&] { witness.Note("draw"); }});
    EXPECT_EQ(TakeTrace(),
              "a.create a.platform a.start a.physics a.physics a.update a.routine a.tween a.after a.draw a.end "
              "a.destroy ");
}

TEST_F(SceneTest, ParentsAreCreatedFirstAndStartsFollowTheDeclaredOrder) {
    Node& root = Build(R"({"name": "a", "Witness": {"order": 1}, "children": [
        {"name": "b", "Witness": {}}, {"name": "c", "active": false, "Witness": {}}]})");
    // Creation goes from parent to child, but a has start order 1 and b has 0, so b starts first.
    // The inactive c is created the moment it is switched on, without waiting for a frame.
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "a.create b.create b.start a.start ");
    root.FindChild("c")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "c.create ");
}

// The first handler changes the event while it is being raised. In that round the destroyed owner
// is skipped, the removed one is still called and the added one waits. The second round calls one
// late handler, though another has just been added.
TEST_F(SceneTest, AnEventCallsTheHandlersItBeganWithAndSkipsDeadOwners) {
    Event<> event;
    auto doomed = std::make_unique<Object>();
    const Object leaver;
    event.Add(NO_OWNER, [&] {
        g_trace += "first ";
        doomed.reset();
        event.Remove(&leaver);
        event.Add(NO_OWNER, [] { g_trace += "late "; });
    });
    event.Add(doomed.get(), [] { g_trace += "dead "; });
    event.Add(leaver, [] { g_trace += "leaver "; });
    event.Raise();
    EXPECT_EQ(TakeTrace(), "first leaver ");
    event.Raise();
    EXPECT_EQ(TakeTrace(), "first late ");
}

TEST_F(SceneTest, RoutinesWaitOnScaledTimeAndStopWithTheirNode) {
    Witness& witness = Started("a");
    const RoutineHandle naps = witness.StartRoutine(witness.NapTwice());
    // Six frames of 1/60 second make up the first nap of 0.1. At scale 0 the next 60 frames add
    // nothing, and 5 more leave the second nap one frame short, so the handle is still alive.
    RunFrames(6);
    EXPECT_EQ(TakeTrace(), "a.woke ");
    Time::SetScale(0);
    RunFrames(60);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_TRUE(naps);

    witness.StartRoutine(witness.SwitchSelfOff());
    // The second nap ends in this frame, and SwitchSelfOff runs on past switching its node off, up
    // to its next wait. There it is dropped; switching the node on again does not resume it.
    RunFrames(1);
    witness.GetNode().SetActive(true);
    RunFrames(9);
    EXPECT_EQ(TakeTrace(), "a.woke a.ran-on ");

    witness.StartRoutine(witness.NapTwice());
    witness.GetNode().Destroy();
    RunFrames(30);
    EXPECT_EQ(TakeTrace(), "a.destroy ");
}

TEST_F(SceneTest, AReferenceEmptiesAndUsingItIsAFaultNotACrash) {
    const Ref<Witness> gone = Started("a");
    gone->GetNode().Destroy();
    // The object outlives Destroy until the next frame, which Started runs for b, so the reference
    // empties between the two checks.
    EXPECT_TRUE(gone);
    Witness& successor = Started("b");
    EXPECT_FALSE(gone);
    Tweens::After(successor, 0, [gone] { gone->Note("ghost"); });
    RunFrames(1);
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Clear();
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    // The delimiter json is needed because PickOnclick(7) is followed by a quote, and that pair
    // would end a plain raw string.
    Node& root = Build(R"json({"children": [{"name": "outside", "Witness": {}},
        {"name": "card", "Witness": {"friends": ["inside", "outside"], "onTap": "inside:PickOnclick(7)"},
         "children": [{"name": "inside", "Witness": {}}]}]})json");
    Node& copy = Instantiate(*root.FindChild("card"), &root);
    // The new name tells this child from the original, so twin.pick7 shows that the copied binding
    // calls into the copy.
    copy.Child(0).name = "twin";
    Witness& witness = *copy.Get<Witness>();
    EXPECT_EQ(&witness.friends[0]->GetNode(), &copy.Child(0));
    EXPECT_EQ(&witness.friends[1]->GetNode(), root.FindChild("outside"));
    TakeTrace();
    witness.onTap.Invoke(witness);
    EXPECT_EQ(TakeTrace(), "twin.pick7 ");
}

TEST_F(SceneTest, NestedPrefabsTakeOverrides) {
    Library::Add("pair", R"({"expose": {"both": ["left/order", "right/order"]},
        "children": [{"name": "left", "Witness": {}}, {"name": "right", "Witness": {}}]})");
    // The exposed key sets left and right to 3, and the direct path then makes right 4. A child
    // without a name goes by its prefab's, here pair.
    Node& root = Build(R"({"children": [{"prefab": "pair", "set": {"both": 3, "right/order": 4, "left/at": [1, 2]}},
        {"prefab": "pair", "name": "plain"}]})");
    EXPECT_EQ(root.FindChild("pair/left")->Get<Witness>()->order, 3);
    EXPECT_EQ(root.FindChild("pair/right")->Get<Witness>()->order, 4);
    EXPECT_EQ(root.FindChild("pair/left")->Position(), (Vec2{1, 2}));
    EXPECT_EQ(root.FindChild("plain/left")->Get<Witness>()->order, 0);
}

TEST_F(SceneTest, BadContentIsRefusedWithFileNodeAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Wit": {})", "unknown component"},
        {R"("Witness": {"odrer": 1})", "no field \"odrer\""},
        {R"("Witness": {"order": "1"})", "expected a number"},
        {R"("Witness": {"order": 10})", "too high"},
        {R"("Witness": {"friends": ["nobody"]})", "no node \"nobody\""},
        {R"("Witness": {"onTap": "Nothing"})", "handler \"Nothing\""},
        {R"("Button": {"onClick": "PickOnclick"}, "Widget": {}, "children": [{"Witness": {}}, {"Witness": {}}])",
         "name the node"},
        {R"("set": {"nothing": 1})", "nothing takes"},
    };
    for (const auto& [keys, reason] : cases) {
        try {
            Build(R"({"children": [{"name": "culprit", )" + keys + "}]}");
            ADD_FAILURE() << keys;
        } catch (const ContentError& error) {
            for (const std::string& part : {std::string("built-"), std::string("culprit"), reason}) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
            }
        }
    }
    // A refused build leaves no half-made nodes behind, and a prefab that contains itself is
    // refused as well.
    EXPECT_EQ(SceneTree::Top().ChildCount(), 0);
    EXPECT_THROW(Instantiate(Library::Add("loop", R"({"children": [{"prefab": "loop"}]})")), ContentError);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredTurnedParent) {
    // The scale is mirrored but equally large on both axes, so a turned child is not skewed. The
    // point {1, 1} lies off the rider's origin and so also shows a wrong angle or mirroring.
    Node& carrier = Build(R"({"at": [5, 1], "angle": 30, "scale": [-2, 2]})");
    Node& rider = Build(R"({"at": [1, 2], "angle": 10})");
    const Vec2 corner = rider.ToWorld({1, 1});
    rider.SetParent(&carrier);
    EXPECT_LT(Distance(rider.ToWorld({1, 1}), corner), 1e-4f);
    carrier.SetLocalPosition({6, 1});
    EXPECT_LT(Distance(rider.ToWorld({1, 1}), corner + Vec2{1, 0}), 1e-4f);
}

TEST_F(SceneTest, ASceneChangeWaitsForTheFrameAndSparesKeptNodes) {
    Library::Add("next", R"({"Witness": {}})");
    Node& old = Build(R"({"name": "old", "Witness": {}, "children": [{"name": "kept", "Witness": {}}]})");
    old.Child(0).KeepAcrossScenes();
    RunFrames(1);
    TakeTrace();
    // Load changes nothing until the next frame. The trace then has no kept.destroy, although kept
    // was a child of old.
    Scenes::Load("next");
    EXPECT_EQ(TakeTrace(), "");
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "old.destroy next.create ");
    EXPECT_TRUE(Scenes::FindNode("kept"));
}

}  // namespace
}  // namespace grove
