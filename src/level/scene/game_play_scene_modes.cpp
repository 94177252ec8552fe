/*
 * Runs the overlays of the pig's chase and the chick's flight. Each mode first measures its course
 * for the progress bar and shows a veil; the first tap or key lifts the veil and starts the run,
 * and a resumed run waits for a countdown. m_running tells whether a run has begun and is not yet
 * won, and m_countDown holds the one routine that may be counting, so that pausing or finishing
 * can stop it. Both modes keep their measurements in the same distance fields with different
 * meanings, so a level can set up only one of them.
 */
#include <fmt/format.h>

#include "core/sound_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/modes/auto_move_player.h"
#include "level/modes/flappy_chick_player.h"
#include "level/modes/rider_lock.h"
#include "level/pig_run_controller.h"
#include "level/scene/game_play_scene.h"
#include "objects/gate/object_home.h"
#include "objects/wolf/object_wolf.h"

namespace grove {
namespace {

constexpr float PAUSED_MUSIC = 0.2f;
constexpr int COUNTDOWN_SECONDS = 3;
constexpr float VEIL_ALPHA = 0.3f;
constexpr float PULSE_SCALE = 0.85f;
constexpr float PULSE_SECONDS = 0.8f;

void SetMusicVolume(float volume) {
    // With music switched off every request becomes 0, so resuming cannot bring it back against
    // the player's setting.
    SoundManager::VolumeMusic(SoundManager::IsMusicOn() ? volume : 0);
}

void PlaceOnBar(Widget& avatar, float x) {
    // Only x follows the progress; the avatar keeps its own height.
    avatar.SetOffset({x, avatar.Offset().y});
}

}  // namespace

void GamePlayScene::DescribeModes(Fields& fields) {
    fields.Require("m_objectPoint", m_objectPoint);
    fields.Require("m_pointKeyInAdventure", m_pointKeyInAdventure);
    fields.Require("m_objectProgressAdventure", m_objectProgressAdventure);
    fields.Require("m_avatarChickPigWolfAdventure", m_avatarChickPigWolfAdventure);
    fields.Require("m_objectProgressFlappyChick", m_objectProgressFlappyChick);
    fields.Require("m_avatarChickFlappyChick", m_avatarChickFlappyChick);
    fields.Require("m_objectTabToJump", m_objectTabToJump);
    fields.Require("m_objectCountDown", m_objectCountDown);
    fields.Require("m_objectTutJump", m_objectTutJump);
    fields.Handler("TabToJumpModeRunOnclick", &GamePlayScene::TabToJumpModeRunOnclick);
    fields.Handler("TapStartFlappyChickOnclick", &GamePlayScene::TapStartFlappyChickOnclick);
}

void GamePlayScene::CreateModes() {
    GameController::updateUIProgressEvent.Add(this, &GamePlayScene::OnUpdateUIProgress);
    GameController::progressModeAdventureEvent.Add(this, &GamePlayScene::OnUpdateProgressModeAdventure);
    GameController::finishModeAdventureEvent.Add(this, [this](bool complete) {
        StopCountDown();
        // An end without completion stops the countdown but leaves the run marked as begun;
        // IsRunUnderWay then goes by whether the hero is dead.
        if (complete) m_running = false;
    });
    GameController::finishEvent.Add(this, [this](Vec2) { m_running = false; });
    GameController::reviveModeEvent.Add(this, [this] { m_running = true; });
    PigRunController::initModeAdventureEvent.Add(this, &GamePlayScene::OnModeAdventure);
    PigRunController::pauseModeAdventureEvent.Add(this, &GamePlayScene::OnPauseModeAdventure);
    PigRunController::resumeModeAdventureEvent.Add(this, &GamePlayScene::OnResumeModeAdventure);
    FlappyChickController::initUIModeEvent.Add(this, &GamePlayScene::OnInitUIModeFlappyChick);
    FlappyChickController::resumeModeEvent.Add(this, &GamePlayScene::OnResumeModeFlappyChick);
    FlappyChickController::stopModeEvent.Add(this, &GamePlayScene::StopCountDown);
    FlappyChickController::finishModeEvent.Add(this, [this](bool) { StopCountDown(); });
    FlappyChickController::updateCompleteHomeEvent.Add(this, &GamePlayScene::StopCountDown);
    FlappyChickController::onSlowMotion.Add(this, &GamePlayScene::OnShowTapSlowMotion);
}

void GamePlayScene::LoadModePlay(Player& hero) {
    // The other heroes get no such component, even in a flight.
    if (MainModel::IsFlappyChick() && hero.playerType == PlayerType::Chick) hero.GetNode().Add<FlappyChickPlayer>();
}

void GamePlayScene::OnUpdateUIProgress() {
    for (const char* name : {"progress-normal", "Image-star", "text_process"}) {
        m_objectPoint->FindChild(name)->SetActive(!MainModel::IsAdventure() && !MainModel::IsFlappyChick());
    }
    m_objectProgressAdventure->GetNode().SetActive(MainModel::IsAdventure());
    m_objectProgressFlappyChick->SetActive(MainModel::IsFlappyChick());
    m_pointStarInAdventure->GetNode().SetActive(false);
    m_starInAdventure->SetActive(GameController::EnteredAsAdventure());
    // Two different questions are asked here: IsAdventure and IsFlappyChick choose the bar, while
    // EnteredAsAdventure chooses the layout of stars, keys and coins. Either adventure test hides
    // the heart count.
    if (MainModel::IsAdventure() || GameController::EnteredAsAdventure()) m_textHeart->GetNode().SetActive(false);
    if (!GameController::EnteredAsAdventure()) return;

    // Only the row's place matters now, as it is hidden again at once; OnUpdateTreasureKey shows
    // it there when a key is found.
    m_objectTreasureKeys->SetPosition(m_pointKeyInAdventure->Position());
    m_objectTreasureKeys->SetActive(false);
    m_boardCoins->SetActive(false);
}

void GamePlayScene::OnUpdateProgressModeAdventure(float progress) {
    if (MainModel::IsAdventure()) {
        // Here progress is the distance still to run. Take a bar of 400, a course of 100 and an
        // avatar that starts at 40, which makes m_distancePig 10 and the range 4. At 100 the
        // avatar stands at 4 * (100 - 90) = 40, its first place; at 50 it stands at 240. From 20
        // down the inner maximum holds it at 360, short of the end.
        PlaceOnBar(*m_avatarChickPigWolfAdventure,
                   m_rangeDistanceTarget * (m_distanceTarget - std::max(progress - m_distancePig, m_distancePig)));
    }
    // The flight ignores the progress value and reads the chick's own position.
    if (MainModel::IsFlappyChick()) PlaceOnBar(*m_avatarChickFlappyChick, FlappyBarX(*m_targetChick));
    // The cow takes the x just given to the chick, so this has to come after it. m_avatarCow is
    // set only by IWaitBeginModeFlappyChick, which must have run.
    if (MainModel::fakeMode) PlaceOnBar(*m_avatarCow, m_avatarChickFlappyChick->Offset().x);
}

// The veil and the countdown

void GamePlayScene::ShowVeil(const char* trigger) {
    m_objectTabToJump->GetNode().FindChild(trigger)->SetActive(true);
    Node& text = *m_objectTabToJump->GetNode().FindChild("text-tab-to-jump");
    // Made clear and put at full scale before it is shown, so that the fade starts from nothing
    // and the pulse from 1.
    m_objectTabToJump->SetColor({0, 0, 0, 0});
    text.SetLocalScale(1);
    m_objectTabToJump->GetNode().SetActive(true);
    Tweens::Fade(*m_objectTabToJump, VEIL_ALPHA, 1);
    Tweens::Sequence(text)
        .Append(Tweens::Scale(text, PULSE_SCALE, PULSE_SECONDS).SetEase(Ease::Linear))
        .Append(Tweens::Scale(text, 1, PULSE_SECONDS).SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER);
}

bool GamePlayScene::LiftVeil() {
    // The controls are dead until the iris has opened, and a key also reaches under a panel.
    if (!m_objectTabToJump->GetNode().IsActive() || !m_ready || m_closing || Time::Scale() == 0) return false;
    // The active veil is also the mark that the run has not started. Once it is hidden, a second
    // tap or key press gets false, so a run is not started twice.
    m_objectTabToJump->GetNode().SetActive(false);
    m_running = true;
    return true;
}

void GamePlayScene::StartRunByKey() {
    if (!Input::Pressed(Key::Space) && !Input::Pressed(Key::Up)) return;
    // Both handlers go through LiftVeil, so pressing these keys again during the run does nothing.
    if (MainModel::IsAdventure()) TabToJumpModeRunOnclick();
    if (MainModel::IsFlappyChick()) TapStartFlappyChickOnclick();
}

/// The pause panel can also open and close before the first tap, during a death and after the finish.
bool GamePlayScene::IsRunUnderWay(PlayerType runner) const {
    // The hero is looked up only when the first two tests pass, and must then exist in the level.
    // Callers therefore check the mode first.
    return m_running && !m_closing && !Player::Find(runner)->dead;
}

Routine GamePlayScene::CountDown() {
    m_objectCountDown->SetActive(true);
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_CHASE_COUNTDOWN);
    const Ref<Label> label = m_objectCountDown->FindChild("text-countdown")->Get<Label>();
    // Shows "3s", "2s" and "1s" for a second each, so the awaiting routine goes on after three
    // seconds.
    for (int left = COUNTDOWN_SECONDS; left > 0; --left) {
        label->SetText(fmt::format("{}s", left));
        label->GetNode().SetLocalScale(0.5f);
        Tweens::Scale(label->GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
        co_await Seconds(1);
    }
    m_objectCountDown->SetActive(false);
}

void GamePlayScene::StopCountDown() {
    // A routine stopped in mid-count does not reach its own last line, so the board has to be
    // hidden here too.
    m_countDown.Stop();
    m_objectCountDown->SetActive(false);
}

// The chase

void GamePlayScene::OnModeAdventure() {
    StartRoutine(IStartModeAdventure());
}

Routine GamePlayScene::IStartModeAdventure() {
    m_wolf = Scenes::Find<ObjectWolf>();
    GameController::UpdateCameraTarget(m_wolf->GetNode());
    // PrepareChase turns the camera to the pig, so the wolf should call it only after the three
    // frames below; any earlier, and the last line would take the camera back.
    m_wolf->BeginWolf({this, &GamePlayScene::PrepareChase});
    // The controls announce the first hero two frames into a level, which turns the camera to it.
    co_await Frames(3);
    GameController::UpdateCameraTarget(m_wolf->GetNode());
}

void GamePlayScene::PrepareChase() {
    Player& pig = *Player::Find(PlayerType::Pig);
    const float width = m_objectProgressAdventure->Size().x;
    // The course is the distance from the pig to the cow. The next two lines depend on it, and it
    // must not be zero because the range divides by it.
    m_distanceTarget = Distance(pig.Position(), Player::Find(PlayerType::Cow)->Position());
    // Turns the avatar's place on the bar into course length: 40 on a bar of 400 and a course of
    // 100 gives 10. The range is then 400 / 100 = 4.
    m_distancePig = m_avatarChickPigWolfAdventure->Offset().x / width * m_distanceTarget;
    m_rangeDistanceTarget = width / m_distanceTarget;
    pig.GetNode().Add<AutoMovePlayer>();
    RiderLock::Show(pig, true);
    GameController::UpdateCameraTarget(pig.GetNode());
    ShowVeil("start-chase");
}

void GamePlayScene::TabToJumpModeRunOnclick() {
    if (LiftVeil()) GameController::StartAutoModeAdventure(true);
}

void GamePlayScene::OnPauseModeAdventure() {
    if (!MainModel::IsAdventure()) return;
    // A count left running would set the chase going again behind the pause.
    StopCountDown();
    if (IsRunUnderWay(PlayerType::Pig)) m_wolf->PauseWolf();
    SetMusicVolume(PAUSED_MUSIC);
}

void GamePlayScene::OnResumeModeAdventure() {
    if (!MainModel::IsAdventure()) return;
    // Without a run there is nothing to count down to, so only the music returns. Otherwise it
    // stays low until the countdown ends.
    if (!IsRunUnderWay(PlayerType::Pig)) return SetMusicVolume(1);
    StopCountDown();
    m_countDown = StartRoutine(ICountDownStartModeAdventure());
}

Routine GamePlayScene::ICountDownStartModeAdventure() {
    m_wolf->CountDownWolf();
    // Automatic running is off while the wolf takes its place and the seconds count, and comes
    // back just before the wolf resumes. m_countDown holds this whole routine, so StopCountDown
    // also ends the wait for the wolf.
    GameController::StartAutoModeAdventure(false);
    m_wolf->RunToReviveTarget();
    co_await Until([this] { return m_wolf->Ready(); });
    co_await CountDown();
    GameController::StartAutoModeAdventure(true);
    m_wolf->ResumeWolf();
    SetMusicVolume(1);
}

// The flight

void GamePlayScene::OnInitUIModeFlappyChick() {
    StartRoutine(IWaitBeginModeFlappyChick());
}

Routine GamePlayScene::IWaitBeginModeFlappyChick() {
    co_await NextFrame();
    m_targetChick = Player::Find(PlayerType::Chick);
    m_avatarCow = m_objectProgressFlappyChick->FindChild("avatar-cow")->Get<Widget>();
    const Widget& home = *m_objectProgressFlappyChick->FindChild("icon-home")->Get<Widget>();
    // In a flight this field holds the chick's starting x, so it must be read before the chick
    // moves. The cow's place below needs all three measurements.
    m_rangeDistanceTarget = m_targetChick->Position().x;
    m_distanceTarget = Scenes::Find<ObjectHome>()->Position().x - m_rangeDistanceTarget;
    m_maxAnchorProgress = home.Offset().x - m_avatarChickFlappyChick->Offset().x;
    PlaceOnBar(*m_avatarCow, FlappyBarX(*Player::Find(PlayerType::Cow)));
    ShowVeil("start-flight");
}

float GamePlayScene::FlappyBarX(const Player& hero) const {
    // With a start at 10, a home at 110 and a bar of 500, a hero at x 60 gets 500 * 50 / 100 =
    // 250. The start gives 0; the result is not clamped, so a hero behind the start gets a
    // negative place.
    return m_maxAnchorProgress * (hero.Position().x - m_rangeDistanceTarget) / m_distanceTarget;
}

void GamePlayScene::TapStartFlappyChickOnclick() {
    if (LiftVeil()) FlappyChickController::StartModeFlappyChick();
}

void GamePlayScene::OnResumeModeFlappyChick() {
    if (!MainModel::IsFlappyChick() || !IsRunUnderWay(PlayerType::Chick)) return;
    // Stopping the old count first keeps two resumes from starting the flight twice.
    StopCountDown();
    m_countDown = StartRoutine(IResumeModeFlappyChick());
}

Routine GamePlayScene::IResumeModeFlappyChick() {
    co_await CountDown();
    // Resuming uses the same call as the first tap, but without LiftVeil, since the veil is long
    // gone.
    FlappyChickController::StartModeFlappyChick();
}

void GamePlayScene::OnShowTapSlowMotion(bool show) {
    m_objectTutJump->SetActive(show);
}

}  // namespace grove
