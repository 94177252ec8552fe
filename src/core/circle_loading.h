#pragma once

#include "engine/scene/component.h"

namespace grove {

/// An overlay that `MainController::ActiveLoading` shows, for five seconds at most.
class CircleLoading final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_fader", m_fader); }

private:
    void OnCreate() override;
    void OnActiveLoading(bool active);
    Routine DelayHide();

    Ref<Node> m_fader;
};

}  // namespace grove
