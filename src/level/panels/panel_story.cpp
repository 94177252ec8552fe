/*
 * Steps through a copy of the story by button, and reports to GameController after the last line.
 */
#include "level/panels/panel_story.h"

#include "engine/ui/label.h"
#include "level/game_controller.h"

namespace grove {

GROVE_COMPONENT(PanelStory);

void PanelStory::Describe(Fields& fields) {
    fields.Require("m_titleRed", m_titleRed);
    fields.Require("m_titleBlue", m_titleBlue);
    fields.Require("m_textContent", m_textContent);
    fields.Require("m_textNext", m_textNext);
    fields.Handler("NextOnclick", &PanelStory::NextOnclick);
}

void PanelStory::Show(const std::vector<StoryInfo>& story) {
    // The panel stays hidden and FinishStory is not called from here, so the caller cannot wait
    // for it.
    if (story.empty()) return;
    m_content = story;
    m_index = 0;
    GetNode().SetActive(true);
    ShowLine();
}

void PanelStory::ShowLine() {
    const StoryInfo& line = m_content[m_index];
    m_titleRed->SetActive(line.playerType == PlayerType::Cow);
    m_titleBlue->SetActive(line.playerType == PlayerType::Pig);
    m_textContent->SetText(line.content);
    m_textNext->SetText(m_index + 1 < m_content.size() ? "Next>>>" : "OK");
}

void PanelStory::NextOnclick() {
    if (++m_index < m_content.size()) return ShowLine();
    GetNode().SetActive(false);
    GameController::FinishStory();
}

}  // namespace grove
