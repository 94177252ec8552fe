/*
 * Works out which skins the player lacks and draws gifts and offers from them, using the catalogue
 * in storeConfig and the owned lists. The draws narrow the catalogue with a SkinFilter, let
 * LackingSkins drop what the player has, and pick at random from the rest. The offers after a
 * level compare level_unlock with mapLevel - 1, so mapLevel must already have moved past the
 * finished level. Nothing here grants or saves a skin: until the caller does, a second draw can
 * give the same one.
 */
#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/base/random.h"

#include <algorithm>
#include <span>

namespace grove {
namespace {

/// The first entry that is offered after the level just finished, or null.
template <class Entry>
const Entry* FindOffer(const std::vector<Entry>& entries) {
    // mapLevel is the next level: once level 4 is finished it is 5, and the entry with
    // level_unlock 4 matches.
    const auto found = std::ranges::find(entries, MainModel::mapLevel - 1, &Entry::level_unlock);
    // Points into the catalogue's own list, so it holds only until storeConfig is loaded again.
    return found == entries.end() ? nullptr : &*found;
}

/// A VIP skin is the player's without being bought, as in the store.
bool Lacks(const StoreSkinConfig& entry, PlayerType hero) {
    return !entry.vip_skin && !MainModel::OwnsSkin(entry.skin, hero);
}

/// The chick has no card skins.
std::span<const int> CardSkinsOf(PlayerType hero, bool forVideo) {
    using namespace GameConstant;
    // The explicit span gives both branches of the conditional one type.
    if (hero == PlayerType::Cow) return forVideo ? std::span<const int>(M_AD_COW_SKIN) : M_FREE_COW_SKIN;
    if (hero == PlayerType::Pig) return forVideo ? std::span<const int>(M_AD_PIG_SKIN) : M_FREE_PIG_SKIN;
    return {};
}

MainModel::SkinFilter DealtCards(bool forVideo) {
    // Captures by value, as the filter outlives this call.
    return [forVideo](const StoreSkinConfig& entry, PlayerType hero) {
        return std::ranges::count(CardSkinsOf(hero, forVideo), entry.skin) > 0;
    };
}

}  // namespace

bool MainModel::HasSkin(int skin, PlayerType hero) {
    if (OwnsSkin(skin, hero)) return true;
    const auto isVip = [skin](const StoreSkinConfig& entry) { return entry.skin == skin && entry.vip_skin; };
    return std::ranges::any_of(storeConfig.SkinsOf(hero), isVip);
}

bool MainModel::HasComboSkin(const StoreComboSkinConfig& combo) {
    if (combo.vip_skin || std::ranges::count(unlockComboSkins, combo.skin) > 0) return true;
    // The three skins may come from different sources: two bought ones and a VIP one make the
    // combo whole.
    return std::ranges::all_of(HEROES, [&combo](PlayerType hero) {
        return HasSkin(ForHero(hero, combo.cow_skin, combo.pig_skin, combo.chick_skin), hero);
    });
}

std::vector<int> MainModel::LackingSkins(PlayerType hero, const SkinFilter& offered) {
    std::vector<int> skins;
    for (const StoreSkinConfig& entry : storeConfig.SkinsOf(hero)) {
        // A skin listed twice is taken once, or it would have twice the chance in a random pick.
        if (offered(entry, hero) && Lacks(entry, hero) && std::ranges::count(skins, entry.skin) == 0)
            skins.push_back(entry.skin);
    }
    return skins;
}

std::optional<MainModel::SkinGift> MainModel::DrawLackingSkin(std::optional<PlayerType> hero,
                                                              const SkinFilter& offered) {
    std::vector<PlayerType> heroes(HEROES.begin(), HEROES.end());
    while (!heroes.empty()) {
        // The wanted hero is taken in the first round only. The hero is drawn before the skin, so
        // the odds are not even per skin: if the cow lacks one skin and the pig four, the cow's
        // comes up about half the time.
        const auto drawn = hero && std::ranges::count(heroes, *hero) > 0
                               ? std::ranges::find(heroes, *hero)
                               : heroes.begin() + Random::Range(0, static_cast<int>(heroes.size()));
        hero.reset();
        const std::vector<int> skins = LackingSkins(*drawn, offered);
        if (!skins.empty()) return SkinGift{*drawn, Random::Pick(skins)};
        // Dropping the hero that had nothing to give makes the loop end. It also invalidates
        // `drawn`, which the next round finds anew.
        heroes.erase(drawn);
    }
    return std::nullopt;
}

bool MainModel::IsPlainSkin(const StoreSkinConfig& entry, PlayerType) {
    return !entry.unlock_adventure && entry.collection_card <= 0;
}

const StoreSkinConfig& MainModel::GetSkinConfig(int skin, PlayerType type) {
    for (const StoreSkinConfig& entry : storeConfig.SkinsOf(type)) {
        if (!entry.unlock_adventure && entry.skin == skin) return entry;
    }
    // Static, because a reference to it is returned. It serves only when the catalogue has no cow
    // skins.
    static constexpr StoreSkinConfig PLAIN{.skin = DEFAULT_SKIN};
    return storeConfig.cow_skins.empty() ? PLAIN : storeConfig.cow_skins.front();
}

std::optional<MainModel::SkinGift> MainModel::DrawCardSkin(PlayerType hero, bool forVideo) {
    // Tries the other heroes for this kind before the kind changes: for the cow and videos, the
    // order is cow video, pig video, cow free, pig free.
    if (auto card = DrawLackingSkin(hero, DealtCards(forVideo))) return card;
    return DrawLackingSkin(hero, DealtCards(!forVideo));
}

bool MainModel::LacksCardSkin() {
    return std::ranges::any_of(HEROES, [](PlayerType hero) {
        return !LackingSkins(hero, DealtCards(false)).empty() || !LackingSkins(hero, DealtCards(true)).empty();
    });
}

int MainModel::GetRandomSkins(PlayerType type) {
    const std::vector<int> skins = LackingSkins(type, IsPlainSkin);
    return skins.empty() ? NO_SKIN : Random::Pick(skins);
}

RescueSkinInfo MainModel::GetUnlockRescueSkin() {
    RescueSkinInfo info;
    for (const PlayerType hero : HEROES) {
        // A skin that the player has already, rescued, won or bought, is not offered again.
        const auto offered = [hero](const StoreSkinConfig& entry) {
            // Testing ownership within the search lets a later entry for the same level be offered
            // when the first is already owned.
            return entry.level_unlock == mapLevel - 1 && Lacks(entry, hero);
        };
        const std::vector<StoreSkinConfig>& skins = storeConfig.SkinsOf(hero);
        // Overwrites the offer of an earlier hero, so the order of HEROES sets the precedence.
        if (const auto offer = std::ranges::find_if(skins, offered); offer != skins.end()) info = {offer->skin, hero};
    }
    return info;
}

RescueComboSkinInfo MainModel::GetUnlockRescueComboSkin() {
    const StoreRescueComboSkinConfig* combo = FindOffer(storeConfig.rescue_combo_skins);
    // Dereferences `combo`, so the null test below has to come before its first call.
    const auto lacks = [combo](PlayerType hero) {
        return !HasSkin(ForHero(hero, combo->cow_skin, combo->pig_skin, combo->chick_skin), hero);
    };
    // The single skin is one of the three, so a combo that the player has whole leaves nothing to offer.
    if (!combo || std::ranges::none_of(HEROES, lacks)) return {};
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
        // A later combo for the same hero overrides an earlier one, even with -1. With skin 3 at
        // level 10 and then skin 5 at level 20, asking for 5 gives 20 and asking for 3 gives -1.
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
