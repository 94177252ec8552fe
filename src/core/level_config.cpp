#include "core/level_config.h"

#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "engine/assets/content_check.h"
#include "engine/base/strings.h"
#include "engine/scene/library.h"

#include <fmt/format.h>

#include <algorithm>

namespace grove {
namespace {

bool HasWord(std::string_view name, std::string_view word) {
    return ToLower(name).find(word) != std::string::npos;
}

/// A map with "test" in its name needs no place on a list: it is a fixture, or a layout for the remote values to try.
void CheckMapsAgainst(const std::vector<std::string>& list, const std::string& prefix) {
    for (const std::string& name : list) {
        if (!Library::Find(prefix + name)) throw ContentError(fmt::format("there is no map {}{}", prefix, name));
    }
    for (const Prefab map : Library::All()) {
        if (!map.File().starts_with("levels/" + prefix) || HasWord(map.Name(), "test")) continue;
        if (std::ranges::count(list, map.Name().substr(prefix.size())) == 0) {
            throw ContentError(map.File() + " is not listed");
        }
    }
}

const ContentCheck CHECK("core/level-lists", [] {
    Library::Verify(Library::Get("core/level-lists"), [](const Node& node) {
        const LevelConfig& lists = *node.Get<LevelConfig>();
        CheckMapsAgainst(lists.levels, "level-");
        CheckMapsAgainst(lists.adventures, "adventure-");
        // GetRealLevelIndex wraps an adventure's index by the length of the normal list too.
        if (lists.adventures.size() > lists.levels.size()) throw ContentError("there are more adventures than levels");
    });
});

}  // namespace

GROVE_COMPONENT(LevelConfig);

bool LevelConfig::IsBossLevel(std::string_view name) {
    return HasWord(name, "boss");
}

bool LevelConfig::IsBonusLevel(std::string_view name) {
    return HasWord(name, "bonus");
}

bool LevelConfig::IsSkinLevel(std::string_view name) {
    return HasWord(name, "skin");
}

bool LevelConfig::IsRunLevel(std::string_view name) {
    return HasWord(name, "run");
}

bool LevelConfig::IsFlyLevel(std::string_view name) {
    return HasWord(name, "fly");
}

void LevelConfig::Describe(Fields& fields) {
    fields.Add("levelStart", levelStart);
    fields.Add("loadFromCache", loadFromCache);
    fields.Require("levels", levels);
    fields.Add("adventures", adventures);
}

void LevelConfig::OnBuild() {
    RefuseIf(levels.empty(), "there must be at least one level");
    RefuseIf(levelStart < 0, "levelStart is negative");
}

void LevelConfig::OnCreate() {
    if (!instance) instance = this;
    GetNode().KeepAcrossScenes();
}

std::string LevelConfig::GetLevelName(int levelIndex) const {
    const auto& names = GameAssetManager::api->m_modePlay == ModePlay::Adventure ? adventures : levels;
    return levelIndex >= 0 && levelIndex < std::ssize(names) ? names[levelIndex] : std::to_string(levelIndex);
}

int LevelConfig::GetRealLevelIndex(int level) const {
    const int count = LevelCount();
    if (count <= 1) return 0;
    if (level < 2 * count) return std::max(level, 0) % count;
    return 1 + (level - count - 1) % (count - 1);
}

// Both walk by map level, not by index: from the third lap on the first level is left out, so the level before
// index 1 is the last of the list.
int LevelConfig::GetLastBossLevel() const {
    const int level = MainModel::mapLevel;
    int back = 1;
    while (back < LevelCount() && level - back >= 0 && !IsBossLevel(levels[GetRealLevelIndex(level - back)])) ++back;
    return std::max(0, level - back + 1);
}

int LevelConfig::GetNextBossLevel() const {
    const int level = MainModel::mapLevel;
    int ahead = 0;
    while (ahead < LevelCount() && !IsBossLevel(levels[GetRealLevelIndex(level + ahead)])) ++ahead;
    return level + ahead;
}

std::string LevelConfig::GetNextBossName() const {
    return levels.empty() ? "" : levels[GetRealLevelIndex(GetNextBossLevel())];
}

void LevelConfig::UpdateSortDefault(std::vector<std::string> data) {
    if (!data.empty()) levels = std::move(data);
}

}  // namespace grove
