#pragma once

#include "core/enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace grove {

class Fields;

struct LevelResult {
    bool isComplete = false;  ///< Won, and the winnings are committed.
    bool isFinish = false;    ///< The heroes reached the exit.
    int mapLevel = 0;         ///< The progress after the level.
    int realMapLevel = 0;     ///< The index in the level list.
    int oldCoin = 0;          ///< The balance before the level's coins were added.
    int coin = 0;             ///< In coin units.
    bool freedSkin = false;   ///< An adventure won with its star goal gave the player the chick caged in it.
    int treasureKeys = 0;     ///< Found in the level, and added to those held.
    int chickFreeCoins = 0;   ///< Paid with the win of an adventure whose chick was free already; its popup shows them.
};

struct WatchAdsComboSkinConfig {
    int skin = 0;  ///< The combo's own number.
    int watch_ads = 0;
};

struct WatchAdsConfig {
    /// Throws std::invalid_argument.
    static WatchAdsConfig Parse(std::string_view json);
    std::string ToJson() const;

    std::vector<WatchAdsComboSkinConfig> watch_ads_combo_skins;
};

struct LevelAdventureConfig {
    int level = 0;
    int current_star = 0;
};

struct ModePlayConfig {
    /// Throws std::invalid_argument.
    static ModePlayConfig Parse(std::string_view json);
    std::string ToJson() const;

    std::vector<LevelAdventureConfig> level_adventures;
};

struct FlappyChickInfo {
    float multiplierRatio = 1;
    float timeUpdateSpeed = 10;  ///< Seconds.
    float defaultSpeed = 5;
};

/// An offer of the boost panel.
struct BoostItem {
    void Describe(Fields& fields);

    int price = 0;
    int ratio = 0;
    bool active = false;
};
struct BoostDamageItem : BoostItem {};
struct BoostHealthItem : BoostItem {};

/// One line of a story told inside a level.
struct StoryInfo {
    void Describe(Fields& fields);

    PlayerType playerType = PlayerType::Cow;
    std::string content;
};

}  // namespace grove
