#pragma once

#include "engine/scene/component.h"

namespace grove {

/// Runs routines that must go on after whatever started them is hidden. They end with the scene.
class CoroutineHelper final : public Component {
public:
    /// The routine outlives its starter: it must hold a `Ref` to any component that may be destroyed before the scene.
    static RoutineHandle NewCoroutine(Routine routine);

private:
    static inline Ref<Node> m_go;
};

}  // namespace grove
