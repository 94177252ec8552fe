/*
 * Checks that the store's lists hold each skin number of each hero exactly once, and that
 * `CheckCatalogue` rejects a spoilt catalogue with a message that gives the reason.
 */
#include "core/loader_config.h"
#include "game/store/shop_fixture.h"
#include "store/catalogue_check.h"

#include <numeric>

namespace grove {
namespace {

using CatalogueTest = ShopTest;

// A skin that a gift gives but no card shows could never be put on again.
TEST_F(CatalogueTest, ListsEverySkin) {
    GoHome(1, 0);
    for (const PlayerType hero : HEROES) {
        // The chick has 30 skins and the other heroes 26, numbered from 1. `listed` starts empty.
        std::vector<int> all(hero == PlayerType::Chick ? 30 : 26), listed;
        std::iota(all.begin(), all.end(), 1);
        for (const StoreSkinConfig& entry : MainModel::storeConfig.SkinsOf(hero)) listed.push_back(entry.skin);
        // The lists need not be in numerical order. After sorting, a missing, repeated or surplus
        // number makes the two differ.
        std::ranges::sort(listed);
        EXPECT_EQ(listed, all);
    }
}

TEST_F(CatalogueTest, IsRefusedWithTheReason) {
    GoHome(1, 0);
    using Store = StoreConfig;
    const struct {
        const char* reason;
        void (*spoil)(Store&);
    } faults[] = {
        {"cow skin 99: the rig has no such skin", [](Store& store) { store.cow_skins[1].skin = 99; }},
        {"is listed twice", [](Store& store) { store.pig_skins.push_back(store.pig_skins[1]); }},
        {"has no pictures", [](Store& store) { store.combo_skins[0].color_background = 9; }},
        {"must be a level", [](Store& store) { store.chick_skins[0].level_unlock = 0; }},
        {"pig skin 27: is named but not listed", [](Store& store) { store.rescue_combo_skins[0].pig_skin = 27; }},
        {"is dealt as a card",
         [](Store& store) {
             // Changes all the entries, so the test need not know which skin the check names.
             for (StoreSkinConfig& entry : store.pig_skins) entry.collection_card = -1;
         }},
        {"is caged",
         [](Store& store) {
             for (StoreSkinConfig& entry : store.chick_skins) entry.unlock_adventure = false;
         }},
    };
    for (const auto& fault : faults) {
        // A fresh copy for each fault keeps them apart and leaves the game's own catalogue alone.
        Store store = MainModel::storeConfig;
        fault.spoil(store);
        try {
            CheckCatalogue(store, LoaderConfig::Instance());
            ADD_FAILURE() << "not refused: " << fault.reason;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, fault.reason, error.what());
        }
    }
}

}  // namespace
}  // namespace grove
