#pragma once

#include "engine/scene/listed.h"

namespace grove {

/// The ears that positional sounds are heard with. Of several, the one enabled last listens.
class AudioListener final : public Listed<AudioListener> {
public:
    /// With no listener enabled, the camera's place.
    static Vec2 HearingPoint();
};

}  // namespace grove
