/*
 * Looks up adventure levels by index, remembers the one chosen and leads from a result back to the
 * level select. Lookups go through RecordOf, in play as well as in the content check, so both
 * apply the same rule. The choice is kept in MainModel::mapLevelAdventure, which ChooseAdventure
 * writes and LeaveResultText reads.
 */
#include "popups/adventure/adventure_levels.h"

#include "core/game_asset_manager.h"
#include "core/level_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/assets/content_check.h"

#include <fmt/format.h>

namespace grove {
namespace {

constexpr const char* TEXT_NEXT = "Next";
constexpr const char* TEXT_BACK = "Back";

const AdventureConfig& RecordOf(const LoaderConfig& loader, int index) {
    const AdventureConfig* record = loader.GetAdventureData(std::to_string(index));
    // The popups divide by `star` to fill their bars, so a goal below 1 is refused along with a
    // missing record.
    if (!record || record->star < 1) throw ContentError(fmt::format("adventure {} has no star goal", index));
    return *record;
}

const ContentCheck CHECK("core/loader-config", [] {
    int count = 0;
    // Must run before the second Verify, whose loop is bounded by the count taken here.
    Library::Verify(Library::Get("core/level-lists"),
                    [&](const Node& node) { count = static_cast<int>(node.Get<LevelConfig>()->adventures.size()); });
    Library::Verify(Library::Get("core/loader-config"), [&](const Node& node) {
        for (int index = 0; index < count; ++index) RecordOf(*node.Get<LoaderConfig>(), index);
    });
});

}  // namespace

int AdventureCount() {
    return static_cast<int>(LevelConfig::instance->adventures.size());
}

const AdventureConfig& AdventureAt(int index) {
    return RecordOf(LoaderConfig::Instance(), index);
}

void ChooseAdventure(int index) {
    MainModel::mapLevelAdventure = index;
    GameAssetManager::api->SetModePlay(ModePlay::Adventure);
}

const char* LeaveResultText() {
    // A win has already moved the index on: of 20 levels, 19 still gives "Next" and 20 gives
    // "Back".
    return MainModel::mapLevelAdventure < AdventureCount() ? TEXT_NEXT : TEXT_BACK;
}

void LeaveResult(PopupType result) {
    MainController::ClosePopup(result, false);
    MainController::OpenPopup(PopupType::SelectAdventure, false);
}

}  // namespace grove
