#pragma once

#include "level/game_controller.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

/// Passes the level for a video watched to its end.
inline void OfferSkip(Owner asker) {
    const auto watched = [] {
        GameController::SkipLevel();
        TrackingManager::WacthAdSkipLevel();
    };
    AdsManager::Instance->ShowVideoReward({asker, watched});
}

}  // namespace grove
