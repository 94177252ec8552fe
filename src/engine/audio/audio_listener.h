#pragma once

#include "engine/scene/component.h"

namespace grove {

/// The ears that positional sounds are heard with. Of several, the one enabled last listens.
class AudioListener final : public Component {
public:
    /// With no listener enabled, the camera's place.
    static Vec2 HearingPoint();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace grove
