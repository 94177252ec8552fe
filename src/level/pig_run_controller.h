#pragma once

#include "engine/base/event.h"

namespace grove {

/// The events of the wolf chase.
class PigRunController {
public:
    PigRunController() = delete;

    static void BeginModeAdventure() { initModeAdventureEvent.Raise(); }
    static void PauseModeAdventure() { pauseModeAdventureEvent.Raise(); }
    static void ResumeModeAdventure() { resumeModeAdventureEvent.Raise(); }
    static void WolfFailMissionModeAdventure() { wolfFailMissionEvent.Raise(); }
    static void WolfCompleteMissionModeAdventure() { wolfCompleteMissionEvent.Raise(); }
    static void WolfContinueMissionModeAdventure() { wolfContinueMissionEvent.Raise(); }
    static void CollectCoin() { onCollectCoinEvent.Raise(); }
    static void CollectStar() { onCollectStarEvent.Raise(); }

    static inline Event<> initModeAdventureEvent;
    static inline Event<> pauseModeAdventureEvent;
    static inline Event<> resumeModeAdventureEvent;
    static inline Event<> wolfFailMissionEvent;      ///< The pig has reached the cow.
    static inline Event<> wolfCompleteMissionEvent;  ///< The chase is lost.
    static inline Event<> wolfContinueMissionEvent;  ///< After a revive.
    static inline Event<> onCollectCoinEvent;        ///< In any level.
    static inline Event<> onCollectStarEvent;        ///< In any level.
};

}  // namespace grove
