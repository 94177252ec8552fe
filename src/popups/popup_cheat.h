#pragma once

#include "engine/scene/component.h"

namespace grove {

class TextField;

/// The testers' panel that jumps to a level. It is shown directly, not through the popup queue.
class PopupCheat final : public Component {
public:
    void Describe(Fields& fields) override;

    void OkOnclick();
    void CheatAdventureOnclick();
    void CloseOnlick();

private:
    /// Makes the typed level the next one, if it is a number from 0 to `highest`.
    void Jump(int highest, void (*saveFinished)(int level));

    Ref<TextField> m_input;
};

}  // namespace grove
