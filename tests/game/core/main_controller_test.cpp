/*
 * Runs the purchases, trials and rewards of MainController and checks what they announce, what
 * they change in MainModel and what reaches the preferences. The fixture subscribes to the static
 * events and to the analytics journal and joins what it hears into one string, so a single
 * comparison covers both content and order. Model and events are static, so every case has to
 * start from a reset state.
 */
#include "core/main_controller.h"

#include "core/main_model.h"
#include "platform/desktop/event_journal.h"
#include "platform/desktop/journal_services.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace grove {
namespace {

using enum PlayerType;
using Hub = MainController;

/// Writes the hub's events and the analytics down in the order they come.
class MainControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Hub::updateCoinEvent.Add(m_listener, [this](int total) { Hear("coins {}", total); });
        Hub::bonusCoinEvent.Add(m_listener, [this](int coins) { Hear("bonus {}", coins); });
        Hub::resetUiEvent.Add(m_listener, [this] { Hear("reset"); });
        // Reads the skin from the model while the event is being raised, so "wears 5" also proves
        // that the state changed before the announcement.
        Hub::changeSkinEvent.Add(
            m_listener, [this](PlayerType hero) { Hear("{} wears {}", NameOf(hero), MainModel::CurrentSkin(hero)); });
        Hub::updateStoreSkinEvent.Add(m_listener, [this](int skin, PlayerType) { Hear("store {}", skin); });
        // The journal carries other services too; only analytics events are written down.
        platform::Get().journal->written.Add(m_listener, [this](auto service, auto event, auto) {
            if (service == platform::JournalCloudAnalytics::SERVICE) Hear("{}", event);
        });
    }

    template <class... Args>
    void Hear(fmt::format_string<Args...> format, Args&&... args) {
        heard += (heard.empty() ? "" : ", ") + fmt::format(format, std::forward<Args>(args)...);
    }

    /// A new player with 100 coins.
    void StartOver() {
        // The model is static and keeps what the previous case did, so skins, pig ownership and
        // coins are set back by hand. The record is cleared last, to drop whatever the reset
        // itself raises.
        Hub::LoadConfig("{}");
        for (const PlayerType hero : HEROES) MainModel::SelectSkin(1, hero);
        MainModel::unlockPigSkins = {1};
        MainModel::totalCoin = 100;
        heard.clear();
    }

    std::string heard;

private:
    // Declared after heard and so destroyed before it, the string the handlers write to.
    Object m_listener;
};

TEST_F(MainControllerTest, RaisersChangeTheStateAndThenAnnounceItInOrder) {
    struct Case {
        void (*act)();
        const char* heard;
        int coins;
        bool ownsPig5;
    };
    // Each entry gives the expected announcements in order, the coins left and whether pig skin 5
    // is owned. A price equal to the 100 coins is accepted.
    const Case cases[] = {
        {[] { Hub::BuyCoinSkin(100, 5, Pig); }, "coins 0, store 5, UNLOCK_SKIN", 0, true},
        {[] { Hub::BuyAndTryCoinSkin(30, 5, Pig); }, "coins 70, Pig wears 5, store 5, UNLOCK_SKIN", 70, true},
        {[] { Hub::BuyAndTryRescueComboSkin(30, 5, Pig); }, "coins 70, Pig wears 5, store 5", 70, true},
        {[] { Hub::BuyComboSkin(100, 2); }, "coins 0", 0, false},
        {[] {
             // One coin too many: all four purchases must leave the state alone and stay silent.
             Hub::BuyCoinSkin(101, 5, Pig);
             Hub::BuyAndTryCoinSkin(101, 5, Pig);
             Hub::BuyAndTryRescueComboSkin(101, 5, Pig);
             Hub::BuyComboSkin(101, 3);
         },
         "", 100, false},
        {[] { Hub::TrySkin(5, Pig); }, "Pig wears 5, store 5, WATCH_AD_TRY_SKIN, DETAIL_AD_TRY_SKIN_PIG_5", 100, false},
        {[] { Hub::TryComboSkin(2, 3, 4); }, "Cow wears 2, Pig wears 3, Chick wears 4, store 2, store 3, store 4", 100,
         false},
        {[] {
             // The second call changes and announces nothing, so the cow keeps 6.
             Hub::AutoEquipSkin(6, Cow);
             Hub::AutoEquipSkin(7, Cow);
         },
         "Cow wears 6, store 6", 100, false},
        {[] { Hub::BonusCoin(40, false); }, "bonus 40", 100, false},
        {[] {
             // The reward pays five times the level's coins: 5 * 12 = 60, which brings 100 to 160.
             MainModel::levelResult = LevelResult{.coin = 12};
             Hub::X2LevelReward();
         },
         "bonus 60, reset", 160, false},
    };
    for (const Case& expected : cases) {
        // Names the failing case by its index in the table.
        SCOPED_TRACE(&expected - cases);
        StartOver();
        expected.act();
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(MainModel::totalCoin, expected.coins);
        EXPECT_EQ(MainModel::OwnsSkin(5, Pig), expected.ownsPig5);
    }
}

// Coins are written at once, while other changes stay in memory until a call saves everything. The
// stored spins show it: still 1 after UpdateSpin(3), and 1 + 3 = 4 after the full save.
TEST_F(MainControllerTest, SpinsCombosAndSelectionsWaitForTheNextFullSave) {
    const platform::Preferences& prefs = platform::Prefs();
    StartOver();
    Hub::BuyAndTryCoinSkin(0, 5, Pig);
    Hub::BuyComboSkin(10, 2);
    Hub::UpdateSpin(3);
    Hub::SelectSkin(4, Cow);
    EXPECT_EQ(prefs.GetInt("user-coin"), 90);
    EXPECT_EQ(prefs.GetInt("spin-quantity"), 1);
    EXPECT_FALSE(prefs.Has("unlock-skins-combo"));

    // Raising the hearts triggers the full save that writes the waiting values.
    Hub::UpdateHeart(1);
    EXPECT_EQ(prefs.GetInt("spin-quantity"), 4);
    EXPECT_EQ(prefs.GetString("unlock-skins-combo"), "2");
    EXPECT_EQ(prefs.GetInt("current-skin-cow"), 4);
    // The pig wears 5 on trial at this point, but the stored skin is the selected one.
    EXPECT_EQ(prefs.GetInt("current-skin-pig"), 1) << "a trial is never saved";
}

}  // namespace
}  // namespace grove
