/*
 * Plays the skin store as a player would, by popups, taps and touches, and compares the model with
 * what the cards and counters show. Tests begin at home with a level and a coin balance, prepare
 * skins, cards or a single combo, and only then open the store, since an open card reflects what
 * the model held before. The helpers find their nodes in the live scene, so they need the store to
 * be open on the right tab. Some tests go on into a level to see which skins the heroes really
 * wear.
 */
#include "core/level_config.h"
#include "core/remote_config.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/store/shop_fixture.h"
#include "level/hero/player.h"
#include "store/store_card.h"
#include "store/store_tabs.h"

#include <ranges>

namespace grove {
namespace {

using enum PlayerType;

class StoreTest : public ShopTest {
protected:
    // The skin and hero travel as the popup's data, and the store opens on that hero's tab. The
    // half second lets the popup finish opening before a test looks for cards.
    void OpenAt(PlayerType hero, int skin) {
        MainController::OpenPopup(PopupType::Store, true, RescueSkinInfo{skin, hero});
        Play("wait 0.5");
    }

    /// Opens the store with this combo as the only one.
    void OpenCombo(const StoreComboSkinConfig& combo) {
        // This replaces the whole list, so it has to come before the tap. A second call in the
        // same test swaps the combo for the next opening.
        MainModel::storeConfig.combo_skins = {combo};
        Tap("ShopOnclick");
    }

    // The combo is skin 77, made of the cow's skin 2, the pig's 3 and the chick's 4. A
    // collection_card of -1 asks for no cards. Combo(900, 2, -2), for instance, costs 900 coins or
    // two videos and has no level to wait for.
    static StoreComboSkinConfig Combo(int price, int videos, int level) {
        return {{.skin = 77, .price = price, .level_unlock = level, .collection_card = -1}, 2, 3, 4, videos};
    }

    // Asks the hero tab afresh at each call, so it finds only cards of the hero whose tab is open.
    static Node& Card(int skin) { return Scenes::Find<StoreHeroTab>()->FindIdItem(skin)->GetNode(); }

    void TapBody(const Node& card) {
        const Rect view = Screen::View();
        const Vec2 point = card.Position() - view.min;
        // A touch is given as shares of the view with y counted from the top, while positions grow
        // upwards. A card at (320, 540) from the corner of a 1280 by 720 view is touched at "0.25
        // 0.25".
        const std::string at = fmt::format("{} {}", point.x / view.Size().x, 1 - point.y / view.Size().y);
        Play(fmt::format("touch 0 down {0}\nwait 0.1\ntouch 0 up {0}\nwait 0.1", at));
    }

    /// The names of the buttons and the lock that a card shows.
    static std::string Actions(const Node& card) {
        // Names follow the order of the children, parted by one space, as in "button-try
        // button-buy". A card with nothing active gives the empty string.
        std::string names;
        for (const Node& action : card.FindChild("actions")->Children()) {
            if (action.IsActive()) names += (names.empty() ? "" : " ") + action.name;
        }
        return names;
    }

    // Needs a store opened by OpenCombo: with one combo there is one card to find.
    static std::string ComboActions() { return Actions(Scenes::Find<StoreCard>()->GetNode()); }
    static Label& Counter() { return *Scenes::FindNode("store-coins")->Get<Label>(); }
    /// Presses an arrow for that long, and lets the row come to rest `rest` seconds later.
    void PressArrow(std::string_view arrow, double seconds, double rest = 1) {
        const Rect view = Screen::View();
        const Vec2 point = Scenes::FindNode(arrow)->Position() - view.min;
        const std::string at = fmt::format("{} {}", point.x / view.Size().x, 1 - point.y / view.Size().y);
        // With zero seconds no wait is written between down and up, which makes a click shorter
        // than a frame.
        Play(fmt::format("touch 0 down {0}\n{1}touch 0 up {0}\nwait {2}", at,
                         seconds > 0 ? fmt::format("wait {}\n", seconds) : "", rest));
    }

    /// At home, with the cards counted so far of the cow's card skins, skin by skin, and those skins of `owner`'s
    /// bought.
    void HomeWith(std::initializer_list<std::pair<int, int>> cowCards, PlayerType owner,
                  std::initializer_list<int> bought) {
        // The cards are always the cow's, whoever the owner is. HomeWith({{5, 10}, {6, 9}}, Chick,
        // {25, 6}) gives the cow ten and nine cards, and the chick skins 25 and 6.
        GoHome(10, 0);
        for (const auto& [skin, cards] : cowCards) MainModel::SetCardSkinProgress(skin, cards, Cow);
        for (const int skin : bought) MainModel::BuySkin(skin, owner);
    }

    static bool IsGrey(std::string_view arrow) { return Scenes::FindNode(arrow)->Get<Image>()->IsGreyscale(); }
};

// Skin 6 stands in the table twice: the chick owns it and can select it, while the cow is one card
// short and is offered nothing. Ownership is kept per hero.
TEST_F(StoreTest, EachKindOfSkinOffersItsOwnButtons) {
    HomeWith({{5, 10}, {6, 9}}, Chick, {25, 6});
    const struct {
        PlayerType hero;
        int skin;
        const char* actions;
    } cases[] = {
        {Cow, 1, ""},                        // worn
        {Cow, 3, "button-try button-buy"},   // for coins
        {Cow, 2, "button-get"},              // its level is passed
        {Cow, 16, "level-lock button-try"},  // its level lies ahead
        {Cow, 21, "button-select"},          // vip
        {Cow, 5, "button-reveal"},           // all its cards
        {Cow, 6, ""},                        // one card short
        {Chick, 25, "button-select"},        // owned before its level: nothing to try
        {Chick, 27, "button-adventure"},     // caged
        {Chick, 6, "button-select"},         // freed
    };
    for (const auto& each : cases) {
        OpenAt(each.hero, each.skin);
        EXPECT_EQ(Actions(Card(each.skin)), each.actions) << "skin " << each.skin;
        Tap("CloseOnclick");
    }
    // The vip skin could be selected above although the model does not list it as owned.
    EXPECT_FALSE(MainModel::OwnsSkin(21, Cow));
}

// A card skin counts its cards only while they are what it waits for: one that the player has, revealed or bought in
// the special shop, shows no count.
TEST_F(StoreTest, ACardSkinCountsItsCardsUntilThePlayerHasIt) {
    // Ten cards make a full set here. Skin 6 has its ten and is owned as well, and skin 9 is owned
    // without a single card.
    HomeWith({{5, 9}, {6, 10}}, Cow, {6, 9});
    const struct {
        int skin;
        const char* count;  ///< Empty: none shown.
    } cases[] = {
        {5, "9/10"},  // one card short
        {6, ""},      // revealed
        {9, ""},      // bought with no card
        {3, ""},      // no card skin
    };
    for (const auto& each : cases) {
        OpenAt(Cow, each.skin);
        // The label's text counts only while its node is active, so a hidden label with text left
        // in it passes as no count.
        const Node& count = *Card(each.skin).FindChild("stage/card-count");
        EXPECT_EQ(count.IsActive() ? count.Get<Label>()->Text() : "", each.count) << "skin " << each.skin;
        Tap("CloseOnclick");
    }
}

TEST_F(StoreTest, BoughtGotAndTriedSkinsAreWornInTheNextLevel) {
    GoHome(7, 600);
    Tap("ShopOnclick");
    Tap("TabCowSkinOnclick");
    // The cow's skin 3 costs 500, which leaves 100 of the 600 coins.
    Tap("BuyCoinOnclick");
    EXPECT_EQ(Counter().Text(), "100");
    Tap("SelectOnclick");
    Tap("TabChickSkinOnclick");
    // The video for a try puts the chick in skin 2 for the next level without adding it to the
    // chick's skins, which still are only 1 below.
    Tap("TryOnclick");
    Tap("CloseOnclick");
    OpenAt(Pig, 4);
    Tap("GetOnclick");
    Tap("SelectOnclick");
    Tap("CloseOnclick");
    EXPECT_EQ(MainModel::totalCoin, 100);
    EXPECT_EQ(MainModel::unlockPigSkins, (std::vector{1, 4}));
    EXPECT_EQ(MainModel::unlockChickSkins, std::vector{1});

    const LevelConfig& lists = *LevelConfig::instance;
    // The override is keyed by level name, so level 7 is turned into its real index and that into
    // a name. It must be in place before play is tapped.
    RemoteConfig::testLevels[lists.GetLevelName(lists.GetRealLevelIndex(7))] = "test-meadow";
    Play("tap PlayOnclick\nuntil scene level\nuntil playing");
    EXPECT_EQ(Player::Find(Cow)->Skeleton().Skin(), "3");
    EXPECT_EQ(Player::Find(Pig)->Skeleton().Skin(), "4");
    EXPECT_EQ(Player::Find(Chick)->Skeleton().Skin(), "2");
}

// The balance of 499 is one coin short of the 500 that the cow's skin costs.
TEST_F(StoreTest, TooFewCoinsAndUnpaidVideosChangeNothing) {
    GoHome(7, 499);
    Tap("ShopOnclick");
    Tap("BuyCoinOnclick");
    Tap("TabCowSkinOnclick");
    // The counter loses its green for a moment when the coins do not suffice. A look after 0.08
    // seconds catches that, and a second later the colour is back.
    Play("tap BuyCoinOnclick\nwait 0.08");
    EXPECT_EQ(Counter().GetColor().g, 0);
    Play("wait 1");
    EXPECT_EQ(Counter().GetColor().g, 1);
    Tap("CloseOnclick");

    OpenAt(Cow, 2);
    // Closing a video early and having none to show must both leave the get and the try without
    // effect.
    for (const char* outcome : {"video close", "video none"}) {
        Play(outcome);
        Tap("GetOnclick");
        Tap("TryOnclick");
    }
    EXPECT_EQ(MainModel::totalCoin, 499);
    EXPECT_EQ(MainModel::totalSkin(), 3);
    EXPECT_EQ(MainModel::currentSkinCow(), 1);
    EXPECT_TRUE(MainModel::unlockComboSkins.empty());
}

TEST_F(StoreTest, TheTabsDotStaysUntilCardsAreSeenAndFullSetsRevealed) {
    GoHome(7, 0);
    // Fifteen cards are more than a set, so nothing of skin 5 may stay hidden and the share must
    // not go below 0. Skin 6 has five of ten, which hides half.
    MainModel::SetCardSkinProgress(5, 15, Cow);
    MainModel::SetCardSkinProgress(6, 5, Cow);
    MainModel::UpdateNoticeCardSkin({Cow, 6});
    OpenAt(Cow, 5);
    const Node& dot = *Scenes::FindNode("toggle-cow")->FindChild("dot");
    EXPECT_FALSE(Scenes::FindNode("toggle-pig")->FindChild("dot")->IsActive());
    // The mask covers the part of the skin still to be earned, so its height over the rig's height
    // is the share of missing cards.
    const auto hiddenShare = [](int skin) {
        const Node& icon = *Card(skin).FindChild("stage/icon-skin");
        return icon.FindChild("mask")->Get<Widget>()->Size().y / icon.Get<Rig>()->LocalBounds().Size().y;
    };
    EXPECT_EQ(hiddenShare(5), 0);
    EXPECT_NEAR(hiddenShare(6), 0.5f, 0.01f);

    Tap("RevealCardSkinOnClick");
    EXPECT_TRUE(MainModel::OwnsSkin(5, Cow));
    EXPECT_EQ(Actions(Card(5)), "button-select");
    // Skin 5 is dealt with, but the new cards of skin 6 have not been looked at and keep the dot
    // lit.
    EXPECT_TRUE(dot.IsActive());

    // A tap on the card itself, not on a button, highlights it and counts as having seen its
    // cards.
    TapBody(Card(6));
    EXPECT_TRUE(Card(6).FindChild("outline")->IsActive());
    EXPECT_FALSE(dot.IsActive());
}

// The three heroes start with one skin each. The combo adds one to each, hence 6, and a single
// select dresses them all, after which the card has no button left.
TEST_F(StoreTest, ABoughtComboDressesAllThree) {
    GoHome(7, 900);
    OpenCombo(Combo(900, 0, -2));
    Tap("BuyCoinOnclick");
    Tap("SelectOnclick");
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::totalSkin(), 6);
    EXPECT_EQ(MainModel::currentSkinCow(), 2);
    EXPECT_EQ(MainModel::currentSkinPig(), 3);
    EXPECT_EQ(MainModel::currentSkinChick(), 4);
    EXPECT_EQ(ComboActions(), "");
}

TEST_F(StoreTest, ACombosThreeSkinsWonOneByOneMakeItOwned) {
    GoHome(7, 900);
    for (const auto& [skin, hero] : {std::pair{2, Cow}, {3, Pig}, {4, Chick}}) MainModel::BuySkin(skin, hero);
    // One round has a combo for coins and the other a combo for videos; neither may still ask for
    // its price once the three parts are owned.
    for (const auto& [price, videos] : {std::pair{900, 0}, {0, 2}}) {
        SCOPED_TRACE(price);
        OpenCombo(Combo(price, videos, -2));
        EXPECT_EQ(ComboActions(), "button-select");
        Tap("CloseOnclick");
    }
}

// The parameter is the coin balance that the player starts with.
class ComboVideoTest : public StoreTest, public testing::WithParamInterface<int> {};

// The first of two videos only moves the count to 1/2, and the second grants the combo. Starting
// with 5000 coins, enough for the price of 900, shows that the goal is not charged as a purchase
// too.
TEST_P(ComboVideoTest, TheVideoGoalGrantsItAndTakesNoCoins) {
    GoHome(7, GetParam());
    OpenCombo(Combo(900, 2, -2));
    Tap("WatchAdsOnclick");
    Play(R"(expect texts has "1/2")");
    EXPECT_EQ(MainModel::totalSkin(), 3);
    Tap("WatchAdsOnclick");
    EXPECT_EQ(MainModel::unlockComboSkins, std::vector{77});
    EXPECT_EQ(MainModel::totalSkin(), 6);
    EXPECT_EQ(MainModel::totalCoin, GetParam());
    EXPECT_EQ(ComboActions(), "button-select");
}

INSTANTIATE_TEST_SUITE_P(Coins, ComboVideoTest, testing::Values(0, 5000));

// For a player at level 7 a combo of level 7 is still locked and one of level 6 can be taken: the
// level has to be passed, not just reached.
TEST_F(StoreTest, ALevelComboWaitsForItsLevel) {
    GoHome(7, 0);
    OpenCombo(Combo(0, 0, 7));
    EXPECT_EQ(ComboActions(), "level-lock");
    Tap("CloseOnclick");
    OpenCombo(Combo(0, 0, 6));
    Tap("GetOnclick");
    EXPECT_EQ(MainModel::unlockComboSkins, std::vector{77});
}

TEST_F(StoreTest, TheCounterShowsTheCoinsOfAVideo) {
    GoHome(3, 120);
    // The data here is a plain false, not a skin, and it opens a tab without the right arrow. The
    // video there adds 500 coins to the 120.
    MainController::OpenPopup(PopupType::Store, true, false);
    Play("wait 0.5\nexpect buttons lacks \"NextRightPointDown\"");
    Tap("OnclickAds");
    Play("wait 1");
    EXPECT_EQ(MainModel::totalCoin, 620);
    EXPECT_EQ(Counter().Text(), "620");

    // The next opening without data forgets this one's tab.
    Tap("CloseOnclick");
    Tap("ShopOnclick");
    EXPECT_TRUE(Scenes::FindNode("tab-combo"));
}

TEST_F(StoreTest, TheMascotDancesTwiceAndThenRests) {
    GoHome(3, 0);
    Play("tap BuyCoinInShopOnclick\nwait 0.1");
    const Rig& mascot = *Scenes::FindNode("tab-package")->GetInChildren<Rig>();
    // After one and a half lengths the second round is under way, so a mascot that danced only
    // once would already be idle.
    session.Wait(1.5 * mascot.Current().Length());
    EXPECT_EQ(mascot.Current().Name(), "dance");
    Play("wait 12");
    EXPECT_EQ(mascot.Current().Name(), "idle");
}

TEST_F(StoreTest, AHeldArrowScrollsToTheEndAndTurnsGrey) {
    GoHome(3, 0);
    Tap("ShopOnclick");
    const ScrollView& row = *Scenes::FindNode("tab-combo")->Get<ScrollView>();
    EXPECT_TRUE(IsGrey("arrow-left"));
    // One second on the right arrow covers about half the row. The next hold starts from there and
    // lasts 1.5 seconds, enough for the rest.
    Play("touch 0 down 0.86 0.875\nwait 1\ntouch 0 up 0.86 0.875\nwait 1");
    EXPECT_NEAR(row.NormalizedPosition(), 0.5f, 0.02f);
    EXPECT_FALSE(IsGrey("arrow-left") || IsGrey("arrow-right"));
    Play("touch 0 down 0.86 0.875\nwait 1.5");
    EXPECT_FLOAT_EQ(row.NormalizedPosition(), 1);
    EXPECT_TRUE(IsGrey("arrow-right"));
}

TEST_F(StoreTest, AClickOnAnArrowMovesTheRowOneCardAtEachShapeOfScreen) {
    GoHome(3, 0);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(width);
        // The size is set before the store opens, so that the row is laid out for this shape of
        // screen.
        Screen::SetSize(width, height);
        Tap("ShopOnclick");
        const ScrollView& row = *Scenes::FindNode("tab-combo")->Get<ScrollView>();
        const Widget& content = row.Content();
        // Where each card stands when it is the first in view, in canvas units along the row.
        std::vector<float> places;
        for (const Node& card : content.GetNode().Children()) {
            // A card's position is its centre, so half its width is taken off to get its left
            // edge.
            places.push_back(card.LocalPosition().x - card.Get<Widget>()->Size().x / 2);
        }
        ASSERT_GT(places.size(), 4u);
        const auto travel = [&] { return -content.Offset().x; };
        // The row cannot travel past its range, so late cards share the end as their place. With
        // places 20, 320 and 620 and a range of 500, card 2 is reached at 500, not 600.
        const auto card = [&](std::size_t index) { return std::min(places[index] - places[0], row.Range()); };
        PressArrow("arrow-left", 3);  // The row is where it was left.
        ASSERT_EQ(travel(), 0);

        PressArrow("arrow-right", 0);
        EXPECT_NEAR(travel(), card(1), 0.5f) << "a click shorter than a frame";
        PressArrow("arrow-right", 0.1);
        EXPECT_NEAR(travel(), card(2), 0.5f) << "a click of a few frames";
        // The second click comes 0.05 seconds after the first, while the row may still be moving.
        // It has to count from the card aimed at, so the two lead from card 2 to card 4.
        PressArrow("arrow-right", 0.05, 0.05);
        PressArrow("arrow-right", 0.05);
        EXPECT_NEAR(travel(), card(4), 0.5f) << "two quick clicks";
        PressArrow("arrow-left", 0);
        EXPECT_NEAR(travel(), card(3), 0.5f);

        PressArrow("arrow-right", 3);
        EXPECT_FLOAT_EQ(row.NormalizedPosition(), 1) << "held to the end";
        PressArrow("arrow-right", 0);
        EXPECT_FLOAT_EQ(row.NormalizedPosition(), 1) << "no further";
        PressArrow("arrow-left", 0);
        EXPECT_LT(row.NormalizedPosition(), 1);
        // Looks from the right for the first place clearly short of the end. With places 0, 300,
        // 600 and 900 and a range of 700, a click left from the end goes to 600.
        EXPECT_NEAR(travel(),
                    *std::ranges::find_if(places | std::views::reverse,
                                          [&](float place) { return place - places[0] < row.Range() - 0.5f; }) -
                        places[0],
                    0.5f)
            << "back to the last card's place short of the end";
        Tap("CloseOnclick");
    }
}

TEST_F(StoreTest, ACagedSkinCannotBeHighlightedAndLeadsToTheAdventures) {
    GoHome(10, 0);
    OpenAt(Chick, 27);
    TapBody(Card(27));
    EXPECT_FALSE(Card(27).FindChild("outline")->IsActive());

    std::vector<PopupType> requests;
    // Added after the store has opened, so that its own request is not in the list and the
    // adventure popup is the only one expected.
    MainController::openPopupEvent.Add(&session,
                                       [&](PopupType type, bool, const std::any&) { requests.push_back(type); });
    Tap("DirectionToModeAdventureOnclick");
    EXPECT_EQ(requests, std::vector{PopupType::SelectAdventure});
    Play(R"(expect popups lacks "Store")");
}

TEST_F(StoreTest, CardAndAdventureCombosAreOnlyTeasers) {
    GoHome(7, 900);
    StoreComboSkinConfig combo = Combo(900, 0, -2);
    // The player has the 900 coins that the combo costs, yet a combo that needs cards shows its
    // count and no buy button. Its rig is drawn in black.
    combo.collection_card = 30;
    OpenCombo(combo);
    EXPECT_EQ(ComboActions(), "");
    Play(R"(expect texts has "0/30")");
    EXPECT_EQ(Scenes::Find<StoreCard>()->GetNode().GetInChildren<Rig>()->GetColor(), (Color{0, 0, 0}));
    Tap("CloseOnclick");

    combo = Combo(0, 0, -2);
    combo.unlock_adventure = true;
    OpenCombo(combo);
    EXPECT_EQ(ComboActions(), "");
    Scenes::Find<StoreCard>()->GetNode().ForEach<Rig>([](Rig& rig) { EXPECT_FALSE(rig.GetNode().IsActive()); });
}

TEST_F(StoreTest, ARevealedAndAVipSkinAreWornInTheNextLevelAndSaved) {
    GoHome(1, 0);
    MainModel::SetCardSkinProgress(5, 10, Cow);
    OpenAt(Cow, 5);
    Tap("RevealCardSkinOnClick");
    Tap("SelectOnclick");
    Tap("CloseOnclick");
    OpenAt(Pig, 14);
    Tap("SelectOnclick");
    Tap("CloseOnclick");
    // The vip skin is saved as the pig's current skin while the pig's list stays at "1". The cow's
    // revealed skin enters both its list and its current skin.
    Play(R"(tap PlayOnclick
            until playing
            expect prefs.current-skin-cow == 5
            expect prefs.current-skin-pig == 14
            expect prefs.unlock-skins-cow == "1,5"
            expect prefs.unlock-skins-pig == "1")");
    EXPECT_EQ(Player::Find(Cow)->Skeleton().Skin(), "5");
    EXPECT_EQ(Player::Find(Pig)->Skeleton().Skin(), "14");
}

}  // namespace
}  // namespace grove
