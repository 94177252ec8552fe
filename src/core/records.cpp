/*
 * Turns the saved records into JSON text and back, and lists the fields of the scene records by
 * name. The member names given to the macros are also the JSON keys, so renaming a member changes
 * the saved format; a key absent from the text leaves that member at its default.
 */
#include "core/records.h"

#include "core/json_record.h"
#include "engine/scene/fields.h"

namespace grove {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WatchAdsComboSkinConfig, skin, watch_ads)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WatchAdsConfig, watch_ads_combo_skins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelAdventureConfig, level, current_star)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ModePlayConfig, level_adventures)

// Saved records list their members in declared order, which the generated writers do not keep.
using SavedJson = nlohmann::ordered_json;

WatchAdsConfig WatchAdsConfig::Parse(std::string_view json) {
    return ParseRecord<WatchAdsConfig>(json);
}

std::string WatchAdsConfig::ToJson() const {
    SavedJson combos = SavedJson::array();
    // The binding goes by position, so swapping the struct's two ints would swap the saved values
    // without an error. Skin 3 with 2 videos is written as {"skin":3,"watch_ads":2}.
    for (const auto& [skin, videos] : watch_ads_combo_skins) combos.push_back({{"skin", skin}, {"watch_ads", videos}});
    return SavedJson{{"watch_ads_combo_skins", combos}}.dump();
}

ModePlayConfig ModePlayConfig::Parse(std::string_view json) {
    return ParseRecord<ModePlayConfig>(json);
}

std::string ModePlayConfig::ToJson() const {
    SavedJson levels = SavedJson::array();
    // Starting from array() makes an empty list save as [] and not as null.
    for (const auto& [level, stars] : level_adventures) levels.push_back({{"level", level}, {"current_star", stars}});
    return SavedJson{{"level_adventures", levels}}.dump();
}

void BoostItem::Describe(Fields& fields) {
    fields.Add("price", price);
    fields.Add("ratio", ratio);
    fields.Add("active", active);
}

void StoryInfo::Describe(Fields& fields) {
    fields.Add("playerType", playerType);
    fields.Add("content", content);
}

}  // namespace grove
