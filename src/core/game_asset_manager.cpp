#include "core/game_asset_manager.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace grove {

GROVE_COMPONENT(GameAssetManager);

std::string GameAssetManager::GetPrefix(PlayerType hero, int skin) {
    return IsHero(hero) ? fmt::format("{}_{}", NameOf(hero), skin) : std::to_string(skin);
}

void GameAssetManager::OnCreate() {
    if (!api) api = this;
    GetNode().KeepAcrossScenes();
}

void GameAssetManager::OpenSceneLevel() {
    StartRoutine(OpenScene("Level"));
}

void GameAssetManager::OpenSceneMain() {
    StartRoutine(OpenScene("Home"));
}

Routine GameAssetManager::OpenScene(std::string name) {
    Tweens::KillAll();
    co_await NextFrame();
    Scenes::Load(name);
}

std::string GameAssetManager::GetModeLevel() const {
    return m_modePlay == ModePlay::Adventure ? "adventure-" : "level-";
}

Prefab GameAssetManager::GetLevel(std::string_view levelName) const {
    return Library::Find(GetModeLevel().append(levelName));
}

}  // namespace grove
