#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/store/shop_fixture.h"

#include <regex>

namespace grove {
namespace {

class SpecialShopTest : public ShopTest {
protected:
    void Open() {
        MainController::OpenPopup(PopupType::Shop, true);
        Play("wait 0.5");
    }

    static std::string CoinText() { return Scenes::FindNode("coin-offer")->Get<Label>()->Text(); }
    static std::string PriceText() { return Scenes::FindNode("button-heart")->GetInChildren<Label>()->Text(); }
    /// The amount a label shows, without its thousands separators.
    static int Amount(std::string text) {
        std::erase(text, ',');
        return std::stoi(text);
    }
    static int CoinOffer() { return Amount(CoinText()); }
    static int HeartPrice() { return Amount(PriceText()); }
};

// The offers are written as the balance below them is: 500 to 1,900 coins, and a heart for 1,000 to 1,900.
TEST_F(SpecialShopTest, ItsAmountsCarryThousandsSeparators) {
    GoHome(3, 0);
    for (int opening = 0; opening < 8; ++opening) {
        Open();
        EXPECT_TRUE(std::regex_match(CoinText(), std::regex(R"(\+(1,[0-9]|[5-9])00)"))) << CoinText();
        EXPECT_TRUE(std::regex_match(PriceText(), std::regex("1,[0-9]00"))) << PriceText();
        Tap("BackOnclick");
        Play("wait 0.5");
    }
}

TEST_F(SpecialShopTest, EachVideoPaysOnce) {
    GoHome(3, 0);
    // Each hero lacks only skin 9 and its vip skin, which counts as owned.
    for (const PlayerType hero : HEROES) {
        for (const StoreSkinConfig& entry : MainModel::storeConfig.SkinsOf(hero)) {
            if (!entry.vip_skin && entry.skin != 9) MainModel::BuySkin(entry.skin, hero);
        }
    }
    const int skins = MainModel::totalSkin();
    Open();
    Tap("Item1Onclick");
    Tap("Item2Onclick");
    EXPECT_EQ(MainModel::totalSkin(), skins + 1);
    EXPECT_EQ(std::ranges::count(HEROES, 9, MainModel::CurrentSkin), 1);
    EXPECT_EQ(MainModel::totalCoin, CoinOffer());
    EXPECT_EQ(Reports("SPECIAL_SHOP_BUY_SKIN"), 1);
    Play("expect buttons lacks \"Item1Onclick\"\nexpect buttons lacks \"Item2Onclick\"");
    Tap("BackOnclick");
    Play("expect popups == []");
}

TEST_F(SpecialShopTest, AnUnpaidVideoLeavesBothOffersOpen) {
    GoHome(3, 0);
    Open();
    for (const char* video : {"video close", "video none"}) {
        Play(video);
        Tap("Item1Onclick");
        Tap("Item2Onclick");
    }
    EXPECT_EQ(MainModel::totalSkin(), 3);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(Reports("SPECIAL_SHOP_BUY_SKIN"), 0);
    Play("expect buttons has \"Item1Onclick\"\nexpect buttons has \"Item2Onclick\"");

    // The next video that is watched to the end still pays, and is reported once.
    Play("video reward");
    Tap("Item1Onclick");
    EXPECT_EQ(MainModel::totalSkin(), 4);
    EXPECT_EQ(Reports("SPECIAL_SHOP_BUY_SKIN"), 1);
    Play("expect buttons lacks \"Item1Onclick\"");
}

TEST_F(SpecialShopTest, HeartsAreSoldWhileTheCoinsLast) {
    GoHome(3, 0);
    Open();
    Play("expect buttons lacks \"Item3Onclick\"");
    const int hearts = MainModel::totalHeart;
    MainController::UpdateCoin(2 * HeartPrice());
    Tap("Item3Onclick");
    Tap("Item3Onclick");
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(Reports("SPECIAL_SHOP_BUY_LIVE"), 2);
    Play("expect buttons lacks \"Item3Onclick\"");
}

TEST_F(SpecialShopTest, TheSkinOfferPassesToAHeroWhoLacksOneAndIsSoldOutWhenNoneDoes) {
    GoHome(3, 0);
    // Only the pig lacks a skin: its 9.
    for (const PlayerType hero : HEROES) {
        for (const StoreSkinConfig& entry : MainModel::storeConfig.SkinsOf(hero)) {
            if (hero != PlayerType::Pig || entry.skin != 9) MainModel::BuySkin(entry.skin, hero);
        }
    }
    for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        const int skins = MainModel::totalSkin();
        Tap("Item1Onclick");
        EXPECT_EQ(MainModel::totalSkin(), skins + 1);
        EXPECT_TRUE(MainModel::OwnsSkin(9, PlayerType::Pig));
        Tap("BackOnclick");
        if (opening < 3) std::erase(MainModel::unlockPigSkins, 9);
    }
    // Sold out, the card says so: its greyed button has neither the video sign nor the offer's words.
    Open();
    Play(R"(expect buttons lacks "Item1Onclick"
            expect buttons has "Item2Onclick"
            expect texts has "SOLD OUT")");
    EXPECT_EQ(Scenes::FindNode("avatar")->Get<Image>()->GetSprite()->name, "icons/gift-big");
    const Node& button = *Scenes::FindNode("button-skin");
    EXPECT_FALSE(button.FindChild("icon")->IsActive());
    EXPECT_EQ(button.FindChild("text")->Get<Label>()->Text(), "SOLD OUT");

    // A skin to sell again, at the next opening, brings back the video button.
    Tap("BackOnclick");
    std::erase(MainModel::unlockPigSkins, 9);
    Open();
    Play(R"(expect buttons has "Item1Onclick"
            expect texts lacks "SOLD OUT")");
    EXPECT_TRUE(button.FindChild("icon")->IsActive());
    EXPECT_EQ(button.FindChild("text")->Get<Label>()->Text(), "FREE");
}

}  // namespace
}  // namespace grove
