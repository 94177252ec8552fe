/*
 * Reads the designer's records for adventure levels and for store card pictures, and finds them
 * again by level name or by colour. Both searches walk a list from the front, so the first of two
 * records with the same key wins. The pointers they return lead into those lists and hold only
 * until the list changes.
 */
#include "core/loader_config.h"

#include "engine/ui/image.h"

#include <algorithm>

namespace grove {

GROVE_COMPONENT(LoaderConfig);

void AdventureConfig::Describe(Fields& fields) {
    // The level is the key of the search, while star and skin keep 0 when nothing is given for
    // them.
    fields.Require("level", level);
    fields.Add("star", star);
    fields.Add("skin", skin);
}

void LevelAdventureData::Describe(Fields& fields) {
    fields.Add("adventureConfig", adventureConfig);
}

const AdventureConfig* LevelAdventureData::GetConfigAdventure(std::string_view level) const {
    const auto found = std::ranges::find(adventureConfig, level, &AdventureConfig::level);
    return found == adventureConfig.end() ? nullptr : &*found;
}

void BackGroundSkinsData::Describe(Fields& fields) {
    fields.Require("ColorType", ColorType);
    fields.Require("BackGround", BackGround);
    fields.Require("Box", Box);
    fields.Require("Shadow", Shadow);
}

void LoaderConfig::Describe(Fields& fields) {
    fields.Add("adventureData", adventureData);
    fields.Add("m_backGroundSkins", m_backGroundSkins);
}

const AdventureConfig* LoaderConfig::GetAdventureData(std::string_view level) const {
    return adventureData.GetConfigAdventure(level);
}

const BackGroundSkinsData* LoaderConfig::GetBackGroundSkin(ColorBackGroundType colorType) const {
    const auto found = std::ranges::find(m_backGroundSkins, colorType, &BackGroundSkinsData::ColorType);
    return found == m_backGroundSkins.end() ? nullptr : &*found;
}

void LoaderConfig::GetBGAndShadowInStore(Image& backGround, Image& box, Image& shadow,
                                         ColorBackGroundType colorType) const {
    const BackGroundSkinsData* pictures = GetBackGroundSkin(colorType);
    // A colour without a record leaves all three images with the sprites they had.
    if (!pictures) return;
    backGround.SetSprite(pictures->BackGround);
    box.SetSprite(pictures->Box);
    shadow.SetSprite(pictures->Shadow);
}

}  // namespace grove
