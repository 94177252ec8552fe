/*
 * Fills one button of the level select and starts its level on a tap. Initialized comes first,
 * since it stores the level and its goal and leaves the button locked; one of the two SetButton
 * methods may then unlock it. Those also set m_showInter, from which PlayOnclick later decides how
 * the level starts.
 */
#include "popups/adventure/level_button.h"

#include "core/game_asset_manager.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "popups/adventure/adventure_levels.h"

#include <fmt/format.h>

namespace grove {
namespace {

constexpr int LAST_TUTORIAL_LEVEL = 2;

}  // namespace

GROVE_COMPONENT(LevelButton);

void LevelButton::Describe(Fields& fields) {
    fields.Require("m_buttonLevel", m_buttonLevel);
    fields.Require("m_iconAds", m_iconAds);
    fields.Require("m_textLevel", m_textLevel);
    fields.Require("m_textStars", m_textStars);
    fields.Require("m_lock", m_lock);
    fields.Require("m_skeletalChick", m_skeletalChick);
    fields.Require("m_avatarChicken", m_avatarChicken);
    fields.Require("m_fillAmountProcess", m_fillAmountProcess);
    fields.Require("m_iconStar", m_iconStar);
    fields.Require("m_iconCoin", m_iconCoin);
    fields.Require("m_colorProgress", m_colorProgress);
    fields.Handler("PlayOnclick", &LevelButton::PlayOnclick);
}

void LevelButton::OnBuild() {
    // Initialized indexes the list with 0 and 1, so any other size is refused when the button is
    // built.
    RefuseIf(m_colorProgress.size() != 2, "m_colorProgress is the bar below its goal and at it");
}

void LevelButton::Initialized(int level, int currentStar) {
    m_level = level;
    m_config = AdventureAt(level - 1);
    m_textLevel->SetNumber(level);
    GameAssetManager::api->GetAvatar(m_config.skin, *m_avatarChicken, PlayerType::Chick, false);

    // With a goal of 30, 12 stars give the first colour, a fill of 0.4 and "12/30"; 30 stars give
    // the second colour, a full bar and "+500" with the coin icon. AdventureAt refuses goals below
    // 1, so the division has no zero divisor.
    const bool reached = currentStar >= m_config.star;
    m_fillAmountProcess->SetColor(m_colorProgress[reached ? 1 : 0]);
    m_fillAmountProcess->SetFill(static_cast<float>(currentStar) / static_cast<float>(m_config.star));
    m_textStars->SetText(reached ? fmt::format("+{}", ADVENTURE_REWARD)
                                 : fmt::format(FORMAT_STAR, currentStar, m_config.star));
    m_iconStar->SetActive(!reached);
    m_iconCoin->SetActive(reached);

    // The state of a level that is neither won nor next. Such a button needs no further call,
    // while the SetButton methods undo only what differs for them.
    m_iconAds->SetActive(false);
    ActiveCheckChick(false);
    SetLocked(true);
}

void LevelButton::SetButtonComplete() {
    m_showInter = false;
    m_iconAds->SetActive(true);
    SetLocked(false);
}

void LevelButton::SetButtonWaitingComplete() {
    m_showInter = true;
    ActiveCheckChick(true);
    GameExtension::SetSkin(*m_skeletalChick, MainModel::currentSkinChick());
    SetLocked(false);
}

void LevelButton::ActiveCheckChick(bool active) {
    m_skeletalChick->GetNode().SetActive(active);
}

void LevelButton::SetLocked(bool locked) {
    m_lock->SetActive(locked);
    m_buttonLevel->SetInteractable(!locked);
    m_buttonLevel->SetFeedback(!locked);
}

void LevelButton::PlayOnclick() {
    SoundManager::PlayClick();
    // The flag is not set back here, so a second tap still clicks but cannot start the level
    // twice.
    if (std::exchange(m_open, true)) return;

    // Drops the selection, which would otherwise decide where the level select puts the chick.
    MainModel::selectLevel = -1;
    // Comes before both branches, since either way the level started later is the one chosen here.
    // `m_level` counts from 1 and the index from 0.
    ChooseAdventure(m_level - 1);
    // Only the next level to play gets the tutorial, and only if it is level 1 or 2. Closing the
    // tutorial then starts the level; a replay of level 1 goes straight to the video.
    if (m_showInter && m_level <= LAST_TUTORIAL_LEVEL) {
        MainController::ShowTutorialAdventure(true);
    } else {
        MainController::PlayAdventure(m_showInter ? AdModeAdventure::Interstitial : AdModeAdventure::VideoReward);
    }
}

}  // namespace grove
