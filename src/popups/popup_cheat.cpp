/*
 * Sets the saved progress from a number typed into a text field, for the normal or the adventure
 * levels, and reloads the current scene.
 */
#include "popups/popup_cheat.h"

#include "core/level_config.h"
#include "core/main_model.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"

namespace grove {
namespace {

/// The normal levels go round for ever, so this only keeps the progress far from overflowing.
constexpr int HIGHEST_MAP_LEVEL = 99'999;

}  // namespace

GROVE_COMPONENT(PopupCheat);

void PopupCheat::Describe(Fields& fields) {
    fields.Require("m_input", m_input);
    fields.Handler("OkOnclick", &PopupCheat::OkOnclick);
    fields.Handler("CheatAdventureOnclick", &PopupCheat::CheatAdventureOnclick);
    fields.Handler("CloseOnlick", &PopupCheat::CloseOnlick);
}

void PopupCheat::OkOnclick() {
    Jump(HIGHEST_MAP_LEVEL, MainModel::SaveMapLevel);
}

void PopupCheat::CheatAdventureOnclick() {
    Jump(static_cast<int>(LevelConfig::instance->adventures.size()), MainModel::SaveMapLevelAdventure);
}

void PopupCheat::CloseOnlick() {
    GetNode().SetActive(false);
}

void PopupCheat::Jump(int highest, void (*saveFinished)(int level)) {
    std::string_view text = Trim(m_input->Text());
    // One plus sign is dropped, so "+12" reads as 12.
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::optional<int> level = ParseNumber<int>(text);
    // Input that is no number or out of range saves nothing, and the panel stays open.
    if (!level || *level < 0 || *level > highest) return;

    // What is saved is the level before the typed one: 12 saves 11, and 0 saves -1.
    saveFinished(*level - 1);
    GetNode().SetActive(false);
    Scenes::Load(Scenes::Current());
}

}  // namespace grove
