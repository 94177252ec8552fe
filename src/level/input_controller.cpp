/*
 * Turns held pads, keys and button presses into events for the hero in m_playerType. Listen ties
 * it to the level's hub, which stops, resumes, hides or locks it; m_stop starts out true, so
 * StepHero waits for a resume or ready event. At each physics step StepHero picks the events by
 * game mode, then ChooseByKey looks for a swap. A swap, like the delayed start, goes through
 * SwitchPlayer for sound and colours and through switchAction for the listeners.
 */
#include "level/input_controller.h"

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "level/game_controller.h"
#include "level/map_config.h"

namespace grove {
namespace {

struct HeroSignals {
    const char* sound;
    Color tint;
};

constexpr HeroSignals COW{GameConstant::AUDIO_SWITCH_COW, Color::Hex(0xFFFFFF)};
constexpr HeroSignals PIG{GameConstant::AUDIO_SWITCH_PIG, Color::Hex(0xFF0000)};
constexpr HeroSignals CHICK{GameConstant::AUDIO_SWITCH_CHICK, Color::Hex(0xFFEB04)};

constexpr Vec2 ABOVE_BANNER{0, 172};
constexpr float ZOOM_SECONDS = 1;
/// The level after the tutorial, which has no step for the zoom.
constexpr int ZOOM_GUIDE_LEVEL = 1;

// Tweens still running from an earlier swap are killed on both targets first, or quick swaps would
// leave two of them pulling the same halo or button towards different ends.
void ShowChosen(Image& halo, bool chosen) {
    Node& button = halo.GetNode();
    Tweens::Kill(&halo);
    Tweens::Kill(&button);
    Tweens::Fade(halo, chosen ? 0.8f : 0.3f, 0.1f);
    Tweens::Scale(button, chosen ? 1.08f : 0.92f, 0.2f).SetEase(Ease::OutBack);
    button.FindChild("marker")->SetActive(chosen);
}

}  // namespace

GROVE_COMPONENT(InputController);

void InputController::Describe(Fields& fields) {
    HeldButtons::Describe(fields);
    fields.Require("m_buttonLeft", m_buttonLeft);
    fields.Require("m_buttonRight", m_buttonRight);
    fields.Require("m_buttonJump", m_buttonJump);
    fields.Require("m_buttonZoom", m_buttonZoom);
    fields.Require("m_textGuide", m_textGuide);
    fields.Require("m_zoomGuide", m_zoomGuide);
    fields.Require("m_baseCharacter", m_baseCharacter);
    fields.Require("m_newCharacter", m_newCharacter);
    fields.Require("m_objectTabJump", m_objectTabJump);
    fields.Add("m_readyStart", m_readyStart);
    fields.Handler("CowOnclick", &InputController::CowOnclick);
    fields.Handler("PigOnclick", &InputController::PigOnclick);
    fields.Handler("ChickOnclick", &InputController::ChickOnclick);
    fields.Handler("SwitchOnclick", &InputController::SwitchOnclick);
    fields.Handler("OnZoomPointerDown", &InputController::OnZoomPointerDown);
    fields.Handler("OnZoomPointerUp", &InputController::OnZoomPointerUp);
}

void InputController::OnCreate() {
    if (!instance) instance = this;
    Listen();
    ActiveInputButton(true);
    // The same flag decides in ActiveInputButton which layout is shown. The halos are looked up
    // once, here, so they belong to the visible layout as long as the flag keeps its value.
    const Node& layout = RemoteConfig::showNewInput ? *m_newCharacter : *m_baseCharacter;
    m_iconCow = layout.FindChild("button-cow")->Get<Image>();
    m_iconPig = layout.FindChild("button-pig")->Get<Image>();
    m_iconChick = layout.FindChild("button-chick")->Get<Image>();
}

void InputController::Listen() {
    using Hub = GameController;
    Hub::stopPlayerEvent.Add(this, &InputController::Stop);
    Hub::resumePlayerEvent.Add(this, &InputController::Resume);
    Hub::readyEvent.Add(this, &InputController::Resume);
    // The handle is kept so that StandAside can tell whether the first announcement is still to
    // come.
    Hub::levelLoadedEvent.Add(this, [this] { m_announcing = StartRoutine(DelayStart()); });
    Hub::lockSwapPlayerEvent.Add(this, [this](bool locked) { m_lockSwap = locked; });
    Hub::startAutoMoveEvent.Add(this, [this](bool start) { m_autoRun = start; });
    Hub::onResetInputEvent.Add(this, [this] { ReleasePads(); });
    Hub::showStoryEvent.Add(this, [this](const std::vector<StoryInfo>& story) {
        // No panel opens for an empty story, so nothing would bring the controls back.
        if (!story.empty()) StandAside(m_underStory, true);
    });
    Hub::finishStoryEvent.Add(this, [this] { StandAside(m_underStory, false); });
    // The panel keeps fingers off the pads, but not off the keys.
    Hub::onShowLuckyRewardEvent.Add(this, [this](bool shown) { StandAside(m_underLuckyReward, shown); });
    // Once stopped, StepHero raises nothing more, so the release has to be sent here or the hero
    // would keep the last direction he was given.
    Hub::finishEvent.Add(this, [this](Vec2) {
        Stop(true);
        releaseMove.Raise(m_playerType);
    });
    // True takes a hero away. Hiding the button also shuts out its key, because ChooseByKey checks
    // the same node.
    Hub::disableSwapPlayerEvent.Add(this, [this](bool cow, bool pig, bool chick) {
        m_iconCow->GetNode().SetActive(!cow);
        m_iconPig->GetNode().SetActive(!pig);
        m_iconChick->GetNode().SetActive(!chick);
    });
}

// The reason is a reference to one of the two flags, which are then read together. If a story ends
// while the lucky reward is still shown, m_underStory turns false but the controls stay hidden
// until the other flag clears too.
void InputController::StandAside(bool& reason, bool holds) {
    reason = holds;
    if (holds) releaseMove.Raise(m_playerType);
    // Hidden, it would never announce the first hero, and the camera would have nobody to follow.
    if (holds && m_announcing) AnnounceHero();
    GetNode().SetActive(!m_underStory && !m_underLuckyReward);
}

void InputController::OnStart() {
    if (RemoteConfig::useBannerAdaptive) Get<Widget>()->SetOffset(ABOVE_BANNER);
}

void InputController::OnPhysicsStep() {
    if (!m_stop) StepHero();
    ChooseByKey();
    PadsSeen();
}

// Adventure and fake mode raise a jump while the button is held and no event for letting it go.
// Adventure also sends a release at each step until the automatic run starts, while fake mode does
// not wait for that run. The flappy mode raises exactly one event a step: a flap when the button
// is held during the run, otherwise a drop.
void InputController::StepHero() {
    if (MainModel::IsAdventure() || MainModel::fakeMode) {
        if (!m_autoRun && !MainModel::fakeMode) {
            releaseMove.Raise(m_playerType);
        } else if (JumpHeld()) {
            jumpAction.Raise(true, m_playerType);
        }
    } else if (MainModel::IsFlappyChick()) {
        (JumpHeld() && m_autoRun ? flapAction : dropAction).Raise(m_playerType);
    } else {
        StepNormal();
    }
}

// With both directions held, left and then right are raised and no release follows. The jump state
// is sent at every step, held or not, so listeners also learn when the button is let go.
void InputController::StepNormal() {
    if (LeftHeld()) MoveLeft();
    if (RightHeld()) MoveRight();
    jumpAction.Raise(JumpHeld(), m_playerType);
    if (!LeftHeld() && !RightHeld()) releaseMove.Raise(m_playerType);
    // Ends the zoom once no finger is on the screen, even if the pointer-up event did not reach
    // the button.
    if (m_zoomEnter && Input::TouchCount() == 0) OnZoomPointerUp();
}

/// Like the buttons that they stand for, the keys also work while the heroes cannot move.
void InputController::ChooseByKey() {
    for (const auto& [key, icon, hero] :
         {std::tuple{Key::Q, m_iconCow, PlayerType::Cow}, std::tuple{Key::W, m_iconPig, PlayerType::Pig},
          std::tuple{Key::E, m_iconChick, PlayerType::Chick}}) {
        // A key reaches no hero whose button the level has taken away.
        if (Input::PressedInStep(key) && icon->GetNode().IsActive()) Choose(hero);
    }
}

// The lock is tested before the hero, so pressing the button of the hero already in control also
// shows the notice. m_playerType changes before the event, so a listener that asks for the current
// hero gets the new one.
void InputController::Choose(PlayerType hero) {
    if (m_lockSwap) return MainController::ShowNotice("Can't Swap Character");
    if (hero == m_playerType) return;
    m_playerType = hero;
    switchAction.Raise(hero);
    SwitchPlayer();
}

// Changes nobody: it repeats the sound, the colours and the event for the hero already in control.
void InputController::SwitchOnclick() {
    if (!m_stop) AnnounceHero();
}

void InputController::SwitchPlayer(PlayerType hero) {
    m_playerType = hero;
    if (m_readyStart) m_announcing = StartRoutine(DelayStart());
}

// Reads m_playerType, so that must be set beforehand. It raises no event; callers that want the
// heroes to react raise switchAction themselves.
void InputController::SwitchPlayer() {
    const HeroSignals& signals = ForHero(m_playerType, COW, PIG, CHICK);
    SoundManager::PlaySound(signals.sound);
    for (const PlayerType hero : HEROES) {
        ShowChosen(*ForHero(hero, m_iconCow, m_iconPig, m_iconChick), hero == m_playerType);
    }
    for (Image* disc : {m_buttonLeft, m_buttonRight, m_buttonJump, m_buttonZoom}) {
        disc->SetColor(signals.tint.WithAlpha(TINT_ALPHA));
    }
}

void InputController::AnnounceHero() {
    SwitchPlayer();
    switchAction.Raise(m_playerType);
}

Routine InputController::DelayStart() {
    // By then the level's settings have named the hero who starts.
    co_await Frames(2);
    AnnounceHero();
}

void InputController::ActiveInputButton(bool active) {
    // The discs are children of their buttons, so the parent is switched to take the whole button
    // along. The zoom button is left as it is.
    for (const Image* disc : {m_buttonLeft, m_buttonRight, m_buttonJump}) disc->GetNode().Parent()->SetActive(active);
    m_newCharacter->SetActive(active && RemoteConfig::showNewInput);
    m_baseCharacter->SetActive(active && !RemoteConfig::showNewInput);
    // The hint is for one level and for players who have not zoomed yet. OnZoomPointerDown sets
    // pressedZoom, which keeps the hint away from then on.
    m_zoomGuide->SetActive(active && !MainModel::pressedZoom && MainModel::mapLevel == ZOOM_GUIDE_LEVEL);
    ShowTapJump(!active);
}

void InputController::ShowTapJump(bool active) {
    m_objectTabJump->SetActive(active);
}

void InputController::OnZoomPointerDown() {
    // A second finger would zoom out twice, and the camera come back only once.
    if (std::exchange(m_zoomEnter, true)) return;
    GameController::ZoomCamera(MapConfig::maxCameraRatio, ZOOM_SECONDS);
    m_textGuide->SetActive(false);
    m_zoomGuide->SetActive(false);
    MainModel::pressedZoom = true;
}

// Both the button and StepNormal may call this for one zoom. The exchange lets the first call
// through and turns the second into nothing.
void InputController::OnZoomPointerUp() {
    if (std::exchange(m_zoomEnter, false)) GameController::ZoomCamera(-1, ZOOM_SECONDS);
}

}  // namespace grove
