/*
 * Tests the static player model against a small catalogue: which skins are worn, owned, on offer
 * or drawn as gifts, and how combos, card notices and counters behave. Nearly all expectations
 * follow from the catalogue below, so a change to one entry can affect several tests. Ownership is
 * the shared thread: buying a skin removes it from offers, draws and notices alike.
 */
#include "core/main_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace grove {
namespace {

using enum PlayerType;

// The entries differ on purpose. An unknown key must not stop the loading, and keys are left out
// to exercise defaults: pig skin 6 has no collection_card and so needs 0 cards, while -1 means
// that cards do not unlock a skin. Cow skins 2 and 3 share level 4, and skins 4, 6 and 8 share
// level 7, so that order and exclusions decide the offer.
constexpr const char* CATALOGUE = R"({
    "cow_skins": [
        {"skin": 1, "level_unlock": -2, "collection_card": -1, "price": 10, "unheard_of": true},
        {"skin": 2, "level_unlock": 4, "collection_card": -1}, {"skin": 3, "level_unlock": 4, "collection_card": 5},
        {"skin": 4, "level_unlock": 7, "collection_card": -1, "unlock_adventure": true}],
    "pig_skins": [{"skin": 6, "level_unlock": 7}, {"skin": 7, "level_unlock": -2, "vip_skin": true}],
    "chick_skins": [{"skin": 8, "level_unlock": 7, "collection_card": -1}],
    "rescue_combo_skins": [
        {"skin": 1, "level_unlock": 9, "cow_skin": 11, "pig_skin": 12, "chick_skin": 13, "single_skin_char": "pig"},
        {"skin": 2, "level_unlock": 19, "cow_skin": 21, "single_skin_char": "cow"},
        {"skin": 3, "level_unlock": 29, "cow_skin": 31, "single_skin_char": "Pig"}]})";

class MainModelTest : public testing::Test {
    // The model is static, so the catalogue is loaded anew before each test.
    void SetUp() override { MainModel::LoadConfig(CATALOGUE); }
};

TEST_F(MainModelTest, ATrialSkinIsWornUntilASkinIsSelected) {
    MainModel::SelectSkin(4, Cow);
    MainModel::TrySkin(1, Cow);
    // Skin 0 is a valid trial and must not be taken for "no trial".
    MainModel::TrySkin(0, Pig);
    EXPECT_TRUE(MainModel::HasDefaultSkin(Cow));
    EXPECT_EQ(MainModel::currentSkinPig(), 0);

    // Selecting ends the trial of this hero only; the pig keeps its own.
    MainModel::SelectSkin(3, Cow);
    EXPECT_EQ(MainModel::currentSkinCow(), 3);
    EXPECT_EQ(MainModel::currentSkinPig(), 0);
}

TEST_F(MainModelTest, CardNoticesAreUniqueAndSkipTheChickAndOwnedSkins) {
    // Of these, the second {Cow, 9} is a duplicate, {Cow, 1} is owned as the default skin and the
    // chick takes no notices. The rest stay in order of arrival.
    const MainModel::CardNotice notices[] = {{Cow, 9}, {Pig, 9}, {Cow, 3}, {Cow, 9}, {Cow, 1}, {Chick, 9}, {Cow, 7}};
    for (const auto& notice : notices) MainModel::UpdateNoticeCardSkin(notice);
    MainModel::RemoveNoticeCardSkin({Cow, 3});
    // Removing a notice that is not there changes nothing.
    MainModel::RemoveNoticeCardSkin({Pig, 7});

    EXPECT_EQ(MainModel::notiCollectionCardSkin(), (std::vector<MainModel::CardNotice>{{Cow, 9}, {Pig, 9}, {Cow, 7}}));
}

// Cow skin 3 needs 5 cards, so 4 give no dot and 5 do. Buying the skin takes the dot away, and
// then a notice alone brings it back.
TEST_F(MainModelTest, ATabHasADotForAFullSetOfCardsOrANotice) {
    MainModel::SetCardSkinProgress(3, 4, Cow);
    EXPECT_FALSE(MainModel::CheckCollectableCardSkin(Cow));
    MainModel::SetCardSkinProgress(3, 5, Cow);
    EXPECT_TRUE(MainModel::CheckCollectableCardSkin(Cow));
    MainModel::BuySkin(3, Cow);
    EXPECT_FALSE(MainModel::CheckCollectableCardSkin(Cow));
    MainModel::UpdateNoticeCardSkin({Cow, 9});
    EXPECT_TRUE(MainModel::CheckCollectableCardSkin(Cow));

    EXPECT_TRUE(MainModel::CheckCollectableCardSkin(Pig)) << "an unowned skin that needs 0 cards has them all";
}

TEST_F(MainModelTest, LookupsLeaveOutAdventureAndCardSkins) {
    EXPECT_EQ(MainModel::GetSkinConfig(3, Cow).collection_card, 5);
    // Only cow skin 1 states a price, 10. These lookups ask for an adventure skin and for one the
    // pig does not have, and both still give 10.
    EXPECT_EQ(MainModel::GetSkinConfig(4, Cow).price, 10);
    EXPECT_EQ(MainModel::GetSkinConfig(3, Pig).price, 10);

    std::set<int> drawn;
    // The draw is random, so it is repeated until every possible skin has almost surely come up.
    // For the cow only 2 qualifies: 1 is owned, 3 needs cards and 4 belongs to the adventure.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(MainModel::GetRandomSkins(Cow));
        drawn.insert(MainModel::GetRandomSkins(Pig));
    }
    EXPECT_EQ(drawn, (std::set{2, 6})) << "the default skin is owned, and a VIP skin counts as owned";
    MainModel::BuySkin(2, Cow);
    EXPECT_EQ(MainModel::GetRandomSkins(Cow), MainModel::NO_SKIN);
}

TEST_F(MainModelTest, RescueOffersFollowTheLevelJustFinished) {
    // At level 4 the cow's 2 comes before 3. At level 7 the adventure skin is passed over and the
    // chick's 8 goes before the pig's 6. With nothing to offer, the result is skin -1 with the
    // hero Cow.
    const std::tuple<int, int, PlayerType> offers[] = {{4, 2, Cow}, {7, 8, Chick}, {5, -1, Cow}};
    for (const auto& [finished, skin, hero] : offers) {
        MainModel::SaveMapLevel(finished);
        EXPECT_EQ(MainModel::GetUnlockRescueSkin().skin, skin);
        EXPECT_EQ(MainModel::GetUnlockRescueSkin().skinType, hero);
        EXPECT_EQ(MainModel::GetUnlockRescueComboSkin().skin, -1);
    }

    MainModel::SaveMapLevel(9);
    const RescueComboSkinInfo combo = MainModel::GetUnlockRescueComboSkin();
    EXPECT_EQ(
        std::tie(combo.skin, combo.levelUnlock, combo.skinCow, combo.skinPig, combo.skinChick, combo.playerSingle),
        std::tuple(1, 9, 11, 12, 13, Pig));
    // The result is the combo's unlock level, not its number. Combo 1 is the only one that names a
    // pig skin. For the cow, combo 3 comes last and hides skin 21 of combo 2.
    EXPECT_EQ(MainModel::GetRescueComboSkin(12, Pig), 9);
    EXPECT_EQ(MainModel::GetRescueComboSkin(31, Cow), 29);
    EXPECT_EQ(MainModel::GetRescueComboSkin(21, Cow), -1) << "the hero's last combo decides";
}

TEST_F(MainModelTest, RescueOffersLeaveOutOwnedSkins) {
    // Purchases add up from row to row: once cow skin 2 is owned the offer at level 4 moves on to
    // 3, and with both owned none is left.
    const struct {
        int finished;
        std::pair<int, PlayerType> bought;
        int skin;
        PlayerType hero;
    } offers[] = {{7, {8, Chick}, 6, Pig}, {4, {2, Cow}, 3, Cow}, {4, {3, Cow}, -1, Cow}};
    for (const auto& offer : offers) {
        MainModel::BuySkin(offer.bought.first, offer.bought.second);
        MainModel::SaveMapLevel(offer.finished);
        EXPECT_EQ(MainModel::GetUnlockRescueSkin().skin, offer.skin);
        EXPECT_EQ(MainModel::GetUnlockRescueSkin().skinType, offer.hero);
    }
}

TEST_F(MainModelTest, AGiftIsASkinThePlayerLacksOfTheDrawnHeroElseOfAnother) {
    using Gift = std::pair<PlayerType, int>;
    // Collects the different results of 60 random draws. An empty draw is recorded as {Cow,
    // NO_SKIN}, so "nothing left" can be compared like any other result.
    const auto drawAll = [](std::optional<PlayerType> hero) {
        std::set<Gift> drawn;
        for (int draw = 0; draw < 60; ++draw) {
            const auto gift = MainModel::DrawLackingSkin(hero, MainModel::IsPlainSkin);
            drawn.insert(gift ? Gift{gift->hero, gift->skin} : Gift{Cow, MainModel::NO_SKIN});
        }
        return drawn;
    };
    // IsPlainSkin rules out skin 3, which needs cards, and skin 4 of the adventure, which leaves 2
    // as the cow's only gift.
    EXPECT_EQ(drawAll(Cow), (std::set<Gift>{{Cow, 2}}));
    EXPECT_EQ(drawAll(std::nullopt), (std::set<Gift>{{Cow, 2}, {Pig, 6}, {Chick, 8}}));
    MainModel::BuySkin(2, Cow);
    EXPECT_EQ(drawAll(Cow), (std::set<Gift>{{Pig, 6}, {Chick, 8}})) << "the VIP skin 7 counts as the pig's";
    MainModel::BuySkin(6, Pig);
    MainModel::BuySkin(8, Chick);
    // With no plain skin lacking for any hero, the draw gives no value even though a hero was
    // asked for.
    EXPECT_EQ(drawAll(Pig), (std::set<Gift>{{Cow, MainModel::NO_SKIN}}));
    // VIP ownership holds for the hero whose list has the skin, not for the number alone.
    EXPECT_TRUE(MainModel::HasSkin(7, Pig));
    EXPECT_FALSE(MainModel::HasSkin(7, Cow));
}

TEST_F(MainModelTest, AComboIsThePlayersWhenBoughtVipOrAllThreeSkinsAre) {
    MainModel::BuySkin(2, Cow);
    MainModel::BuySkin(6, Pig);
    const struct {
        StoreComboSkinConfig combo;
        bool has;
    } cases[] = {
        {{{.skin = 50}, 2, 6, 8}, false},                   // the chick lacks 8
        {{{.skin = 51}, 2, 7, 1}, true},                    // owned, VIP and a default
        {{{.skin = 52, .vip_skin = true}, 3, 3, 3}, true},  // a VIP combo
    };
    for (const auto& each : cases) EXPECT_EQ(MainModel::HasComboSkin(each.combo), each.has) << each.combo.skin;
    // Buying the combo is enough by itself: the chick still does not own 8.
    MainModel::BuyComboSkin(50);
    EXPECT_TRUE(MainModel::HasComboSkin(cases[0].combo));
}

TEST_F(MainModelTest, ARescueComboIsOfferedUntilThePlayerHasAllItsSkins) {
    MainModel::SaveMapLevel(9);
    // Owning two of the three skins, the single pig skin among them, does not end the offer.
    for (const auto& [skin, hero] : {std::pair{12, Pig}, {11, Cow}}) {
        MainModel::BuySkin(skin, hero);
        EXPECT_EQ(MainModel::GetUnlockRescueComboSkin().levelUnlock, 9) << "still lacks the chick's 13";
    }
    MainModel::BuySkin(13, Chick);
    EXPECT_EQ(MainModel::GetUnlockRescueComboSkin().levelUnlock, -1);
    EXPECT_EQ(MainModel::GetUnlockRescueComboSkin().skin, -1);
}

TEST_F(MainModelTest, CountsAddUpAndStarsAreOverwritten) {
    // The ad counts are added, 1 + 2 = 3, so a requirement of 3 is met and one of 4 is not. Stars
    // keep the latest result, even a poorer one.
    MainModel::UpdateWatchAdsSkin(2, 1);
    MainModel::UpdateWatchAdsSkin(2, 2);
    MainModel::SaveStarLevelAdventure(0, 3);
    MainModel::SaveStarLevelAdventure(0, 1);
    // Reads the player's data back from storage, so the checks below cover what was saved.
    MainModel::LoadUserInfo();

    EXPECT_TRUE(MainModel::HasUnlockComboSkin(2, 3));
    EXPECT_FALSE(MainModel::HasUnlockComboSkin(2, 4));
    EXPECT_EQ(MainModel::GetStarLevelAdventure(0), 1);
}

}  // namespace
}  // namespace grove
