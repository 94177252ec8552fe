#include "engine/scene/component.h"

#include <vector>

namespace grove {

/// Marks the controls at the sides of a screen, and the width of a notch beside them. It moves nothing.
class UIHelper final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("m_bunnyWidth", m_bunnyWidth);
        fields.Add("m_leftObj", m_leftObj);
        fields.Add("m_rightObj", m_rightObj);
    }

private:
    float m_bunnyWidth = 100;
    std::vector<Ref<Node>> m_leftObj;
    std::vector<Ref<Node>> m_rightObj;
};

GROVE_COMPONENT(UIHelper);

}  // namespace grove
