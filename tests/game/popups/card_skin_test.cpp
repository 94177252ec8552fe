/*
 * Wins a level to have four skin cards dealt, claims them with or without a video, and compares
 * the collection with what the cards showed. Promised reads the cards from the scene and Collected
 * reads the saved progress, both as counts for each hero and skin, so they can be compared
 * directly. The promise has to be read before claiming, while the cards are still on the table.
 * The later tests buy skins beforehand to narrow down what can be dealt.
 */
#include "engine/rig/rig.h"
#include "game/home/home_fixture.h"
#include "popups/card_skin_item.h"

#include <map>

namespace grove {
namespace {

class CardSkinTest : public HomeTest {
protected:
    using Collection = std::map<std::pair<PlayerType, int>, int>;

    // Makes cards due from level 1, the level that Deal wins.
    CardSkinTest() { LaunchHome("remote LEVEL_SHOW_CARDSKIN 1"); }

    void Deal() {
        Win(1, 0);
        // The claim button comes last, and the extra half second lets the table settle.
        Play("until button ClaimCardSkin\nwait 0.5");
    }
    /// What the first `count` cards on the table promise.
    static Collection Promised(int count) {
        Collection cards;
        for (int i = 0; i < count; ++i) {
            // The first two children are the free cards and the next two those for a video, so a
            // count of 2 or 4 picks what a claim should credit.
            const Node& card = Scenes::FindNode("cards")->Child(i);
            const PlayerType hero = card.Get<CardSkinItem>()->playerType;
            const Node& figure = *card.FindChild(hero == PlayerType::Cow ? "skeleton-cow" : "skeleton-pig");
            // The rig's skin is named by its number, so this reads what the player sees rather
            // than the card's data.
            const int skin = std::stoi(figure.Get<Rig>()->Skin());
            // A skin that takes 40 cards or more gets 10 from a card, others 5. Adding matters as
            // two cards may show the same skin: two of 5 for one skin promise 10.
            cards[{hero, skin}] += MainModel::GetSkinConfig(skin, hero).collection_card >= 40 ? 10 : 5;
        }
        return cards;
    }
    static Collection Collected() {
        Collection cards;
        for (const auto& [skin, count] : MainModel::cowCardSkinsProgress) cards[{PlayerType::Cow, skin}] = count;
        for (const auto& [skin, count] : MainModel::pigCardSkinsProgress) cards[{PlayerType::Pig, skin}] = count;
        return cards;
    }
};

TEST_F(CardSkinTest, ClaimCreditsTheFreeCardsAfterVideosThatDidNotPay) {
    Deal();
    const Collection promised = Promised(2);
    // One video is closed early and one is missing. Neither may credit anything or take away the
    // free claim.
    Play(R"(video close
            tap ClaimCardSkinAds
            wait 2
            video none
            tap ClaimCardSkinAds
            wait 5)");
    EXPECT_EQ(Collected(), Collection{});
    // Both buttons go within 0.1 seconds, so nothing can be claimed twice. The popup is still
    // there at 3.8 seconds and gone at 4.4.
    Play(R"(tap ClaimCardSkin
            wait 0.1
            expect buttons lacks "ClaimCardSkin"
            expect buttons lacks "ClaimCardSkinAds"
            wait 3.7
            expect popups == ["UnlockCardSkin"]
            wait 0.6
            expect popups == [])");
    EXPECT_EQ(Collected(), promised);
    // One notice for each hero and skin, even where two cards shared a skin.
    EXPECT_EQ(MainModel::notiCollectionCardSkin().size(), promised.size());
}

TEST_F(CardSkinTest, AVideoCreditsAllFourAndOnlySkinsThePlayerLacksAreDealt) {
    // Of the free cards each hero lacks skin 5; it owns every video card, so those are dealt of skin 5 too.
    using namespace GameConstant;
    for (const auto& [hero, table] : {std::pair{PlayerType::Cow, M_FREE_COW_SKIN},
                                      {PlayerType::Cow, M_AD_COW_SKIN},
                                      {PlayerType::Pig, M_FREE_PIG_SKIN},
                                      {PlayerType::Pig, M_AD_PIG_SKIN}}) {
        for (const int skin : table) {
            // Leaving out skin 5 makes it the one card skin that can still be dealt.
            if (skin != 5) MainModel::BuySkin(skin, hero);
        }
    }
    Deal();
    const Collection promised = Promised(4);
    // Checks the deal itself; the comparison after the claim would also hold for wrong skins.
    for (const auto& [card, count] : promised) EXPECT_EQ(card.second, 5);
    Play(R"(tap ClaimCardSkinAds
            until state popups == []
            expect events has "WATCH_AD_CLAIM_ALL_CARDSKINS")");
    EXPECT_EQ(Collected(), promised);
    for (const auto& [hero, skin] : MainModel::notiCollectionCardSkin()) EXPECT_EQ(skin, 5);
}

TEST_F(CardSkinTest, CardsGoToAHeroWhoLacksACardSkinAndNoneAreDealtOnceEveryOneIsOwned) {
    using namespace GameConstant;
    const auto own = [](PlayerType hero, const auto& table) {
        for (const int skin : table) MainModel::BuySkin(skin, hero);
    };
    // With both tables owned the cow lacks nothing, so the four cards must fall to the pig.
    own(PlayerType::Cow, M_FREE_COW_SKIN);
    own(PlayerType::Cow, M_AD_COW_SKIN);
    Deal();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Scenes::FindNode("cards")->Child(i).Get<CardSkinItem>()->playerType, PlayerType::Pig) << i;
    Play("tap ClaimCardSkinAds\nuntil state popups == []");

    // Now neither hero lacks a card skin, and the popup has to stay away.
    own(PlayerType::Pig, M_FREE_PIG_SKIN);
    own(PlayerType::Pig, M_AD_PIG_SKIN);
    Win(7, 0);  // which would earn cards, as level 1 did
    Play("wait 2\nexpect popups lacks \"UnlockCardSkin\"");
}

}  // namespace
}  // namespace grove
