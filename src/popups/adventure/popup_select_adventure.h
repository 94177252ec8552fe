#pragma once

#include "engine/scene/component.h"

namespace grove {

class Image;
class LevelButton;

/// The adventure's levels, a page at a time.
class PopupSelectAdventure final : public Component {
public:
    void Describe(Fields& fields) override;

    void NextOnclick();
    void PreviousOnClick();
    void CloseTutorialOnclick();
    void CloseOnclick();

private:
    static constexpr int MAX_ITEM = 12;  ///< Levels on a page.
    static constexpr int UNKNOWN = -1;   ///< No level is selected.

    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;

    void InitUI();
    void TurnPage(int pages);
    void LoadPage();
    /// Deals the page's buttons one after the other.
    Routine LoadDataLevelOfStage(int start);
    LevelButton& AddButton(int index);
    void OnPanelTutorialAdventure(bool active);

    Ref<Node> m_item;
    Ref<Node> m_buttonNext;
    Ref<Node> m_buttonPrevious;
    Ref<Node> m_content;
    Ref<Node> m_panelTutorialAdventure;
    Ref<Image> m_mask;

    int m_pageIndex = 0;
    int levelComplete = 0;
    int maxLevel = 0;
};

}  // namespace grove
