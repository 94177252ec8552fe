/*
 * Plays the clips of a small test rig and checks part positions, completions and pixels against
 * worked-out values. Flag builds the rig and writes the name of each completed clip to a shared
 * Watcher. Tests add events, handlers and resumed coroutines to the same log, so one string shows
 * the order of them all, and Heard empties it between checks. Further tests cover curve keys,
 * refused data and the skins of the heroes.
 */
#include "engine/rig/rig.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/rig/rig_data.h"
#include "engine/window/screenshot.h"
#include "support/test_assets.h"

namespace grove {
namespace {

class Watcher final : public Component {
public:
    // Waits until the entry completes; one that is replaced never does, so nothing is logged for
    // it. The entry is taken by value because the coroutine outlives the call.
    Routine Await(RigEntry entry) {
        co_await entry;
        log += "resumed ";
    }

    std::string log;
};

class RigTest : public EngineTest {
protected:
    void SetUp() override { Assets::Open(TestAssets()); }

    Rig& Flag(std::string_view fields = "") {
        // The fields follow the rig's name inside the object, so they must be empty or begin with
        // a comma.
        Rig& rig = *Build(fmt::format(R"({{"Rig": {{"rig": "test/flag" {}}}}})", fields)).Get<Rig>();
        rig.completed.Add(m_watcher, [this](const RigEntry& entry) { m_watcher.log.append(entry.Name()) += ' '; });
        return rig;
    }
    /// What has completed since the last call.
    std::string Heard() { return std::exchange(m_watcher.log, {}); }

    Watcher& m_watcher = Node::Create("watcher").Add<Watcher>();
};

TEST(Curve, ReadsEveryFormOfKey) {
    // Keys without a place are spread evenly between their neighbours: in "0 60:0 5 9" the 5 falls
    // at 80 percent. Before the first key and after the last the value holds. InQuad gives 0.5² ×
    // 8 = 2. With x2 the curve runs twice, so 0.75 is the middle of the second run. With >30 it
    // comes 30 percent later, so 0.1 reads what was at 0.8. Of two keys at 50, the later one
    // counts there.
    const struct {
        const char* keys;
        float progress;
        float value;
    } cases[] = {
        {"7", 0.3f, 7},          {"0 10 0", 0.5f, 10},         {"0 10 0", 0.25f, 5},
        {"0 10 10 0", 0.5f, 10}, {"20:4 60:8", 0.1f, 4},       {"20:4 60:8", 0.9f, 8},
        {"0 60:0 5 9", 0.8f, 5}, {"0 InQuad 8", 0.5f, 2},      {"0 Linear 8 x2", 0.75f, 4},
        {"0 Linear 8 x2", 1, 8}, {"0 Linear 10 >30", 0.1f, 8}, {"0 50:0 50:9 9", 0.5f, 9},
    };
    for (const auto& [keys, progress, value] : cases)
        EXPECT_NEAR(Curve::Flowing(keys).At(progress), value, 1e-4) << keys;

    const Curve wave = Curve::Flowing("0 10 0 -10 0");
    // A straight line to the first peak would give 0.4 here, while a start from a standstill would
    // give next to nothing.
    EXPECT_GT(wave.At(0.01f), 0.3f) << "a loop keeps its speed through the seam";
    EXPECT_NEAR(wave.At(0.01f), -wave.At(0.99f), 1e-3);

    // Three words take a third each, and the very end still belongs to the last.
    const Curve steps = Curve::Stepped("a b c", [](std::string_view word) { return static_cast<float>(word[0]); });
    for (const auto& [progress, letter] : {std::pair{0.3f, 'a'}, {0.4f, 'b'}, {0.7f, 'c'}, {1.f, 'c'}}) {
        EXPECT_EQ(steps.At(progress), letter);
    }
}

TEST_F(RigTest, BadDataIsRefusedWithItsPlace) {
    // The first text goes right after "parts": so it can close the list and add a skin or clips.
    // The second must appear in the error's message.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"sprite": "nothing"}])", "part nothing: there is no sprite \"shapes/nothing\""},
        {R"([{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])", "its own ancestor"},
        {R"([{"name": "a"}, {"name": "a"}])", "two parts"},
        {R"([{"name": "a", "angle": 3}])", "part a: key angle"},
        {R"([{"name": "a"}], "skin": "1")", "no skin \"1\""},
        {R"([{"name": "a"}], "clips": {"c": {"length": 0}})", "clip c: the length"},
        {R"([{"name": "a"}], "clips": {"c": {"a,b.x": 1}})", "clip c: channel a,b.x: there is no part \"b\""},
        {R"([{"name": "a"}], "clips": {"c": {"a.z": 1}})", "channel a.z"},
        {R"([{"name": "a"}], "clips": {"c": {"a.x": "50:1 20:2"}})", "backwards"},
        {R"([{"name": "a"}], "clips": {"c": {"a.x": "0 Wobbly 1"}})", "Wobbly"},
        {R"([{"name": "a"}], "clips": {"c": {"a.sprite": ""}})", "no keys"},
    };
    for (const auto& [rest, reason] : cases) {
        try {
            RigData::Parse("shapes", fmt::format(R"({{"parts": {}}})", rest));
            ADD_FAILURE() << "accepted " << rest;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, error.what());
        }
    }
    // A missing clip or skin is found by Verify, before anything is instantiated.
    EXPECT_THROW(Library::Verify(Library::Add("a", R"({"Rig": {"rig": "test/flag", "clip": "no"}})")), ContentError);
    EXPECT_THROW(Library::Verify(Library::Add("b", R"({"Rig": {"rig": "test/flag", "skin": "no"}})")), ContentError);
    EXPECT_THROW(Flag().RequireEvent("slide", "no"), ContentError);
}

TEST_F(RigTest, LoopsCompleteEachTimeAndPassEveryEventAtAnyRate) {
    for (const int hz : {10, 60, 120}) {
        // 0.3 seconds at 7 times the speed are 2.1 seconds of clip, which is two rounds and the
        // start of a third. At 10 frames a second a single frame covers 0.7 seconds of clip and
        // has to report each event it passes, in order.
        Rig& rig = Flag(R"(, "timeScale": 7)");
        rig.fired.Add(m_watcher, [&](const RigEntry&, std::string_view event) { m_watcher.log.append(event) += ' '; });
        rig.Play("slide", true);
        RunSeconds(0.3, hz);
        EXPECT_EQ(Heard(), "ends middle ends slide ends middle ends slide ends ") << hz;
        // The rig stays in the world and shares the log, so it is silenced before the next round.
        rig.SetEnabled(false);
    }
}

TEST_F(RigTest, TheQueueFollowsOnAndAReplacedClipNeverCompletes) {
    Rig& rig = Flag();
    rig.Play("right").OnComplete(m_watcher, [&] { m_watcher.log += "own "; });
    // This clip loops, but gives way after one round because another is queued behind it.
    m_watcher.StartRoutine(m_watcher.Await(rig.Queue("slide", true)));
    rig.Queue("rise");
    RunSeconds(3);
    // The entry's own handler comes first, then the rig's completed event, then the waiting
    // coroutine.
    EXPECT_EQ(Heard(), "own right slide resumed rise ");

    const RigEntry replaced = rig.Queue("right");
    EXPECT_EQ(replaced, rig.Current()) << "nothing was left to wait for";
    m_watcher.StartRoutine(m_watcher.Await(replaced));
    const RigEntry dropped = rig.Queue("spin");
    RunSeconds(0.4);
    // Play drops the current clip and the queue with it, so neither completes and the coroutine
    // isn't resumed.
    rig.Play("rise");
    RunSeconds(3);
    EXPECT_EQ(Heard(), "rise ");
    EXPECT_FALSE(replaced.IsPlaying() || dropped.IsPlaying());
}

TEST_F(RigTest, HandlersMayReplaceClearOrDestroy) {
    Rig& rig = Flag();
    Watcher& gone = Node::Create("gone").Add<Watcher>();
    // The first handler belongs to a node destroyed before the clip ends, so it must not run. The
    // second replaces the clip while it is completing. That drops the queued spin, yet "right" is
    // still reported.
    rig.Play("right", true).OnComplete(gone, [] { FAIL(); }).OnComplete(m_watcher, [&] {
        rig.Play("rise").OnComplete(m_watcher, [&] { rig.ClearTracks(); });
    });
    rig.Queue("spin");
    gone.GetNode().Destroy();
    RunSeconds(3);
    EXPECT_EQ(Heard(), "right rise ");

    // The clip fires an event before it completes, so the rig is gone before the completion. The
    // entry kept outside still knows its name.
    rig.fired.Add(m_watcher, [&](const RigEntry&, std::string_view) { rig.GetNode().Destroy(); });
    const RigEntry kept = rig.Play("slide");
    RunSeconds(2);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_EQ(kept.Name(), "slide");
}

TEST_F(RigTest, ClipsFadeIntoEachOtherAndTracksLayer) {
    Rig& rig = Flag(R"(, "clip": "right")");
    const auto expectAt = [&](Vec2 place) { EXPECT_LT(Distance(rig.PartToWorld("flag").origin, place), 1e-3f); };
    expectAt({2, 0});
    RunSeconds(0.3);
    rig.Play("rise");
    RunSeconds(0.1);
    // The two clips hold the flag at (2, 0) and (0, 3), and 0.1 seconds is half of the fade.
    expectAt({1, 1.5f});
    // A clip that replaces another in mid-fade starts from the blended pose, so nothing jumps.
    rig.Play("right");
    expectAt({1, 1.5f});
    RunSeconds(0.3);
    expectAt({2, 0});
    // On the second track this clip sets the height and leaves x to the track beneath.
    rig.Play("rise", false, 1);
    expectAt({2, 3});

    rig.ClearTracks();
    rig.Play("spin");
    RunSeconds(1.5);
    // Blended as plain numbers, a turn that ended at 360 would pass 180 halfway through the fade
    // to 0.
    rig.Play("slide");
    RunSeconds(0.1);
    EXPECT_NEAR(rig.PartToWorld("flag").xAxis.Angle(), 0, 0.1) << "a whole turn is not unwound";
}

TEST_F(RigTest, AClipWithAShortFadeEndsALongerFadeBeneathIt) {
    Rig& rig = Flag();
    for (const char* clip : {"right", "rise", "snap"}) {
        rig.Play(clip);
        RunSeconds(0.05);
    }
    // Each clip began while the one before was still fading in. By now no trace of the first two
    // may be left.
    RunSeconds(0.3);
    EXPECT_LT(Distance(rig.PartToWorld("flag").origin, {-1, 0}), 1e-3f);
}

TEST_F(RigTest, OnlyUnscaledRigsPlayWhilePausedAndHiddenOnesPlayOn) {
    Flag(R"(, "clip": "rise", "loop": false, "visible": false)");
    Flag(R"(, "clip": "right", "loop": false, "unscaled": true)");
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Heard(), "right ");
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(Heard(), "rise ");
}

TEST_F(RigTest, WhatIsSetWhileInactiveOutlastsTheStartClipAndIsCopied) {
    Node& node = Build(R"({"active": false, "Rig": {"rig": "test/flag", "clip": "right", "ui": true}})");
    Rig& rig = *node.Get<Rig>();
    rig.SetSkin("small");
    rig.Play("rise");
    node.SetActive(true);
    // With "ui" a unit becomes 100, so the height of 3 that the played clip gives is 300.
    EXPECT_EQ(rig.LocalBounds(), Rect::Around({0, 300}, {100, 100}));
    // The copy keeps the skin but begins with the start clip, whose 2 becomes 200.
    EXPECT_EQ(Instantiate(node).Get<Rig>()->LocalBounds(), Rect::Around({200, 0}, {100, 100}));
    // An unknown skin falls back to the default one and doesn't throw.
    rig.SetSkin("from a damaged save");
    EXPECT_EQ(rig.Skin(), "default");
}

TEST_F(RigTest, AFollowerKeepsToItsPartOnAMirroredRig) {
    const Node& node = Build(R"({"at": [5, 0], "scale": [-1, 1], "Rig": {"rig": "test/flag", "clip": "spin"},
        "children": [{"PartFollower": {"rig": "..", "part": "tip"}}]})");
    RunSeconds(0.125, 40);
    // 0.125 seconds of the spin are 45 degrees. The mirror takes the tip's direction from (1, 1)
    // to (-1, 1) and its angle to -45.
    EXPECT_LT(Distance(node.Child(0).Position(), Vec2{5, 0} + Vec2{-1, 1}.Normalized()), 1e-3f);
    EXPECT_NEAR(node.Child(0).Angle(), -45, 0.1);
}

TEST_F(RigTest, DyesFillAndGhostsReachTheScreen) {
    Build(R"({"Camera": {"background": "#000000"}})");
    Rig& rig = Flag(R"(, "skin": "bright")");
    const auto colorAt = [](float x) {
        // FromWorld gives a fraction of the screen, which its size turns into pixels.
        const Vec2 pixel = Screen::FromWorld({x, 0}) * Screen::Size();
        return Screenshot::Take().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const auto expectColor = [&](float x, unsigned rgb) {
        const Color off = colorAt(x) - Color::Hex(rgb);
        EXPECT_LT(std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}), 0.02f) << std::hex << rgb;
    };
    expectColor(-1, 0xFF8000);
    expectColor(0, 0x20C040);
    expectColor(1, 0x804080);
    // Half orange 0xFF8000 and half blue 0x0000FF make 0x804080.
    rig.SetFill(Color::Hex(0x0000FF), 0.5f);
    expectColor(-1, 0x804080);

    rig.SetGhostTrail(true);
    // Gives the trail time at the old place; the blue seen there after the move comes from a
    // ghost.
    RunFrames(2);
    rig.GetNode().SetPosition({4, 0});
    EXPECT_GT(colorAt(0).b, 0.1f);
    rig.SetGhostTrail(false);
    RunSeconds(0.5);
    expectColor(0, 0);
}

TEST_F(RigTest, EveryHeroSkinHasItsOwnLookAndAnAvatar) {
    const RigData& chick = *RigData::Find("chick");
    for (const auto& [name, prefix, count] :
         {std::tuple{"cow", "Cow", 26}, {"pig", "Pig", 26}, {"chick", "Chick", 30}}) {
        const RigData& rig = *RigData::Find(name);
        EXPECT_EQ(rig.skins.front().name, "1");
        std::set<int> hats;
        for (int number = 1; number <= count; ++number) {
            const RigData::Skin* skin = rig.FindSkin(std::to_string(number));
            ASSERT_TRUE(skin) << name << number;
            // The insertion fails for a hat seen before, so no two skins of one animal share a
            // hat.
            EXPECT_TRUE(hats.insert(skin->attachments[rig.FindPart("hat")]).second) << name << number;
            // Titles go by number across the animals. The chick's 30 skins cover the 26 of the
            // others.
            EXPECT_EQ(skin->title, chick.FindSkin(skin->name)->title);
            EXPECT_TRUE(Assets::Exists(fmt::format("avatars/{}_{}.png", prefix, number))) << name << number;
        }
    }
}

}  // namespace
}  // namespace grove
