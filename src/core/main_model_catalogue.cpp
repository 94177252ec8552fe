#include "core/main_model.h"
#include "engine/base/random.h"

#include <algorithm>

namespace grove {
namespace {

/// The first entry that is offered after the level just finished, or null.
template <class Entry>
const Entry* FindOffer(const std::vector<Entry>& entries) {
    const auto found = std::ranges::find(entries, MainModel::mapLevel - 1, &Entry::level_unlock);
    return found == entries.end() ? nullptr : &*found;
}

/// A VIP skin is the player's without being bought, as in the store.
bool Lacks(const StoreSkinConfig& entry, PlayerType hero) {
    return !entry.vip_skin && !MainModel::OwnsSkin(entry.skin, hero);
}

}  // namespace

const StoreSkinConfig& MainModel::GetSkinConfig(int skin, PlayerType type) {
    for (const StoreSkinConfig& entry : storeConfig.SkinsOf(type)) {
        if (!entry.unlock_adventure && entry.skin == skin) return entry;
    }
    static constexpr StoreSkinConfig PLAIN{.skin = DEFAULT_SKIN};
    return storeConfig.cow_skins.empty() ? PLAIN : storeConfig.cow_skins.front();
}

int MainModel::GetRandomSkins(PlayerType type) {
    std::vector<int> skins;
    for (const StoreSkinConfig& entry : storeConfig.SkinsOf(type)) {
        if (!entry.unlock_adventure && entry.collection_card <= 0 && Lacks(entry, type)) skins.push_back(entry.skin);
    }
    return skins.empty() ? NO_SKIN : Random::Pick(skins);
}

RescueSkinInfo MainModel::GetUnlockRescueSkin() {
    RescueSkinInfo info;
    for (const PlayerType hero : HEROES) {
        // A skin that the player has already, rescued, won or bought, is not offered again.
        const auto offered = [hero](const StoreSkinConfig& entry) {
            return entry.level_unlock == mapLevel - 1 && Lacks(entry, hero);
        };
        const std::vector<StoreSkinConfig>& skins = storeConfig.SkinsOf(hero);
        if (const auto offer = std::ranges::find_if(skins, offered); offer != skins.end()) info = {offer->skin, hero};
    }
    return info;
}

RescueComboSkinInfo MainModel::GetUnlockRescueComboSkin() {
    const StoreRescueComboSkinConfig* combo = FindOffer(storeConfig.rescue_combo_skins);
    if (!combo) return {};
    return {.skin = combo->skin,
            .levelUnlock = combo->level_unlock,
            .skinCow = combo->cow_skin,
            .skinPig = combo->pig_skin,
            .skinChick = combo->chick_skin,
            .playerSingle = GetPlayerSingleUnlockRescueSkin(combo->single_skin_char)};
}

int MainModel::GetRescueComboSkin(int skin, PlayerType type) {
    int level = -1;
    for (const StoreRescueComboSkinConfig& combo : storeConfig.rescue_combo_skins) {
        if (GetPlayerSingleUnlockRescueSkin(combo.single_skin_char) != type) continue;
        level = ForHero(type, combo.cow_skin, combo.pig_skin, combo.chick_skin) == skin ? combo.level_unlock : -1;
    }
    return level;
}

PlayerType MainModel::GetPlayerSingleUnlockRescueSkin(std::string_view singleChar) {
    if (singleChar == "pig") return PlayerType::Pig;
    if (singleChar == "chick") return PlayerType::Chick;
    return PlayerType::Cow;
}

}  // namespace grove
