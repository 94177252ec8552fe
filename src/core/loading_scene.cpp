/*
 * Runs the loading screen from the first frame to the opening of the first scene. OnStart reads
 * the store catalogue, starts the progress bar and launches IComplete. That routine starts the
 * online services and then waits until IsReady holds. The bar runs on time alone and does not
 * measure the work done.
 */
#include "core/loading_scene.h"

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/launch.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "core/system_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/slider.h"
#include "platform/platform.h"

namespace grove {
namespace {

// By then the bar has spent 3 seconds reaching 0.85 and 3 of the next 15 covering the last 0.15,
// so it stands near 0.88.
constexpr double MIN_SECONDS_ON_SCREEN = 6;

void SetUpDisplay() {
    platform::Device& device = *platform::Get().device;
    device.SetScreenSleep(false);
    device.targetFrameRate = device.RefreshRate();
    device.verticalSync = false;
}

}  // namespace

GROVE_COMPONENT(LoadingScene);

void LoadingScene::Describe(Fields& fields) {
    fields.Require("m_process", m_process);
    fields.Require("m_storeConfig", m_storeConfig);
}

void LoadingScene::Verify() {
    try {
        // The result is dropped, because only whether parsing throws matters here.
        StoreConfig::Parse(ReadCatalogue());
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", m_storeConfig, error.what()));
    }
}

std::string LoadingScene::ReadCatalogue() const {
    std::optional<std::string> text = Assets::Read(m_storeConfig);
    if (!text) throw ContentError("the file is missing");
    return *std::move(text);
}

void LoadingScene::OnStart() {
    SetUpDisplay();
    // After a failure nothing else starts, so the scene stays put while FatalError reports the
    // reason.
    if (!TryEssential(m_storeConfig, [this] { MainController::LoadConfig(ReadCatalogue()); })) return;
    GameAssetManager::completeEvent.Add(this, &LoadingScene::OnLoadResourceComplete);

    m_process->SetValue(0);
    m_startTime = Time::Now();
    DoProgress(0.85f, 3, {this, [this] { DoProgress(1, 15); }});
    StartRoutine(IComplete());
    SoundManager::PlaySound(GameConstant::AUDIO_INTRO);
}

void LoadingScene::DoProgress(float value, float seconds, Callback<> onComplete) {
    // The slow run toward 1 may still be going when IComplete asks for the quick finish, and two
    // tweens would fight over the bar. The new one starts from the value shown, so the bar does
    // not jump back.
    m_tweener.Kill();
    const auto show = [bar = m_process](float progress) { bar->SetValue(progress); };
    m_tweener = Tweens::Value(m_process, m_process->Value(), value, seconds, show)
                    .SetEase(Ease::Linear)
                    .OnComplete(std::move(onComplete));
}

Routine LoadingScene::IComplete() {
    // Each service starts in a frame of its own, so the screen can be drawn between them.
    co_await EndOfFrame();
    SystemController::InitAppOpen();
    co_await EndOfFrame();
    SystemController::InitCloudServices();
    co_await EndOfFrame();
    SystemController::InitSocialSdk();
    while (!IsReady()) co_await EndOfFrame();

    Log::Debug("============== Loading complete");
    DoProgress(1, 0.1f, {this, &LoadingScene::OpenFirstScene});
}

bool LoadingScene::IsReady() const {
    return m_resourceComplete && SystemVariable::cloudServicesReady &&
           Time::Now() - m_startTime >= MIN_SECONDS_ON_SCREEN;
}

void LoadingScene::OpenFirstScene() {
    // A player still on map level 0 goes straight into play and does not see the main scene first.
    if (RemoteConfig::forcePlayBegin || MainModel::mapLevel == 0) {
        GameAssetManager::api->OpenSceneLevel();
    } else {
        GameAssetManager::api->OpenSceneMain();
    }
}

}  // namespace grove
