/*
 * Checks that the store's catalogue agrees with itself, the rigs, the avatars, the card tables and
 * the adventure levels. `CHECK` registers the job under the catalogue's path; its function parses
 * the text and passes it to `CheckCatalogue` with the loader config. Each rule goes through
 * `Demand`, which throws, so the first broken rule ends the run and the message names the entry.
 */
#include "store/catalogue_check.h"

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/loader_config.h"
#include "core/store_config.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/rig/rig_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

namespace grove {
namespace {

constexpr const char* CATALOGUE = "catalogues/store.json";
/// A skin is offered when the map level is one above its `level_unlock`, so 0 and -1 would offer it to a new player.
constexpr int NO_LEVEL = -2;

// Any hero other than Cow and Pig falls through to "chick".
const char* RigOf(PlayerType hero) {
    return hero == PlayerType::Cow ? "cow" : hero == PlayerType::Pig ? "pig" : "chick";
}

void Demand(bool holds, std::string_view entry, std::string_view reason) {
    if (!holds) throw ContentError(fmt::format("{}: {}", entry, reason));
}

std::string NameOf(PlayerType hero, int skin) {
    return fmt::format("{} skin {}", RigOf(hero), skin);
}

// Throws when the skin is missing, so callers may use the result unchecked. The reference points
// into `store` and lives no longer than its list.
const StoreSkinConfig& Listed(const StoreConfig& store, PlayerType hero, int skin) {
    const auto& skins = store.SkinsOf(hero);
    const auto found = std::ranges::find(skins, skin, &StoreSkinConfig::skin);
    Demand(found != skins.end(), NameOf(hero, skin), "is named but not listed");
    return *found;
}

// `seen` sets the scope of the duplicate test: one set per hero and one for all combos, so cow 3
// and pig 3 may both exist.
void CheckEntry(const StoreSkinConfig& entry, std::string_view name, const LoaderConfig& loader, std::set<int>& seen) {
    Demand(seen.insert(entry.skin).second, name, "is listed twice");
    Demand(loader.GetBackGroundSkin(static_cast<ColorBackGroundType>(entry.color_background)), name,
           "its color_background has no pictures");
    // 1 and above pass, as do -2 and below; only 0 and -1 fail.
    Demand(entry.level_unlock > 0 || entry.level_unlock <= NO_LEVEL, name, "level_unlock must be a level, or -2");
    // With 0 it would count as fully collected, and light its tab's dot.
    Demand(entry.collection_card != 0, name, "collection_card must be a count, or -1");
}

void CheckHeroSkins(const StoreConfig& store, PlayerType hero, const LoaderConfig& loader) {
    const RigData* rig = RigData::Find(RigOf(hero));
    std::set<int> seen;
    for (const StoreSkinConfig& entry : store.SkinsOf(hero)) {
        const std::string name = NameOf(hero, entry.skin);
        CheckEntry(entry, name, loader, seen);
        // A rig that was not found fails here too, under the same message, as soon as the hero has
        // an entry.
        Demand(rig && rig->FindSkin(std::to_string(entry.skin)), name, "the rig has no such skin");
        Demand(Assets::Exists(fmt::format("avatars/{}.png", GameAssetManager::GetPrefix(hero, entry.skin))), name,
               "has no avatar");
    }
}

// A template because two combo types go through it; they need only share the three skin fields.
// `Listed` is called just for its throw.
template <class Combo>
void CheckParts(const StoreConfig& store, const Combo& combo) {
    for (const PlayerType hero : HEROES) {
        Listed(store, hero, ForHero(hero, combo.cow_skin, combo.pig_skin, combo.chick_skin));
    }
}

// A count of -1 passes `CheckEntry`, but not here: a skin dealt as a card needs a count above
// zero.
void CheckCardTable(const StoreConfig& store, PlayerType hero, std::span<const int> table) {
    for (const int skin : table) {
        Demand(Listed(store, hero, skin).collection_card > 0, NameOf(hero, skin), "is dealt as a card but needs none");
    }
}

const ContentCheck CHECK(CATALOGUE, [] {
    // With no catalogue to read there is nothing to check, and the job ends without an error.
    const std::optional<std::string> text = Assets::Read(CATALOGUE);
    if (!text) return;
    const StoreConfig store = StoreConfig::Parse(*text);
    Library::Verify(Library::Get("core/loader-config"),
                    [&](const Node& node) { CheckCatalogue(store, *node.Get<LoaderConfig>()); });
});

}  // namespace

void CheckCatalogue(const StoreConfig& store, const LoaderConfig& loader) {
    for (const PlayerType hero : HEROES) CheckHeroSkins(store, hero, loader);

    std::set<int> seen;
    for (const StoreComboSkinConfig& combo : store.combo_skins) {
        CheckEntry(combo, fmt::format("combo {}", combo.skin), loader, seen);
        CheckParts(store, combo);
    }
    // Rescue combos have just their parts checked, not the number, colour, level or card count.
    for (const StoreRescueComboSkinConfig& combo : store.rescue_combo_skins) CheckParts(store, combo);

    CheckCardTable(store, PlayerType::Cow, GameConstant::M_FREE_COW_SKIN);
    CheckCardTable(store, PlayerType::Cow, GameConstant::M_AD_COW_SKIN);
    CheckCardTable(store, PlayerType::Pig, GameConstant::M_FREE_PIG_SKIN);
    CheckCardTable(store, PlayerType::Pig, GameConstant::M_AD_PIG_SKIN);

    for (const AdventureConfig& level : loader.adventureData.adventureConfig) {
        // `Listed` runs before the flag is read, so an unlisted skin is reported as unlisted, not
        // as unmarked.
        Demand(Listed(store, PlayerType::Chick, level.skin).unlock_adventure, NameOf(PlayerType::Chick, level.skin),
               "is caged in an adventure but not marked unlock_adventure");
    }
}

}  // namespace grove
