#pragma once

#include "core/enums.h"
#include "engine/base/event.h"

namespace grove {

/// What the player asks of the hero in control, who is the argument. `InputController` raises these.
struct InputActions {
    static inline Event<PlayerType> leftAction;        ///< For one physics step.
    static inline Event<PlayerType> rightAction;       ///< For one physics step.
    static inline Event<bool, PlayerType> jumpAction;  ///< Whether the button is held.
    static inline Event<PlayerType> releaseMove;
    static inline Event<PlayerType> switchAction;
    static inline Event<PlayerType> flapAction;
    static inline Event<PlayerType> dropAction;
};

}  // namespace grove
