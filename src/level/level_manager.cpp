#include "core/game_asset_manager.h"
#include "core/level_config.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "level/game_controller.h"
#include "services/tracking_manager.h"

namespace grove {

/// Builds the layout of the level that is due, as its own child, and moves the progress on at the finish. The win
/// saves it, with what the level pays.
class LevelManager final : public Component {
    void OnCreate() override {
        GameController::loadMapEvent.Add(this, &LevelManager::OnLoad);
        GameController::finishEvent.Add(this, &LevelManager::OnFinish);
    }

    void OnLoad() { StartLevel(); }

    void StartLevel() {
        const LevelConfig& config = *LevelConfig::instance;
        int& progress = GameController::LevelIndex();
        if (!config.loadFromCache) progress = config.levelStart;
        m_levelStart = progress;
        MainModel::levelResult->realMapLevel = config.GetRealLevelIndex(m_levelStart);

        const Prefab layout = FindLayout(config.GetLevelName(MainModel::levelResult->realMapLevel));
        if (!layout) return GameController::QuitLevel();
        Instantiate(layout, &GetNode());
        GameController::LevelReady();
        if (GameController::EnteredAsAdventure()) {
            TrackingManager::StartLevelAdventure(m_levelStart);
        } else {
            TrackingManager::StartLevel(m_levelStart);
        }
    }

    /// A layout on trial stands in for the level's own, if it exists.
    static Prefab FindLayout(const std::string& name) {
        const auto trial = RemoteConfig::testLevels.find(name);
        if (trial != RemoteConfig::testLevels.end()) {
            if (const Prefab layout = GameAssetManager::api->GetLevel(trial->second)) return layout;
        }
        return GameAssetManager::api->GetLevel(name);
    }

    // The progress moves on in memory; it reaches the disk with the win, or with the loss that comes after it.
    void OnFinish(Vec2) { GameController::PassLevel(m_levelStart, false); }

    int m_levelStart = 0;  ///< The player's progress, not yet wrapped into the level list.
};

GROVE_COMPONENT(LevelManager);

}  // namespace grove
