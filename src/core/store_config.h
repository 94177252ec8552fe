#pragma once

#include "core/enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace grove {

// The members are named as in content/catalogues/store.json.

struct StoreSkinConfig {
    int id = 0;
    int skin = 0;
    int price = 0;
    bool vip_skin = false;          ///< Counts as owned without being bought.
    int level_unlock = 0;           ///< Offered for rescue right after this level index is finished.
    int color_background = 0;       ///< A `ColorBackGroundType`.
    int collection_card = 0;        ///< Cards needed; above 0 marks a card skin.
    bool unlock_adventure = false;  ///< Freed in the adventure mode, not sold.
};

/// Three hero skins sold together. Its `skin` is the combo's own number.
struct StoreComboSkinConfig : StoreSkinConfig {
    int cow_skin = 0;
    int pig_skin = 0;
    int chick_skin = 0;
    int watch_ads = 0;  ///< Rewarded videos that unlock it without coins.
};

struct StoreRescueComboSkinConfig {
    int id = 0;
    int skin = 0;
    int level_unlock = 0;
    int cow_skin = 0;
    int pig_skin = 0;
    int chick_skin = 0;
    std::string single_skin_char;  ///< "cow", "pig" or "chick": whose skin is also offered alone.
};

struct StoreConfig {
    /// Missing members keep their defaults and unknown ones are ignored. Throws std::invalid_argument.
    static StoreConfig Parse(std::string_view json);

    /// Empty for a value that is no hero.
    const std::vector<StoreSkinConfig>& SkinsOf(PlayerType hero) const;

    std::vector<StoreSkinConfig> cow_skins;
    std::vector<StoreSkinConfig> pig_skins;
    std::vector<StoreSkinConfig> chick_skins;
    std::vector<StoreComboSkinConfig> combo_skins;
    std::vector<StoreRescueComboSkinConfig> rescue_combo_skins;
};

struct RescueSkinInfo {
    int skin = -1;  ///< -1 when there is no offer.
    PlayerType skinType = PlayerType::Cow;
};

struct RescueComboSkinInfo {
    int skin = -1;  ///< -1, like the other numbers, when there is no offer.
    int levelUnlock = -1;
    int skinCow = -1;
    int skinPig = -1;
    int skinChick = -1;
    PlayerType playerSingle = PlayerType::Cow;
};

}  // namespace grove
