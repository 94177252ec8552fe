/*
 * Has the cow bump a haystack, then makes the four picks of the reward panel and checks what they
 * pay. The tests change the lists of owned skins while the panel is open and before the first
 * pick, which decides what the card can be. Rewards vary within ranges, so amounts are checked by
 * their limits and card pieces by their total.
 */
#include "core/game_constant.h"
#include "core/main_model.h"
#include "game/game_fixture.h"

namespace grove {
namespace {

using enum PlayerType;

// Goes through skin numbers 0 to 29, so pieces credited to a skin that should not get them are
// counted too.
int CardPieces(PlayerType hero) {
    int pieces = 0;
    for (int skin = 0; skin < 30; ++skin) pieces += MainModel::GetCardSkinProgress(skin, hero);
    return pieces;
}

/// The cow bumps the haystack, and the four picks are paid for with videos that play to the end.
TEST_F(GameTest, TheLuckyCardIsOfASkinNotYetOwnedAndOnlyTheCoinsAreLostWithTheLevel) {
    Play("level level-test-lucky\nuntil playing\ndown Right\nuntil button GetLuckyRewardOnclick\nup Right");
    // Of each list of skins the card may come from, one is still to be had.
    using namespace GameConstant;
    // Marks every skin but the first as owned and returns that first one: {4, 7, 9} adds 7 and 9
    // and returns 4. The list must not be empty.
    const auto allBut = [](const auto& skins, std::vector<int>& owned) {
        owned.insert(owned.end(), skins.begin() + 1, skins.end());
        return skins.front();
    };
    MainModel::unlockCowSkins = {};
    MainModel::unlockPigSkins = {};
    const std::pair<PlayerType, int> unowned[] = {{Cow, allBut(M_AD_COW_SKIN, MainModel::unlockCowSkins)},
                                                  {Cow, allBut(M_FREE_COW_SKIN, MainModel::unlockCowSkins)},
                                                  {Pig, allBut(M_AD_PIG_SKIN, MainModel::unlockPigSkins)},
                                                  {Pig, allBut(M_FREE_PIG_SKIN, MainModel::unlockPigSkins)}};
    const int hearts = MainModel::totalHeart;
    const int coins = MainModel::totalCoin;

    Play("tap GetLuckyRewardOnclick 1\nwait 1");
    const int firstCoins = MainModel::levelCoin;
    // 100 to 300 coins at five to a unit make 20 to 60.
    EXPECT_GE(firstCoins, 20);
    EXPECT_LE(firstCoins, 60);
    for (int pick = 1; pick < 4; ++pick) Play("tap GetLuckyRewardOnclick\nwait 2");
    Play("wait 1.5\nexpect texts lacks \"LUCKY REWARD\"");

    EXPECT_GE(MainModel::levelCoin - firstCoins, 20);
    EXPECT_LE(MainModel::levelCoin - firstCoins, 60);
    EXPECT_GE(MainModel::totalHeart - hearts, 1);
    EXPECT_LE(MainModel::totalHeart - hearts, 2);
    int cards = 0;
    for (const auto& [hero, skin] : unowned) cards += MainModel::GetCardSkinProgress(skin, hero);
    EXPECT_EQ(cards, 5);
    // The total over the 30 skin numbers equals the pieces of the four unowned skins, so none went
    // to a skin already owned.
    EXPECT_EQ(CardPieces(Cow) + CardPieces(Pig), 5);
    EXPECT_EQ(CardPieces(Chick), 0);

    const int wonHearts = MainModel::totalHeart;
    Play("go home");
    // Going home without a win drops the level's coins, while the hearts and pieces stay.
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_EQ(MainModel::totalHeart, wonHearts);
    EXPECT_EQ(CardPieces(Cow) + CardPieces(Pig), 5);
}

TEST_F(GameTest, OnceEveryCardSkinIsOwnedTheCardHaystackHoldsCoins) {
    Play("level level-test-lucky\nuntil playing\ndown Right\nuntil button GetLuckyRewardOnclick\nup Right");
    using namespace GameConstant;
    for (const auto& table : {M_FREE_COW_SKIN, M_AD_COW_SKIN})
        MainModel::unlockCowSkins.insert(MainModel::unlockCowSkins.end(), table.begin(), table.end());
    for (const auto& table : {M_FREE_PIG_SKIN, M_AD_PIG_SKIN})
        MainModel::unlockPigSkins.insert(MainModel::unlockPigSkins.end(), table.begin(), table.end());
    Play("tap GetLuckyRewardOnclick 1\nwait 1");
    for (int pick = 1; pick < 4; ++pick) Play("tap GetLuckyRewardOnclick\nwait 2");
    Play("wait 1.5\nexpect texts lacks \"LUCKY REWARD\"");

    EXPECT_EQ(CardPieces(Cow) + CardPieces(Pig), 0);
    // Two haystacks of 100 to 300 coins, and the card's 500; five coins are a unit.
    EXPECT_GE(MainModel::levelCoin, (200 + MainModel::SKIN_STAND_IN_COINS) / COIN_RATIO);
    // With 500 for the card the limits are 700 / 5 = 140 and 1100 / 5 = 220.
    EXPECT_LE(MainModel::levelCoin, (600 + MainModel::SKIN_STAND_IN_COINS) / COIN_RATIO);
}

}  // namespace
}  // namespace grove
