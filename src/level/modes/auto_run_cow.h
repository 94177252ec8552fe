#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Runs the cow the way it faces, to the gate at the end of a flappy level.
class AutoRunCow final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnStopAutoMove(bool start);

    bool m_stop = false;
    float m_direction = 1;
};

}  // namespace grove
