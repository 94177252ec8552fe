/*
 * Turns the store catalogue from JSON into plain structs and picks out one hero's list of skins.
 * The macros generate the conversions between the structs and JSON, with the member names as keys.
 */
#include "core/store_config.h"

#include "core/json_record.h"

namespace grove {

// Only members listed here are converted, so a combo's list repeats those it inherits. One left
// out would keep its default whatever the JSON holds.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreSkinConfig, id, skin, price, vip_skin, level_unlock,
                                                color_background, collection_card, unlock_adventure)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreComboSkinConfig, id, skin, cow_skin, pig_skin, chick_skin, price,
                                                vip_skin, watch_ads, level_unlock, color_background, collection_card,
                                                unlock_adventure)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreRescueComboSkinConfig, id, skin, level_unlock, cow_skin, pig_skin,
                                                chick_skin, single_skin_char)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreConfig, cow_skins, pig_skins, chick_skins, combo_skins,
                                                rescue_combo_skins)

StoreConfig StoreConfig::Parse(std::string_view json) {
    return ParseRecord<StoreConfig>(json);
}

// The result is a reference, so the empty list is static in order to outlive the call.
const std::vector<StoreSkinConfig>& StoreConfig::SkinsOf(PlayerType hero) const {
    static const std::vector<StoreSkinConfig> NONE;
    return IsHero(hero) ? ForHero(hero, cow_skins, pig_skins, chick_skins) : NONE;
}

}  // namespace grove
