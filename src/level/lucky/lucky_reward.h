#pragma once

#include <utility>

#include "core/enums.h"

namespace grove {

enum class LuckyReward {
    BestPrize = -1,  ///< Nothing given yet.
    Coin,
    Heart,
    CardSkin,
};

/// A hero and one of its skins.
using CardSkin = std::pair<PlayerType, int>;

struct InfoLuckyReward {
    LuckyReward reward = LuckyReward::BestPrize;
    CardSkin cardSkin{PlayerType::Cow, -1};
    int quality = 0;  ///< How many coins or hearts.
};

}  // namespace grove
