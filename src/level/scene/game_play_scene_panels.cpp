/*
 * Connects the gameplay scene to its panels and to the skip button. DescribePanels binds the nodes
 * and the click handlers, CreatePanels subscribes to GameController's events, and the handlers
 * then show, fill or slide what was bound. CreatePanels reads the button's position, so the fields
 * have to be bound before it runs.
 */
#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "level/game_controller.h"
#include "level/panels/panel_rivive.h"
#include "level/panels/panel_story.h"
#include "level/panels/skip_offer.h"
#include "level/scene/game_play_scene.h"

namespace grove {
namespace {

constexpr float SKIP_BUTTON_SLIDE = 500;

}  // namespace

void GamePlayScene::DescribePanels(Fields& fields) {
    fields.Require("m_panelPause", m_panelPause);
    fields.Require("m_panelRivive", m_panelRivive);
    fields.Require("m_panelStory", m_panelStory);
    fields.Require("m_panelLuckyReward", m_panelLuckyReward);
    fields.Require("m_buttonSkipLevel", m_buttonSkipLevel);
    fields.Handler("ShowPanelPauseOnclick", &GamePlayScene::ShowPanelPauseOnclick);
    fields.Handler("RestartOnclick", &GamePlayScene::RestartOnclick);
    fields.Handler("SkipLevelOnclick", &GamePlayScene::SkipLevelOnclick);
}

void GamePlayScene::CreatePanels() {
    // Kept as the resting place, so that every slide is measured from it and repeated events do
    // not add up.
    m_startXButtonSkipLevel = m_buttonSkipLevel->LocalPosition().x;
    GameController::showSkipLevelEvent.Add(this, &GamePlayScene::OnShowSkipLevel);
    GameController::showStoryEvent.Add(this, &GamePlayScene::OnShowStory);
    GameController::onShowLuckyRewardEvent.Add(this, &GamePlayScene::OnShowPanelLuckyReward);
}

void GamePlayScene::ShowPanelPauseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Paused, the iris would never finish closing.
    if (!m_closing) m_panelPause->SetActive(true);
}

void GamePlayScene::RestartOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    GameController::RestartGame();
}

void GamePlayScene::SkipLevelOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    OfferSkip(*this);
}

void GamePlayScene::OnShowSkipLevel(bool active) {
    // A slide still under way is dropped first, or two tweens would pull the button to different
    // places. With a resting x of 900, active sends it to 400 and inactive back to 900.
    Tweens::Kill(m_buttonSkipLevel);
    Tweens::LocalMoveX(*m_buttonSkipLevel, m_startXButtonSkipLevel - (active ? SKIP_BUTTON_SLIDE : 0), 1);
}

void GamePlayScene::OnShowStory(const std::vector<StoryInfo>& pages) {
    m_panelStory->Show(pages);
}

void GamePlayScene::OnShowPanelLuckyReward(bool active) {
    m_panelLuckyReward->SetActive(active);
}

}  // namespace grove
