/*
 * Takes a level from its opening iris to its closing one. Once a hero is found, the iris opens on
 * it while the modes are set up, and BeginPlay starts the music, the banner and the run when it is
 * open. During play the scene answers events for revives, hearts and quitting. SceneOut hides the
 * panels and closes the iris, and only then is the next scene chosen by the reason for leaving.
 */
#include "level/scene/game_play_scene.h"

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "core/ui/iris.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/map_config.h"
#include "level/panels/panel_rivive.h"
#include "level/panels/panel_story.h"
#include "level/pig_run_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"

namespace grove {
namespace {

/// From a hero's feet to where the iris opens.
constexpr Vec2 IRIS_OFFSET{0, 1};

// Runs once the iris has closed. The scene change is handed to the interstitial as a callback
// without an owner, so it is not tied to a node of the scene being left.
void Leave(QuitGameReason reason) {
    const Callback<> goHome{NO_OWNER, [] { GameAssetManager::api->OpenSceneMain(); }};
    const Callback<> reload{NO_OWNER, [] { Scenes::Load(Scenes::Current()); }};
    AdsManager& ads = *AdsManager::Instance;
    switch (reason) {
        case QuitGameReason::Back:
            return ads.ShowInterstitial("back_home", goHome);
        case QuitGameReason::Fail:
        case QuitGameReason::Win:
            // With this flag set, a win or a fail goes home without an interstitial.
            if (RemoteConfig::showIntersNextLevel) return goHome();
            return ads.ShowInterstitial(reason == QuitGameReason::Win ? "win_level" : "fail_level", goHome);
        case QuitGameReason::Restart:
            return ads.ShowInterstitial("restart_level", reload);
        case QuitGameReason::Skip:
            return reload();
    }
}

}  // namespace

GROVE_COMPONENT(GamePlayScene);

void GamePlayScene::Describe(Fields& fields) {
    fields.Require("m_maskObject", m_maskObject);
    fields.Require("m_popupNoInternet", m_popupNoInternet);
    DescribeHud(fields);
    DescribeCoins(fields);
    DescribePanels(fields);
    DescribeModes(fields);
}

void GamePlayScene::OnCreate() {
    // Without the configuration the loading scene is on its way, and there are no levels to build yet.
    if (!MainController::ConfigLoaded()) return SetEnabled(false);
    // The listeners are in place before OnStart calls GameController::Init.
    GameController::levelLoadedEvent.Add(this, &GamePlayScene::OnReady);
    GameController::reviveEvent.Add(this, &GamePlayScene::OnShowRevive);
    GameController::buffHeartEvent.Add(this, &GamePlayScene::OnBuffHeart);
    GameController::quitEvent.Add(this, &GamePlayScene::OnShowHome);
    CreateHud();
    CreateCoins();
    CreatePanels();
    CreateModes();
}

void GamePlayScene::OnStart() {
    GameController::Init();
}

void GamePlayScene::OnAppQuit() {
    GameController::QuitApplication();
}

void GamePlayScene::OnUpdate() {
    // m_player is set only while the iris opens, and keeps it centred on a hero that may still be
    // moving.
    if (m_player && !m_ready) m_maskObject->CentreOn(m_player->Position() + IRIS_OFFSET);
    if (RemoteConfig::showNoInternet) CheckConnection();
    StartRunByKey();
}

// Runs each frame while the setting is on, and so decides the time scale. A pause must set
// MainModel::paused to keep time halted while the device is online.
void GamePlayScene::CheckConnection() {
    const bool online = platform::Get().device->IsOnline();
    m_popupNoInternet->SetActive(!online);
    if (!online) {
        Time::SetScale(0);
    } else if (!MainModel::paused) {
        Time::SetScale(1);
    }
}

void GamePlayScene::ShowMask() {
    const MapConfig* config = Scenes::Find<MapConfig>();
    Player* hero = config ? Player::Find(config->ActivePlayer()) : nullptr;
    // Without a map configuration or its hero there is nothing to open the iris on, so the level
    // is left.
    if (!hero) return GameController::QuitLevel();
    m_player = hero->GetNode();
    LoadModePlay(*hero);
    SceneIn();
}

void GamePlayScene::SceneIn() {
    // Centred before it opens, so that the first frame does not show the iris in an old place.
    m_maskObject->CentreOn(m_player->Position() + IRIS_OFFSET);
    m_maskObject->Open({this, &GamePlayScene::BeginPlay});
    InitUI();
}

void GamePlayScene::InitUI() {
    // The modes are set up while the iris is still opening, ahead of GameController::Ready in
    // BeginPlay.
    if (MainModel::IsAdventure()) PigRunController::BeginModeAdventure();
    if (MainModel::IsFlappyChick()) FlappyChickController::InitModeFlappyChick();
    UpdateIconCoin();
}

void GamePlayScene::BeginPlay() {
    // From here the mask is left alone, and m_ready keeps OnUpdate from moving it.
    m_player = nullptr;
    m_ready = true;
    PlayMusicGame();
    ShowBannerFullInGame();
    GameController::Ready();
}

void GamePlayScene::PlayMusicGame() {
    const char* music = MainModel::IsAdventure()     ? GameConstant::AUDIO_MUSIC_CHASE
                        : MainModel::IsFlappyChick() ? GameConstant::AUDIO_MUSIC_SMILE
                                                     : GameConstant::AUDIO_MUSIC_GAME;
    SoundManager::PlaySound(music, true, true);
}

void GamePlayScene::ShowBannerFullInGame() {
    if (!RemoteConfig::showAdBannerIngame) return Log::Debug("[DEBUG] - Don't Banner InGame!!!");
    Log::Debug("[DEBUG] - Show Banner InGame!!!");
    AdsManager::Instance->ShowBanner();
}

void GamePlayScene::OnShowRevive(int seconds) {
    // A revive offered while the iris closes would bring the panel back over a level that is being
    // left.
    if (m_closing) return;
    // The panel has to be active before SetTime, which starts a routine on it.
    m_panelRivive->GetNode().SetActive(true);
    m_panelRivive->SetTime(seconds);
    GameController::StopTimer();
}

void GamePlayScene::OnBuffHeart(Vec2 savePoint) {
    // A copy, so that a heart picked up meanwhile cannot cut short the flight that the heroes wait for.
    Node& heart = Instantiate(FlyingHeart().GetNode(), m_textHeart->Position(), m_layerEffect);
    Image& picture = *heart.Get<Image>();
    heart.SetActive(true);
    heart.SetLocalScale(0);
    picture.SetAlpha(0);
    // The heart grows and fades in together for 0.5 s, then flies for 0.8 s, so the revival comes
    // 1.3 s after the event.
    Tweens::Sequence(heart)
        .Append(Tweens::Scale(heart, 1, 0.5f))
        .Join(Tweens::Fade(picture, 1, 0.5f))
        .Append(Tweens::Move(heart, savePoint, 0.8f).SetEase(Ease::InCubic))
        .OnComplete({heart, [&heart] {
                         // The copy removes itself, then the heroes are revived, and after that
                         // both modes are told to go on, so that they resume with living heroes.
                         heart.Destroy();
                         GameController::DoRevival();
                         PigRunController::ResumeModeAdventure();
                         FlappyChickController::ResumeModeFlappyChick();
                     }});
}

void GamePlayScene::SceneOut(QuitGameReason reason) {
    // The exchange returns the old value: the first call gets false and goes on, while later ones
    // get true and stop here. The first reason to leave therefore wins.
    if (std::exchange(m_closing, true)) return;
    m_player = nullptr;
    // If the pause panel was open, hiding it sets the time scale back to 1 through its OnDisable.
    m_panelPause->SetActive(false);
    m_panelRivive->GetNode().SetActive(false);
    m_panelStory->GetNode().SetActive(false);
    // The reason is copied into the callback, as this call has returned by the time the iris is
    // shut.
    m_maskObject->Close({this, [reason] { Leave(reason); }});
}

}  // namespace grove
