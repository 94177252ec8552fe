/*
 * Opens treasure chests with keys from a win and from videos, and checks that the player is paid
 * exactly what the chests show. WinWithKeys brings up the popup and records the wealth at that
 * point; Paid is the growth since then, and Shown adds up the chests' own labels, so comparing the
 * two finds a reward lost or paid twice. Waits matter, since keys and rewards fly for a while
 * after a tap. A win gives one key and the two videos three and five, which makes nine in all.
 */
#include "engine/base/strings.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/home_fixture.h"
#include "popups/popup_treasure_item.h"
#include "popups/popup_treasure_key.h"

#include <algorithm>
#include <optional>

namespace grove {
namespace {

class TreasureTest : public HomeTest {
protected:
    TreasureTest() { LaunchHome(); }

    // Comes before Paid, Shown and Prize in each test, as it sets the wealth and the node that
    // they read.
    void WinWithKeys(int keys) {
        Win(1, 0, keys);
        Play("until button ItemOnclick\nwait 0.5");
        m_before = Wealth();
        m_chests = Scenes::FindNode("chests");
    }
    void OpenChests(int count) {
        for (int i = 0; i < count; ++i) Play("tap ItemOnclick\nwait 0.05");
    }
    // The video ends as the last video command says; until a test gives one, it pays.
    void GetKeys() { Play("tap GetKeyOnclick\nwait 2"); }

    struct Gains {
        bool operator==(const Gains&) const = default;
        int coins = 0, hearts = 0, skins = 0;
    };
    static Gains Wealth() { return {MainModel::totalCoin, MainModel::totalHeart, MainModel::totalSkin()}; }
    Gains Paid() const {
        const Gains now = Wealth();
        return {now.coins - m_before.coins, now.hearts - m_before.hearts, now.skins - m_before.skins};
    }
    /// What the chests say they held, open or not.
    Gains Shown() const {
        Gains shown;
        m_chests->ForEach<PopupTreasureItem>([&](Component& chest) {
            const Node& icon = *chest.GetNode().FindChild("fx/icon");
            const std::string& text = chest.GetNode().FindChild("fx/text")->Get<Label>()->Text();
            // A hidden icon means a skin. It is counted before the return below, so an empty label
            // does not lose it. The icon's own flag is asked because tests also call this after
            // the popup has closed.
            if (!icon.IsActiveSelf()) ++shown.skins;
            if (text.empty()) return;
            (icon.Get<Image>()->GetSprite()->name == "treasure/coins" ? shown.coins : shown.hearts) += std::stoi(text);
        });
        return shown;
    }
    /// From left to right: K a key, o a spent one, - a slot not in use.
    static std::string Board() {
        std::string board;
        for (const Node& slot : Scenes::FindNode("key-board")->Children()) {
            // The scale is checked first, as a slot not in use counts as neither. "-KKo-" is three
            // slots in use, with two keys left and one spent.
            board += slot.LocalScale().x == 0 ? '-' : slot.Get<PopupTreasureKey>()->opened ? 'o' : 'K';
        }
        return board;
    }

    /// The hero and skin of the best prize on show, or none.
    std::optional<std::pair<PlayerType, std::string>> Prize() const {
        for (const PlayerType hero : HEROES) {
            const Node& preview =
                *m_chests->Parent()->FindChild(fmt::format("prize/skeleton-{}", ToLower(NameOf(hero))));
            if (preview.IsActive()) return std::pair{hero, preview.Get<Rig>()->Skin()};
        }
        return std::nullopt;
    }
    /// Every skin that a chest could hold is owned, but those named.
    static void OwnTreasureSkinsBut(std::vector<std::pair<PlayerType, int>> lacking) {
        const std::pair<PlayerType, std::vector<int>> skins[] = {
            {PlayerType::Cow, {12, 13, 23}}, {PlayerType::Pig, {18, 23}}, {PlayerType::Chick, {13, 23, 30}}};
        for (const auto& [hero, list] : skins) {
            for (const int skin : list) {
                // Buys each listed skin that is not in lacking, so those named are all that a skin
                // chest has left to give.
                if (std::ranges::count(lacking, std::pair{hero, skin}) == 0) MainModel::BuySkin(skin, hero);
            }
        }
    }

    Gains m_before;
    Ref<Node> m_chests;
};

TEST_F(TreasureTest, TheBestPrizeIsASkinThePlayerLacksOfWhicheverHeroLacksOne) {
    OwnTreasureSkinsBut({{PlayerType::Chick, 30}});
    for (int visit = 0; visit < 4; ++visit) {
        WinWithKeys(1);
        Play("wait 0.5");
        EXPECT_EQ(Prize(), std::pair(PlayerType::Chick, std::string("30"))) << visit;
        OpenChests(1);
        Play("tap BackOnclick\nuntil state popups == []");
        // Takes the skin back if the opened chest held it, so the next visit starts with the same
        // skin missing; otherwise it erases nothing.
        std::erase(MainModel::unlockChickSkins, 30);
    }
}

TEST_F(TreasureTest, OnceEverySkinIsOwnedTheSkinChestHoldsCoinsAndSaysSo) {
    OwnTreasureSkinsBut({});
    WinWithKeys(1);
    Play("wait 0.5");
    EXPECT_EQ(Prize(), std::nullopt);
    const Node* standIn = m_chests->Parent()->FindChild("prize/stand-in");
    ASSERT_TRUE(standIn && standIn->IsActive());
    Play("expect texts has \"+500\"");
    OpenChests(1);
    GetKeys();
    OpenChests(3);
    GetKeys();
    OpenChests(5);
    Play("wait 5");
    const Gains gains = Shown();
    EXPECT_EQ(Paid(), gains);
    EXPECT_EQ(gains.skins, 0);
    // Six coin chests with at least 100 each, and the coins that stand in for the skin.
    EXPECT_GE(gains.coins, 6 * 100 + MainModel::SKIN_STAND_IN_COINS);
}

TEST_F(TreasureTest, NineKeysEmptyThePoolAndTheLastVideoDoublesItsCoins) {
    WinWithKeys(3);
    // Three keys from the win still make one key on the board.
    EXPECT_EQ(Board(), "--K--");
    Play(R"(expect buttons lacks "BackOnclick"
            expect buttons lacks "GetKeyOnclick")");
    OpenChests(1);
    GetKeys();
    Play(R"(expect texts has "x5"
            expect events has "DETAIL_AD_TREASURE_KEY_X3")");
    OpenChests(1);
    // The first video brought three keys, of which one is now spent.
    EXPECT_EQ(Board(), "-KKo-");
    OpenChests(2);
    GetKeys();
    Play(R"(expect buttons lacks "ClaimX2RewardOnclick"
            expect events has "DETAIL_AD_TREASURE_KEY_X5")");
    OpenChests(2);
    Play("wait 1\ntap ClaimX2RewardOnclick\nwait 2");
    EXPECT_EQ(Board(), "KKKoo") << "the x2 button does nothing while keys are left";
    OpenChests(3);
    Play("wait 5");

    Gains gains = Shown();
    EXPECT_EQ(Paid(), gains);
    EXPECT_EQ(gains.skins, 1);
    EXPECT_TRUE(gains.hearts >= 2 && gains.hearts <= 4) << gains.hearts;
    // The range fits six chests of 100 to 400 coins.
    EXPECT_TRUE(gains.coins >= 600 && gains.coins <= 2400 && gains.coins % 100 == 0) << gains.coins;
    int dressed = 0;
    for (const PlayerType hero : HEROES) {
        const Rig& preview =
            *m_chests->Parent()->FindChild(fmt::format("prize/skeleton-{}", ToLower(NameOf(hero))))->Get<Rig>();
        if (preview.IsLive()) dressed += preview.Skin() == std::to_string(MainModel::CurrentSkin(hero));
    }
    EXPECT_EQ(dressed, 1) << "the hero wears the skin that was on show";

    Play("video close\ntap ClaimX2RewardOnclick\nwait 2");
    EXPECT_EQ(Paid(), gains);
    Play("video reward\ntap ClaimX2RewardOnclick\nuntil state popups == []\nwait 4");
    gains.coins *= 2;
    EXPECT_EQ(Paid(), gains);
}

TEST_F(TreasureTest, WithoutAKeyNothingOpensAndAnUnpaidVideoGivesNone) {
    WinWithKeys(1);
    OpenChests(1);
    Play("wait 5");
    const Gains first = Paid();
    for (const char* outcome : {"close", "none"}) {
        Play(fmt::format("video {}", outcome));
        GetKeys();
        OpenChests(2);
        Play("wait 4");
        EXPECT_EQ(Board(), "--o--");
        EXPECT_EQ(Paid(), first);
    }
    EXPECT_EQ(Scenes::FindNode("key-board")->Get<Widget>()->Offset(), (Vec2{310, -200}));
    Play("tap BackOnclick\nuntil state popups == []\nexpect prefs.key-quantity == 0");
}

TEST_F(TreasureTest, AGiftIsPaidWithItsKeyAndItsChestOpensWhenTheKeyArrives) {
    WinWithKeys(1);
    OpenChests(1);
    const Gains paid = Paid();
    // Each comparison counts as 0 or 1, so the chest paid exactly one kind of gift.
    EXPECT_EQ((paid.coins > 0) + (paid.hearts > 0) + paid.skins, 1);
    EXPECT_EQ(Shown(), Gains{}) << "the key is still flying";
    Play("expect prefs.key-quantity == 0");
    Play("tap BackOnclick\nuntil state popups == []\nwait 5");
    // Closing the popup early neither loses the gift nor pays it again.
    EXPECT_EQ(Paid(), paid);
}

TEST_F(TreasureTest, CoinsStillFlyingAreDoubledToo) {
    WinWithKeys(1);
    OpenChests(1);
    GetKeys();
    OpenChests(3);
    GetKeys();
    OpenChests(1);
    // Lets the first five chests finish, so that only the rewards of the last four are in flight
    // at the claim.
    Play("wait 4");
    // At least one of these four is coins.
    OpenChests(4);
    Play("tap ClaimX2RewardOnclick\nuntil state popups == []\nwait 5");
    Gains gains = Shown();
    gains.coins *= 2;
    EXPECT_EQ(Paid(), gains);
    EXPECT_EQ(gains.skins, 1);
}

}  // namespace
}  // namespace grove
