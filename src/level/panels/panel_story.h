#pragma once

#include <vector>

#include "core/records.h"
#include "engine/scene/component.h"

namespace grove {

class Label;

/// What the heroes have to say, a line at a time.
class PanelStory final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing for an empty story.
    void Show(const std::vector<StoryInfo>& story);

private:
    void ShowLine();
    void NextOnclick();

    Ref<Node> m_titleRed;   ///< The cow's plate.
    Ref<Node> m_titleBlue;  ///< The pig's. The chick has none.
    Ref<Label> m_textContent;
    Ref<Label> m_textNext;

    std::vector<StoryInfo> m_content;
    size_t m_index = 0;
};

}  // namespace grove
