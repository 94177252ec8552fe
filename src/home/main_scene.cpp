#include "home/main_scene.h"

#include "core/game_asset_manager.h"
#include "core/main_controller.h"

namespace grove {

GROVE_COMPONENT(MainScene);

void MainScene::Describe(Fields& fields) {
    fields.Require("m_mainPanel", m_mainPanel);
    fields.Handler("PlayOnclick", &MainScene::PlayOnclick);
    fields.Handler("ShopOnclick", &MainScene::ShopOnclick);
    fields.Handler("DailyRewardOnclick", &MainScene::DailyRewardOnclick);
    fields.Handler("LuckySpinOnclick", &MainScene::LuckySpinOnclick);
    fields.Handler("SelectAdventureOnclick", &MainScene::SelectAdventureOnclick);
    fields.Handler("RankOnclick", &MainScene::RankOnclick);
}

void MainScene::OnCreate() {
    if (!MainController::ConfigLoaded()) return;
    MainController::openPopupEvent.Add(this,
                                       [this](PopupType, bool, const std::any&) { m_mainPanel->SetActive(false); });
    MainController::showMainUIEvent.Add(this, [this] { m_mainPanel->SetActive(true); });
}

void MainScene::PlayOnclick() {
    GameAssetManager::api->m_modePlay = ModePlay::Normal;
    GameAssetManager::api->OpenSceneLevel();
}
void MainScene::ShopOnclick() {
    MainController::OpenPopup(PopupType::Store, true);
}
void MainScene::DailyRewardOnclick() {
    MainController::OpenPopup(PopupType::DailyReward, true);
}
void MainScene::LuckySpinOnclick() {
    MainController::OpenPopup(PopupType::LuckySpin, true);
}
void MainScene::SelectAdventureOnclick() {
    MainController::OpenPopup(PopupType::SelectAdventure, false);
}
void MainScene::RankOnclick() {
    MainController::OpenPopup(PopupType::LeaderBoard, true);
}

}  // namespace grove
