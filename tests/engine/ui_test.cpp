/*
 * Builds canvases from JSON, feeds them posted pointer, wheel and text input and checks layout,
 * handler calls and pixels. Show puts the children under a canvas that also carries UiNotes, whose
 * handlers write down what was called, and TakeNotes returns that list and empties it. Places are
 * given in canvas units from the middle of the screen and go through world space to screen
 * fractions before they are posted. Posted input takes effect in the next frame, so the helpers
 * run one after posting.
 */
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "engine/window/screenshot.h"
#include "support/test_assets.h"

namespace grove {
namespace {

using Phase = PointerEvent::Phase;
using Names = std::vector<std::string>;

/// Writes down the argument of each handler call.
class UiNotes final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("Note", &UiNotes::Note);
        fields.Handler("NoteToggle", &UiNotes::NoteToggle);
    }

    Names notes;

private:
    void Note(std::string note) { notes.push_back(std::move(note)); }
    // Bindings written as NoteToggle, without brackets, pass the toggle that changed; Note(a)
    // passes the text in the brackets.
    void NoteToggle(Toggle& toggle) { Note(toggle.GetNode().name + (toggle.IsOn() ? " on" : " off")); }
};
GROVE_COMPONENT(UiNotes);

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        // The assets are opened before the bundle is read from them. At 1280 by 720 the canvas
        // measures 1920 by 1080 units, which the places in the tests below assume.
        Assets::Open(TestAssets());
        Bundle::FromResource(Bundle::EVERYTHING);
        Screen::SetSize(1280, 720);
    }

    void Show(const std::string& children) {
        m_canvas = Build(R"({"Canvas": {}, "UiNotes": {}, "children": [)" + children + "]}");
        RunFrames(1);
    }
    // Goes through Ref so that a path with no node is met by the reference's own check instead of
    // a bare null pointer.
    Node& At(std::string_view path) const { return *Ref<Node>(m_canvas->FindChild(path)); }
    template <class T>
    T& The(std::string_view path) const {
        return *Ref<T>(At(path).Get<T>());
    }
    /// Canvas units from the middle of the screen.
    Vec2 Place(std::string_view path) const { return m_canvas->ToLocal(At(path).Position()); }
    Names TakeNotes() const { return std::exchange(m_canvas->Get<UiNotes>()->notes, {}); }

    void Finger(Phase phase, Vec2 place, int finger = 0) const {
        Input::PostPointer(phase, finger, Screen::FromWorld(m_canvas->ToWorld(place)));
        RunFrames(1);
    }
    void Tap(Vec2 place) const {
        // Down is posted without a frame of its own, so Down and Up arrive in the same frame and a
        // tap that short still has to count.
        Input::PostPointer(Phase::Down, 0, Screen::FromWorld(m_canvas->ToWorld(place)));
        Finger(Phase::Up, place);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames) const {
        Finger(Phase::Down, from);
        // The steps are even and the last one lands exactly on the end, so the speed of the drag
        // follows from the number of frames.
        for (int i = 1; i <= frames; ++i) Finger(Phase::Move, Lerp(from, to, static_cast<float>(i) / frames));
    }
    Color ColorAt(const Screenshot& shot, Vec2 place) const {
        // FromWorld yields fractions of the screen, so they are multiplied by its size to get a
        // pixel.
        const Vec2 pixel = Screen::FromWorld(m_canvas->ToWorld(place)) * Screen::Size();
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static Names Tappable() {
        Names names;
        // A button is listed by its handler without the argument, so Note(play) appears as Note,
        // or by its node's name when it has no onClick.
        for (const Ui::TapTarget& target : Ui::TapTargets()) names.push_back(target.handler);
        return names;
    }

    Ref<Node> m_canvas;
};

testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (Distance(actual, expected) < 0.1f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

TEST_F(UiTest, AnchorsFollowTheScreensShapeAndTheCamera) {
    Node& camera = Build(R"({"Camera": {}})");
    Show(R"({"name": "corner", "at": [-100, -50], "Widget": {"anchor": "TopRight", "size": 80}},
            {"name": "holder", "children": [
              {"name": "strip", "at": [0, 40], "Widget": {"anchor": "FillBottom", "margin": [10, 0, 30, 0], "size": 80}}
            ]})");
    const struct {
        int width, height;
        Vec2 canvas;
    } shapes[] = {
        {2400, 1080, {2400, 1080}}, {1024, 768, {1920, 1440}}, {500, 1000, {1920, 3840}}, {1280, 720, {1920, 1080}}};
    for (const auto& [width, height, canvas] : shapes) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        // The camera moves and zooms on each pass, yet the canvas has to keep filling its view;
        // the last check compares their upper right corners.
        camera.SetPosition(camera.Position() + Vec2{30, 5});
        camera.Get<Camera>()->SetHalfHeight(static_cast<float>(height) / 100);
        RunFrames(1);
        EXPECT_TRUE(Near(Place("corner"), canvas / 2 - Vec2{100, 50}));
        // The margins of 10 on the left and 30 on the right shift the middle by (10 - 30) / 2 =
        // -10 and take 40 off the width. The holder has no Widget, so the strip measures itself
        // against the canvas.
        EXPECT_TRUE(Near(Place("holder/strip"), {-10, 40 - canvas.y / 2}));
        EXPECT_TRUE(Near(The<Widget>("holder/strip").Size(), {canvas.x - 40, 80}));
        EXPECT_TRUE(Near(m_canvas->ToWorld(canvas / 2), Screen::View().max));
    }
}

TEST_F(UiTest, LayoutLeavesNodesWhereCodePutsThem) {
    // Built without Show because the first check has to come before any frame has run. The top
    // edge is at 540, and the offset of 100 gives 640.
    m_canvas = Build(R"({"Canvas": {}, "children": [
        {"name": "toast", "active": false, "at": [0, 100], "Widget": {"anchor": "Top"}},
        {"name": "board", "at": [200, -100], "Widget": {"anchor": "TopLeft", "size": 200}, "children": [
          {"name": "icon", "Widget": {"anchor": "Right", "size": 50},
           "children": [{"name": "dot", "Widget": {"anchor": "Top"}}]}
        ]},
        {"name": "effects", "Widget": {"anchor": "Fill"}}]})");
    EXPECT_TRUE(Near(At("toast").LocalPosition(), {0, 640})) << "hidden, and before the first frame";

    Node& copy = Instantiate(At("board/icon"), &At("effects"));
    copy.SetPosition({1, 2});
    At("board/icon").SetParent(&At("toast"));
    At("toast").SetActive(true);
    RunFrames(2);
    // Positions are in world units here; the factor of 100 makes the tolerance of 0.1 strict
    // enough for them.
    EXPECT_TRUE(Near(copy.Position() * 100, {100, 200}));
    EXPECT_TRUE(Near(copy.Child(0).LocalPosition(), {0, 25}));
    // The icon stood at -960 + 200 + 100 = -660 and 540 - 100 = 440 under the board. Moving it to
    // another parent keeps it there instead of anchoring it to the toast.
    EXPECT_TRUE(Near(Place("toast/icon"), {-660, 440}));

    // The tween changes the offset from the anchor, not the position, so a new screen shape
    // halfway through does no harm. The canvas is then 1440 high, and 720 - 200 = 520.
    Tweens::OffsetY(The<Widget>("toast"), -200, 0.5f);
    RunFrames(10);
    Screen::SetSize(1024, 768);
    RunSeconds(1);
    EXPECT_TRUE(Near(Place("toast"), {0, 520}));
}

TEST_F(UiTest, LayoutsPlaceActiveChildrenAndFitThem) {
    Show(R"({"name": "row", "Widget": {}, "RowLayout": {"spacing": 10, "padding": 5}, "children": [
              {"name": "a", "Widget": {"size": [100, 40]}},
              {"name": "hidden", "active": false, "Widget": {"size": 60}},
              {"name": "b", "Widget": {"size": [50, 20], "pivot": [0, 0]}}]},
            {"name": "grid", "Widget": {"size": [330, 0], "pivot": [0, 1]}, "GridLayout": {"cell": 100, "spacing": 10}})");
    // The hidden child takes no room: 5 + 100 + 10 + 50 + 5 = 170 wide and 40 + 10 = 50 high. The
    // left edge of b is at -85 + 5 + 100 + 10 = 30, and its pivot in the lower left corner puts it
    // at y = -10.
    EXPECT_TRUE(Near(The<Widget>("row").Size(), {170, 50}));
    EXPECT_TRUE(Near(Place("row/a"), {-30, 0}));
    EXPECT_TRUE(Near(Place("row/b"), {30, -10}));

    for (int i = 0; i < 5; ++i) Instantiate(At("row/a"), &At("grid"));
    At("row/a").Destroy();
    RunFrames(1);
    EXPECT_TRUE(Near(The<Widget>("row").Size(), {60, 30}));
    EXPECT_TRUE(Near(The<Widget>("grid").Size(), {330, 210}));
    // Three columns take 320 of the 330 units, which leaves 5 on either side. The fifth cell is
    // the second in the second row: 5 + 110 + 50 = 165 across and 110 + 50 = 160 down.
    EXPECT_TRUE(Near(At("grid").Child(4).LocalPosition(), {165, -160}));
}

TEST_F(UiTest, TwoFingersWorkTwoButtonsWhilePaused) {
    Time::SetScale(0);
    Show(R"j({"name": "a", "prefab": "ui/button", "at": [-400, 0], "set": {"onClick": "Note(a)"}},
             {"name": "b", "prefab": "ui/button", "at": [400, 0], "set": {"onClick": "Note(b)"}})j");
    Finger(Phase::Down, {-400, 0}, 1);
    Finger(Phase::Down, {400, 0}, 2);
    EXPECT_TRUE(The<Button>("a").IsPressed() && The<Button>("b").IsPressed());
    Finger(Phase::Up, {400, 0}, 2);
    EXPECT_TRUE(The<Button>("a").IsPressed());
    Finger(Phase::Up, {-400, 0}, 1);
    // The notes follow the order in which the fingers were lifted, not the order in which they
    // came down.
    EXPECT_EQ(TakeNotes(), (Names{"b", "a"}));

    Finger(Phase::Down, {-400, 0});
    Finger(Phase::Up, {400, 0});
    Finger(Phase::Down, {-400, 0});
    Finger(Phase::Cancel, {-400, 0});
    EXPECT_EQ(TakeNotes(), Names{}) << "lifting elsewhere, or losing the finger, is no tap";
    EXPECT_FALSE(The<Button>("a").IsPressed());
}

TEST_F(UiTest, ATriggerHearsFingersSlideAndIsLetGoWhenHidden) {
    Show(R"j({"name": "left", "at": [-200, 0], "Widget": {"size": 200},
              "PointerTrigger": {"onEnter": "Note(+left)", "onExit": "Note(-left)", "onUp": "Note(up)"}},
             {"name": "right", "at": [200, 0], "Widget": {"size": 200},
              "PointerTrigger": {"onEnter": "Note(+right)", "onExit": "Note(-right)"}})j");
    Drag({-200, 0}, {200, 0}, 1);
    EXPECT_EQ(TakeNotes(), (Names{"+left", "-left", "+right"}));
    Finger(Phase::Down, {200, 0}, 1);
    // Finger 0 is lifted over the right trigger, but the up note comes from the left one, where
    // that finger was pressed.
    Finger(Phase::Up, {200, 0}, 0);
    EXPECT_EQ(TakeNotes(), (Names{"+right", "up"})) << "one finger is still on it";
    At("right").SetActive(false);
    RunFrames(1);
    EXPECT_EQ(TakeNotes(), Names{"-right"});
}

TEST_F(UiTest, OnlyWhatAPlayerCanReachIsTappedOrListed) {
    Show(R"j({"name": "group", "Group": {}, "children": [
               {"name": "play", "prefab": "ui/button", "set": {"text": "<color=red>GO</color>!", "onClick": "Note(play)"}}]},
             {"name": "decoration", "prefab": "ui/rays"},
             {"name": "half", "at": [-100, 0], "Widget": {"size": 300, "blocks": true}},
             {"name": "popup", "prefab": "ui/veil", "active": false})j");
    EXPECT_EQ(Ui::VisibleTexts(), Names{"GO!"});
    ASSERT_EQ(Tappable(), Names{"Note"});
    // The half widget blocks the middle of the button, so the tap has to go to the point that the
    // target itself reports as reachable.
    const Vec2 free = m_canvas->ToLocal(Screen::ToWorld(Ui::TapTargets()[0].point));

    const struct {
        const char* what;
        std::function<void(bool)> set;
    } obstacles[] = {
        {"covered", [&](bool on) { At("popup").SetActive(on); }},
        {"disabled", [&](bool on) { The<Button>("group/play").SetInteractable(!on); }},
        {"locked", [&](bool on) { The<Group>("group").SetInteractable(!on); }},
        {"faded out", [&](bool on) { The<Group>("group").SetAlpha(on ? 0 : 1); }},
        {"shrunk away", [&](bool on) { At("group").SetLocalScale(on ? 0 : 1); }},
        {"off screen",
         [&](bool on) {
             At("group").SetLocalPosition({0, on ? 700.f : 0});
         }},
    };
    // Each obstacle is put up and taken away again. The second tap shows that the button recovers,
    // so a silent first tap was not due to something left over from an earlier obstacle.
    for (const auto& [what, set] : obstacles) {
        SCOPED_TRACE(what);
        set(true);
        Tap(free);
        EXPECT_EQ(TakeNotes(), Names{});
        EXPECT_EQ(Tappable(), Names{});
        set(false);
        Tap(free);
        EXPECT_EQ(TakeNotes(), Names{"play"});
    }
    // Build leaves m_canvas alone; the veil on a canvas of higher order covers the buttons of this
    // one.
    Build(R"({"Canvas": {"order": 2000}, "children": [{"prefab": "ui/veil"}]})");
    EXPECT_EQ(Tappable(), Names{});
}

TEST_F(UiTest, AListScrollsUnderADragAndItsButtonsStillTap) {
    Time::SetScale(0);
    Show(
        R"j({"name": "list", "prefab": "ui/scroll-row", "set": {"size": [600, 200], "spacing": 0, "padding": 0, "content": [
              {"name": "first", "prefab": "ui/button", "set": {"size": [600, 100], "onClick": "Note(first)"}},
              {"name": "gap", "Widget": {"size": [1000, 100]}},
              {"name": "last", "prefab": "ui/button", "set": {"size": [600, 100]}}]}})j");
    auto& list = The<ScrollView>("list");
    // A slip of 8 units stays below the distance at which the list takes the finger from the
    // button, so the button still gets its tap and the list does not move.
    Drag({0, 0}, {-8, 0}, 2);
    Finger(Phase::Up, {-8, 0});
    EXPECT_EQ(TakeNotes(), Names{"first"}) << "a slight slip is still a tap";
    EXPECT_EQ(list.NormalizedPosition(), 0);

    Drag({200, 0}, {0, 0}, 8);
    Finger(Phase::Up, {0, 0});
    EXPECT_EQ(TakeNotes(), Names{});
    const float letGoAt = list.NormalizedPosition();
    // The content is 600 + 1000 + 600 = 2200 wide in a view of 600, which leaves 1600 to scroll.
    // The tolerance of 50 allows for the distance lost before the drag begins.
    EXPECT_NEAR(letGoAt * 1600, 200, 50);
    RunSeconds(0.3);
    // The list glides on after the finger is lifted, even though the time scale is 0.
    EXPECT_GT(list.NormalizedPosition(), letGoAt + 0.1f);

    list.SetNormalizedPosition(1);
    EXPECT_EQ(Tappable(), Names{"last"}) << "the first is clipped away";
    Drag({200, 0}, {-200, 0}, 4);
    // A finger can pull the list past its end; once let go, it springs back to exactly 1.
    EXPECT_GT(list.NormalizedPosition(), 1.02f);
    Finger(Phase::Up, {-200, 0});
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);

    Input::PostWheel({0, 50}, {0.5f, 0.5f});
    RunSeconds(1);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 1e-4f);
}

TEST_F(UiTest, AGroupOfTogglesKeepsOneOn) {
    Show(R"({"name": "tabs", "ToggleGroup": {}, "children": [
              {"name": "a", "prefab": "ui/tab", "at": [-200, 0], "set": {"on": true, "onChange": "NoteToggle"}},
              {"name": "b", "prefab": "ui/tab", "at": [200, 0], "set": {"onChange": "NoteToggle"}}]})");
    Tap({200, 0});
    // Tapping the tab that is already on changes nothing and calls no handler. The tab that goes
    // off reports before the one that comes on.
    Tap({200, 0});
    EXPECT_EQ(TakeNotes(), (Names{"a off", "b on"}));
    EXPECT_TRUE(At("tabs/b/on").IsActive() && !At("tabs/a/on").IsActive());

    At("tabs").SetActive(false);
    The<Toggle>("tabs/b").SetOn(false);
    EXPECT_EQ(TakeNotes(), Names{"b off"}) << "code may switch all off, even while they are hidden";
}

TEST_F(UiTest, ASliderFollowsAFingerBeyondItsEnds) {
    // The handle travels 400 of the 416 units, from -200 to 200, so a finger at -100 gives 100 /
    // 400 = 0.25. Past the end the value stays at 1, and the finger's height does not matter.
    Show(R"({"name": "slider", "prefab": "ui/slider", "set": {"size": [416, 50]}})");
    Finger(Phase::Down, {-100, 0});
    EXPECT_NEAR(The<Image>("slider/fill").Fill(), 0.25f, 1e-3f);
    Finger(Phase::Move, {800, 300});
    EXPECT_EQ(The<Slider>("slider").Value(), 1);
    EXPECT_TRUE(Near(Place("slider/handle"), {200, 0}));
}

TEST_F(UiTest, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
    Show(R"j({"name": "field", "prefab": "ui/text-field", "set": {"maxLength": 3, "onSubmit": "Note(sent)"}})j");
    const auto type = [&](std::string_view text) {
        Input::PostText(text);
        RunFrames(1);
        return The<TextField>("field").Text();
    };
    // Nothing has been tapped yet, so the field has no focus and drops the text.
    EXPECT_EQ(type("x"), "");
    Tap({0, 0});
    // The limit of 3 counts characters, not bytes: é and ñ take two bytes each in UTF-8. Backspace
    // removes a whole character in the same way.
    EXPECT_EQ(type("aéñü"), "aéñ");
    EXPECT_EQ(type("\b\b"), "a");
    Tap({0, 400});
    EXPECT_EQ(type("x"), "a");
    Tap({0, 0});
    // The line break submits the text, and the c after it is no longer taken.
    EXPECT_EQ(type("b\nc"), "ab");
    EXPECT_EQ(TakeNotes(), Names{"sent"});
}

TEST_F(UiTest, FillsClipsAndTheIrisShowWhereTheyShould) {
    Show(R"({"Image": {"color": "#0000FF", "anchor": "Fill"}},
            {"at": [-300, 0], "Image": {"color": "#FF0000", "size": 200, "fill": 0.25, "fillWay": "Clockwise"}},
            {"Widget": {"size": 100, "clip": true}, "children": [{"Image": {"color": "#FF0000", "size": 300}}]},
            {"at": [300, 0], "Image": {"color": "#FF0000", "size": 200, "fill": 0.5}},
            {"IrisMask": {"color": "#00FF00", "size": 1000}})");
    const Screenshot shot = Screenshot::Take();
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    // The first three samples lie around the quarter fill, of which just the upper right part
    // shows. The clip ends at 50, so 30 is red and 80 is not, though the picture reaches 150. The
    // point {400, 400} is inside the iris's square but about 566 from the middle, beyond its
    // radius of 500.
    const std::pair<Vec2, Color> samples[] = {{{-230, 50}, red}, {{-230, -50}, blue}, {{-370, 50}, blue},
                                              {{30, 30}, red},   {{80, 30}, blue},    {{250, 0}, red},
                                              {{350, 0}, blue},  {{400, 400}, green}, {{-950, -530}, green}};
    for (const auto& [place, color] : samples) EXPECT_EQ(ColorAt(shot, place), color) << place.x << ", " << place.y;
}

TEST_F(UiTest, APressSquashesThePictureButNotTheAreaThatTakesTheTap) {
    Show(R"j({"name": "button", "Image": {"color": "#FF0000", "size": 600}, "Button": {"onClick": "Note(tap)"}})j");
    // The picture reaches 300 from the middle, so this point leaves it as soon as the press
    // shrinks it by more than about 3 percent. Lifting there must still count as a tap.
    const Vec2 edge{290, 0};
    EXPECT_EQ(ColorAt(Screenshot::Take(), edge).r, 1);
    Finger(Phase::Down, edge);
    RunSeconds(0.5);
    EXPECT_EQ(ColorAt(Screenshot::Take(), edge).r, 0);
    Finger(Phase::Up, edge);
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), Names{"tap"});
    EXPECT_EQ(ColorAt(Screenshot::Take(), edge).r, 1);
}

TEST_F(UiTest, CanvasesGoByOrderWhereverTheyStand) {
    // At a scale of 0.01 the canvas of 100 units is one world unit wide around x = 2, so the
    // sample at 2.4 lies inside it.
    Build(R"({"at": [2, 0], "scale": 0.01, "Canvas": {"inWorld": true, "size": 100, "order": 5},
              "children": [{"name": "sign", "Image": {"color": "#00FF00", "anchor": "Fill"}, "Button": {}}]})");
    // The nested canvas fills the screen whatever its own place and scale say, so its picture is
    // still in the middle. Its order of 1001 puts it above the sibling that comes after it.
    Show(R"({"at": [500, 500], "scale": 2, "Canvas": {"order": 1001}, "children": [
              {"name": "nested", "Image": {"color": "#FF0000", "size": 100}, "Button": {}}]},
            {"name": "covered", "Image": {"color": "#0000FF", "size": 90}, "Button": {}})");
    EXPECT_EQ(Tappable(), (Names{"sign", "nested"}));
    const Screenshot shot = Screenshot::Take();
    EXPECT_EQ(ColorAt(shot, {0, 0}), (Color{1, 0, 0}));
    EXPECT_EQ(ColorAt(shot, m_canvas->ToLocal({2.4f, 0})), (Color{0, 1, 0}));
}

TEST_F(UiTest, ThePopupOfTheGalleryCoversWhatLiesBehindAndDrawsInFewCalls) {
    Instantiate(Library::Get("test/ui-gallery"));
    RunSeconds(0.25);
    const Names tappable = Tappable();
    EXPECT_EQ(std::ranges::count(tappable, "behind"), 0);
    EXPECT_EQ(std::ranges::count(tappable, "close"), 1);
    EXPECT_EQ(std::ranges::count(tappable, "buy"), 5) << "one of the six is disabled";

    const Screenshot shot = Screenshot::Take();
    // The limit catches drawing that has stopped sharing calls between pictures.
    EXPECT_LE(Render::DrawCalls(), 15);
    if (const char* file = std::getenv("GROVE_GALLERY_PNG")) shot.SavePng(file);
}

}  // namespace
}  // namespace grove
