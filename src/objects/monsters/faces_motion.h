#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Mirrors a figure that is drawn facing left, so that it looks the way it is carried. For a node that holds only art.
class FacesMotion final : public Component {
private:
    void OnStart() override { m_lastX = Position().x; }
    void OnAfterUpdate() override;

    float m_lastX = 0;
};

}  // namespace grove
