/*
 * Walks a new player through level 0 by showing one button at a time, with a text, a hand and a
 * spotlight. m_step holds the current lesson: OnUpdate lets a held pad move the hero only if that
 * lesson asks for it, gate events and button presses advance it, and DoStep lays out the matching
 * prompt. OnStart hides the input panel and subscribes to the loading of the level, and the first
 * prompt waits for OnLevelLoaded. The hero in m_playerType goes out with every action raised, so
 * it has to agree with the input controller, which SwitchHero sees to.
 */
#include "core/main_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "level/input_controller.h"
#include "level/map_config.h"
#include "objects/gate/object_home.h"

namespace grove {
namespace {

/// In the order in which the player meets them.
enum class Lesson { WalkRight, Switch, Jump, Zoom, WalkLeft, Done };

constexpr int FIRST_LEVEL_WITHOUT_PANEL = 3;
constexpr float DIMMED = 0.5f;
constexpr float BREATHER_SECONDS = 1;
// Goes with a hand placed up and to the right of its button, as at {1.6, 1.7}; the angle below
// goes with one up and to the left. Change angle and offset together, or the hand points past the
// button.
constexpr float POINTING_DOWN_LEFT = 135;
constexpr float POINTING_DOWN_RIGHT = 235;

}  // namespace

/// Guides the first level, one button at a time. It takes the input panel's place and moves the heroes itself.
class Tutorial final : public HeldButtons {
public:
    void Describe(Fields& fields) override {
        HeldButtons::Describe(fields);
        fields.Require("m_text", m_text);
        fields.Require("m_hand", m_hand);
        fields.Require("m_mask", m_mask);
        fields.Require("m_spotlight", m_spotlight);
        fields.Require("m_buttonLeft", m_buttonLeft);
        fields.Require("m_buttonRight", m_buttonRight);
        fields.Require("m_buttonJump", m_buttonJump);
        fields.Require("m_buttonSwitch", m_buttonSwitch);
        fields.Require("m_buttonZoom", m_buttonZoom);
        fields.Require("m_inputController", m_inputController);
        fields.Handler("SwitchOnclick", &Tutorial::SwitchOnclick);
        fields.Handler("OnZoomPointerDown", &Tutorial::OnZoomPointerDown);
        fields.Handler("OnZoomPointerUp", &Tutorial::OnZoomPointerUp);
    }

private:
    /// After the input panel, which it hides.
    int StartOrder() const override { return 1; }

    void OnStart() override {
        // Destroy does not leave the method. A level of 3 or more is also above 0, so the next
        // check returns before anything is subscribed or the input panel is hidden.
        if (MainModel::mapLevel >= FIRST_LEVEL_WITHOUT_PANEL) GetNode().Destroy();
        if (MainModel::mapLevel > 0 || !MainModel::configLoaded || GameController::EnteredAsAdventure()) {
            return GetNode().SetActive(false);
        }
        GameController::levelLoadedEvent.Add(this, &Tutorial::OnLevelLoaded);
        GameController::onResetInputEvent.Add(this, [this] { ReleasePads(); });
        m_inputController->GetNode().SetActive(false);
        SwitchHero();
    }

    void OnLevelLoaded() {
        ObjectHome::areaEvent.Add(this, &Tutorial::OnGateArea);
        // The gate falls silent once all three are home, which may be before it has reported the pig.
        GameController::finishEvent.Add(this, [this](Vec2) { MoveOn(Lesson::Done); });
        DoStep();
        StartRoutine(AnnounceHero());
    }

    Routine AnnounceHero() {
        co_await Frames(2);
        InputController::switchAction.Raise(m_playerType);
    }

    void OnUpdate() override {
        // Comes before the pause check, so the hand and the spotlight follow the button in every
        // frame, paused or not.
        if (m_pointedAt) Point();
        if (MainModel::paused) return;

        const bool left = m_step == Lesson::WalkLeft && LeftHeld();
        const bool right = m_step == Lesson::WalkRight && RightHeld();
        const bool jump = m_step == Lesson::Jump && JumpHeld();
        PadsSeen();
        // Walking lifts the mask and the spotlight but leaves the hand in place; only ClearView
        // hides that as well.
        if (left || right) Dim(false);
        if (left) InputController::leftAction.Raise(m_playerType);
        if (right) InputController::rightAction.Raise(m_playerType);
        // Raised in every unpaused frame, with false too, so that listeners learn of the release
        // as well as the press.
        InputController::jumpAction.Raise(jump, m_playerType);
        // Once DelayStep has set the step to Zoom, jump reads false, so holding the button does
        // not keep starting the routine.
        if (jump) StartRoutine(DelayZoom());
        // Also while a button of an earlier step is still held, or the hero would glide on.
        if (!left && !right) InputController::releaseMove.Raise(m_playerType);
        if (Input::Pressed(Key::Tab)) SwitchOnclick();
    }

    void OnGateArea(bool inside, PlayerType hero) {
        if (inside) MoveOn(hero == PlayerType::Cow ? Lesson::Switch : Lesson::Done);
    }

    // Lessons only go forward, which relies on the order of the enum. A cow that enters its gate
    // again during Jump reports Switch, which is lower, and is ignored.
    void MoveOn(Lesson reached) {
        if (reached <= m_step) return;
        m_step = reached;
        DoStep();
    }

    void SwitchOnclick() {
        // The Tab key gets here in any lesson, so the check belongs here and not only in the
        // visibility of the button.
        if (m_step != Lesson::Switch) return;
        SwitchHero();
        InputController::switchAction.Raise(m_playerType);
        if (MainModel::mapLevel == 0) {
            StartRoutine(DelayJump());
            return;
        }
        m_inputController->SwitchPlayer();
        m_inputController->GetNode().SetActive(true);
        GetNode().Destroy();
    }

    // Flips the hero, passes the same choice to the input controller, and then recolours the
    // buttons to match: red icon and discs for the cow, blue icon and cyan discs for the pig. The
    // new type is stored first because the controller is given the stored value.
    void SwitchHero() {
        const bool toCow = m_playerType == PlayerType::Pig;
        m_playerType = toCow ? PlayerType::Cow : PlayerType::Pig;
        m_inputController->SwitchPlayer(m_playerType);
        m_buttonSwitch->FindChild("icon-red")->SetActive(toCow);
        m_buttonSwitch->FindChild("icon-blue")->SetActive(!toCow);
        for (const Node* button : {m_buttonLeft, m_buttonRight, m_buttonJump, m_buttonSwitch}) {
            button->FindChild("disc")->Get<Image>()->SetColor(Color::Hex(toCow ? 0xFF0000 : 0x00FFFF, TINT_ALPHA));
        }
    }

    void OnZoomPointerDown() {
        if (m_step != Lesson::Zoom) return;
        ClearView();
        GameController::ZoomCamera(MapConfig::maxCameraRatio, 1);
    }

    void OnZoomPointerUp() {
        if (m_step != Lesson::Zoom) return;
        GameController::ZoomCamera(-1, 1);
        StartRoutine(DelayMoveFinish());
    }

    Routine DelayJump() { return DelayStep(Lesson::Jump); }
    Routine DelayZoom() { return DelayStep(Lesson::Zoom); }
    Routine DelayMoveFinish() { return DelayStep(Lesson::WalkLeft); }

    /// Moves on at once, but lets the player see what they have done before it prompts again.
    Routine DelayStep(Lesson next) {
        ClearView();
        // Set before the wait, so that input for the next lesson already counts during the
        // breather. If the player switches and jumps within that second, the step is Zoom when
        // DelayJump wakes, which is not Jump, so it prompts nothing.
        m_step = next;
        co_await Seconds(BREATHER_SECONDS);
        // A quick player has been through it already, and a later step will show itself.
        if (m_step == next) DoStep();
    }

    // Leaves the button and m_pointedAt as they are: the button stays visible until DoStep next
    // hides them all.
    void ClearView() {
        m_hand->SetActive(false);
        Dim(false);
    }

    void Dim(bool dimmed) {
        m_mask->SetAlpha(dimmed ? DIMMED : 0);
        m_spotlight->SetActive(dimmed);
    }

    void Point() {
        // The hand stands off from the button by the offset, while the spotlight is centred on the
        // button's disc.
        m_hand->SetPosition(m_pointedAt->Position() + m_handOffset);
        m_spotlight->SetPosition(m_pointedAt->FindChild("disc")->Position());
    }

    void DoStep() {
        // All five go first, so Prompt has to show only its own button, and Done leaves none on
        // the screen.
        for (Node* button : {m_buttonLeft, m_buttonRight, m_buttonJump, m_buttonSwitch, m_buttonZoom}) {
            button->SetActive(false);
        }
        switch (m_step) {
            case Lesson::WalkRight:
                return Prompt(R"(Collect <color="red">Red Key</color> to unlock <color="red">Red Door)", *m_buttonRight,
                              {1.6f, 1.7f}, POINTING_DOWN_LEFT);
            case Lesson::Switch:
                return Prompt("Now switch to the <#00FFFF>Pig</color>", *m_buttonSwitch, {-0.9f, 0.9f},
                              POINTING_DOWN_RIGHT);
            case Lesson::Jump:
                return Prompt("Jump to collect <#00FFFF>Blue Key</color> to unlock <#00FFFF>Blue Door", *m_buttonJump,
                              {-2, 2}, POINTING_DOWN_RIGHT);
            case Lesson::Zoom:
                // The zoom has no prompt of its own: after the breather that follows the jump, the
                // lesson becomes WalkLeft. The step must change here along with the prompt,
                // because OnUpdate accepts the left button only in WalkLeft.
                m_step = Lesson::WalkLeft;
                [[fallthrough]];
            case Lesson::WalkLeft:
                return Prompt("Go to <#00FFFF>Blue Home</color> to complete", *m_buttonLeft, {1.6f, 1.7f},
                              POINTING_DOWN_LEFT);
            case Lesson::Done:
                return ClearView();
        }
    }

    void Prompt(std::string_view text, Node& button, Vec2 handOffset, float handAngle) {
        m_text->SetText(text);
        Dim(true);
        button.SetActive(true);
        // The target and its offset are stored before Point reads them, so the hand is already in
        // place when it appears.
        m_pointedAt = button;
        m_handOffset = handOffset;
        Point();
        m_hand->SetLocalAngle(handAngle);
        m_hand->SetActive(true);
    }

    Ref<Label> m_text;
    Ref<Node> m_hand;
    Ref<Image> m_mask;
    Ref<Node> m_spotlight;  ///< Behind the button that is asked for.
    Ref<Node> m_buttonLeft;
    Ref<Node> m_buttonRight;
    Ref<Node> m_buttonJump;
    Ref<Node> m_buttonSwitch;
    Ref<Node> m_buttonZoom;
    Ref<InputController> m_inputController;

    Lesson m_step = Lesson::WalkRight;
    PlayerType m_playerType = PlayerType::Pig;  ///< The switch at the start makes it the cow.
    // Empty until the first prompt, which is why OnUpdate tests it, and not cleared afterwards.
    Ref<Node> m_pointedAt;
    Vec2 m_handOffset;  ///< In world units.
};

GROVE_COMPONENT(Tutorial);

}  // namespace grove
