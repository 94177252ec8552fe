/*
 * Shows the level select page by page and lays the tutorial panel over it on request. Enabling the
 * popup reads the progress afresh, picks the page and deals its buttons one by one; turning a page
 * deals again. `levelComplete` is the number of levels won and therefore also the index of the
 * next one, and AddButton derives each button's state from it.
 */
#include "popups/adventure/popup_select_adventure.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/scale_helper.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "popups/adventure/adventure_levels.h"
#include "popups/adventure/level_button.h"

namespace grove {
namespace {

constexpr float TUTORIAL_SECONDS = 0.25f;

}  // namespace

GROVE_COMPONENT(PopupSelectAdventure);

void PopupSelectAdventure::Describe(Fields& fields) {
    fields.Require("m_item", m_item);
    fields.Require("m_buttonNext", m_buttonNext);
    fields.Require("m_buttonPrevious", m_buttonPrevious);
    fields.Require("m_content", m_content);
    fields.Require("m_panelTutorialAdventure", m_panelTutorialAdventure);
    fields.Require("m_mask", m_mask);
    fields.Handler("NextOnclick", &PopupSelectAdventure::NextOnclick);
    fields.Handler("PreviousOnClick", &PopupSelectAdventure::PreviousOnClick);
    fields.Handler("CloseTutorialOnclick", &PopupSelectAdventure::CloseTutorialOnclick);
    fields.Handler("CloseOnclick", &PopupSelectAdventure::CloseOnclick);
}

void PopupSelectAdventure::OnBuild() {
    // AddButton uses the LevelButton of each copy without a test, so a template that lacks one is
    // refused here.
    RefuseIf(!m_item->Get<LevelButton>(), "m_item needs a LevelButton");
}

void PopupSelectAdventure::OnCreate() {
    MainController::onTutorialAdventureEvent.Add(this, &PopupSelectAdventure::OnPanelTutorialAdventure);
}

void PopupSelectAdventure::OnEnable() {
    InitUI();
    MainController::UpdateHandleSelectAdventure(false);
}

void PopupSelectAdventure::InitUI() {
    maxLevel = AdventureCount();
    // May be larger than `maxLevel`, hence the std::min below. With 30 levels, 12 won gives (12 -
    // 1) / 12 = page 0 and 13 won gives page 1. None won gives -1 / 12, which integer division
    // rounds to page 0.
    levelComplete = MainModel::levelCompleteAdventure;
    // The page of the last level won, even when the next one is overleaf.
    m_pageIndex = (std::min(levelComplete, maxLevel) - 1) / MAX_ITEM;
    LoadPage();
}

void PopupSelectAdventure::TurnPage(int pages) {
    SoundManager::PlayClick();
    // Not checked against the range: LoadPage hides the arrow that would lead past either end.
    m_pageIndex += pages;
    LoadPage();
}

void PopupSelectAdventure::LoadPage() {
    const int start = m_pageIndex * MAX_ITEM;
    m_buttonPrevious->SetActive(m_pageIndex > 0);
    // `start + MAX_ITEM` is the first index of the following page. With 24 levels, page 1 starts
    // at 12, and 24 < 24 hides the arrow.
    m_buttonNext->SetActive(start + MAX_ITEM < maxLevel);
    // A deal that is still waiting between two buttons would otherwise go on adding levels of the
    // old page to the new one.
    StopAllRoutines();
    StartRoutine(LoadDataLevelOfStage(start));
}

Routine PopupSelectAdventure::LoadDataLevelOfStage(int start) {
    m_content->DestroyChildren();
    for (int index = start; index < std::min(start + MAX_ITEM, maxLevel); ++index) {
        const Ref<Node> button = AddButton(index).GetNode();
        // Set before the wait, or the button would stand at full size for a tenth of a second and
        // only then start to grow.
        button->SetLocalScale(0);
        co_await Seconds(0.1f);
        Tweens::Scale(*button, 1, 0.4f);
    }
}

LevelButton& PopupSelectAdventure::AddButton(int index) {
    Node& node = Instantiate(*m_item, m_content.Get());
    node.SetActive(true);
    LevelButton& button = *node.Get<LevelButton>();
    button.Initialized(index + 1, MainModel::GetStarLevelAdventure(index));
    // With 5 levels won, indexes 0 to 4 can be replayed, 5 is the next to play, and from 6 on the
    // buttons stay locked as Initialized left them.
    if (index < levelComplete) button.SetButtonComplete();
    if (index == levelComplete) button.SetButtonWaitingComplete();
    if (levelComplete > maxLevel) button.ActiveCheckChick(index == 0);
    // Comes last, so that a selected level takes the chick from whichever button the lines above
    // gave it to.
    if (MainModel::selectLevel != UNKNOWN) button.ActiveCheckChick(index == MainModel::selectLevel);
    return button;
}

void PopupSelectAdventure::OnPanelTutorialAdventure(bool active) {
    Node& panel = *m_panelTutorialAdventure;
    Tweens::Fade(*m_mask, active ? 0.5f : 0, TUTORIAL_SECONDS);
    if (active) {
        panel.SetActive(true);
        // For good: the only way out of the tutorial is into the level.
        m_mask->SetBlocks(true);
        ScaleHelper::ScaleObject(panel, 0, 1, TUTORIAL_SECONDS);
    } else {
        // The panel is switched off only when it has shrunk, since switching it off at once would
        // hide the animation.
        ScaleHelper::ScaleObject(panel, 1, 0, TUTORIAL_SECONDS, {panel, [&panel] { panel.SetActive(false); }});
    }
}

void PopupSelectAdventure::NextOnclick() {
    TurnPage(1);
}

void PopupSelectAdventure::PreviousOnClick() {
    TurnPage(-1);
}

void PopupSelectAdventure::CloseTutorialOnclick() {
    SoundManager::PlayClick();
    MainController::ShowTutorialAdventure(false);
    // LevelButton chose the level before it asked for the tutorial, so this starts the level that
    // was tapped.
    MainController::PlayAdventure(AdModeAdventure::Unknown);
}

void PopupSelectAdventure::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::SelectAdventure, false);
}

}  // namespace grove
