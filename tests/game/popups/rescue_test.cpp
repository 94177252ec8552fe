/*
 * Wins a level to bring up a popup that offers skins for videos, plays out video outcomes and
 * checks which skins the player then owns. The fixture's helpers do the winning and close other
 * popups on the way; a test launches first, with prefs that set the level and the owned skins. The
 * parameterised suite runs the combo popup against five sets of owned skins and checks which
 * offers and which text it shows.
 */
#include "core/main_controller.h"
#include "game/home/home_fixture.h"
#include "popups/popup_manager.h"

#include <algorithm>

namespace grove {
namespace {

class Rescue : public HomeTest {
protected:
    /// Wins the level and closes whatever the schedule shows before that popup.
    void Reach(int level, PopupType popup) {
        Win(level, 0);
        // Closes one popup a round and then looks again, because closing one may bring up the
        // next; the wanted popup has to be at the front.
        session.Until("the popup", [&] {
            const auto& shown = Scenes::Find<PopupManager>()->Shown();
            if (shown.empty()) return false;
            if (shown.front() == popup) return true;
            MainController::ClosePopup(shown.front(), false);
            Play("wait 0.2");
            return false;
        });
        Play("wait 0.5");
    }

    /// Wins the level and closes every other popup for a while: whether that one came up.
    bool Shows(int level, PopupType popup) {
        Win(level, 0);
        bool shown = false;
        // Up to 30 rounds of 0.1 s, so a false answer means that the popup stayed away for about
        // three seconds.
        for (int tick = 0; tick < 30 && !shown; ++tick) {
            const auto& up = Scenes::Find<PopupManager>()->Shown();
            shown = std::ranges::count(up, popup) > 0;
            if (!shown && !up.empty()) MainController::ClosePopup(up.front(), false);
            Play("wait 0.1");
        }
        return shown;
    }

    void ReachCombo() {
        LaunchHome("pref map-level 7\npref user-coin 1000");
        Reach(8, PopupType::RescueComboSkins);
        Play("until button GetFreeBonusSkinOnclick");
    }
};

TEST_F(Rescue, TheRescuedSkinGetsOneChanceAndOnlyAWatchedVideoWinsIt) {
    LaunchHome("pref map-level 1");
    // The paid video comes last: a skin once owned would not be offered in the next round.
    for (const std::string video : {"none", "close", "reward"}) {
        SCOPED_TRACE(video);
        Reach(2, PopupType::UnlockSkin);
        const RescueSkinInfo offer = MainModel::GetUnlockRescueSkin();
        Play("video " + video + "\ntap GetFreeOnclick\nwait 3\nexpect popups lacks \"UnlockSkin\"");
        EXPECT_EQ(MainModel::OwnsSkin(offer.skin, offer.skinType), video == "reward");
        EXPECT_EQ(MainModel::CurrentSkin(offer.skinType) == offer.skin, video == "reward");
    }
}

TEST_F(Rescue, ASkinThePlayerHasIsNotOfferedAgain) {
    LaunchHome(R"(pref map-level 1
                  pref unlock-skins-chick "1,3"
                  pref current-skin-chick 3)");
    Win(2, 0);
    // Waits first, since a check made at once would pass before any popup had time to come up.
    Play(R"(wait 1.5
            expect popups lacks "UnlockSkin")");
}

TEST_F(Rescue, TwoWatchedVideosWinTheWholeCombo) {
    ReachCombo();
    const RescueComboSkinInfo combo = MainModel::GetUnlockRescueComboSkin();
    // The outcomes none and close leave the count at 0/2. The first paid video makes it 1/2 with
    // the three skins of before, and the second wins the combo and closes the popup, at no cost in
    // coins.
    Play(R"script(video none
        tap GetFreeBonusSkinOnclick
        video close
        tap GetFreeBonusSkinOnclick
        wait 4
        expect texts has "GET COMBO\n(0/2)"
        video reward
        tap GetFreeBonusSkinOnclick
        until state texts has "You have +1 watch ads."
        expect texts has "GET COMBO\n(1/2)"
        expect model.totalSkin == 3
        wait 1
        tap GetFreeBonusSkinOnclick
        until state popups lacks "RescueComboSkins"
        expect model.totalCoin == 1000)script");

    MainModel::LoadUserInfo();
    EXPECT_EQ(std::ranges::count(MainModel::unlockComboSkins, combo.skin), 1);
    for (const PlayerType hero : HEROES) {
        EXPECT_TRUE(MainModel::OwnsSkin(ForHero(hero, combo.skinCow, combo.skinPig, combo.skinChick), hero));
    }
}

TEST_F(Rescue, TheSingleOfferWinsOnlyItsOwnSkin) {
    ReachCombo();
    Play(R"(video close
            tap GetFreeOnclick
            wait 3
            expect model.totalSkin == 3
            video reward
            tap GetFreeOnclick
            until state popups lacks "RescueComboSkins"
            expect model.totalSkin == 4)");
    EXPECT_EQ(MainModel::currentSkinPig(), MainModel::GetUnlockRescueComboSkin().skinPig);
}

// After level 8 the pig's skin 15 is offered alone, and with the cow's and the chick's as a combo.
struct ComboCase {
    const char* owned;  ///< The heroes who have skin 15.
    // False once the pig has the skin, as this offer holds nothing else.
    bool single;
    // In these cases false only when the cow and the chick both have it: while one of them lacks
    // it the combo stays.
    bool combo;
    const char* hint;  ///< What the popup says that it gives, without markup.
};

// GoogleTest calls this to print the parameter; without it the failing case would show as raw
// bytes.
void PrintTo(const ComboCase& each, std::ostream* out) {
    *out << '"' << each.owned << '"';
}

class RescueComboOffer : public Rescue, public testing::WithParamInterface<ComboCase> {};

TEST_P(RescueComboOffer, OffersOnlyTheSkinsThePlayerLacks) {
    std::string setUp = "pref map-level 7";
    for (const std::string hero : {"cow", "pig", "chick"}) {
        // A plain substring search: "cow pig" gives skin 15 to the cow and the pig and leaves the
        // chick without it.
        if (std::string_view(GetParam().owned).find(hero) != std::string_view::npos)
            setUp += fmt::format("\npref unlock-skins-{} \"1,15\"", hero);
    }
    LaunchHome(setUp);
    ASSERT_TRUE(Shows(8, PopupType::RescueComboSkins));
    Play("wait 4");
    const Node& offers = *Scenes::FindNode("offers");
    EXPECT_EQ(offers.FindChild("single")->IsActive(), GetParam().single);
    EXPECT_EQ(offers.FindChild("combo")->IsActive(), GetParam().combo);
    Play(fmt::format("expect buttons {} \"GetFreeOnclick\"\nexpect buttons {} \"GetFreeBonusSkinOnclick\"",
                     GetParam().single ? "has" : "lacks", GetParam().combo ? "has" : "lacks"));
    Play(fmt::format("expect texts has \"{}\"", GetParam().hint));
}

INSTANTIATE_TEST_SUITE_P(
    Owned, RescueComboOffer,
    testing::Values(ComboCase{"", true, true, "Take one skin for a video, or all three for two!"},
                    ComboCase{"cow", true, true, "Take one skin for a video, or the chick's too for two!"},
                    ComboCase{"pig", false, true, "Take the cow's and the chick's skins for two videos!"},
                    ComboCase{"cow pig", false, true, "Take the chick's skin for two videos!"},
                    ComboCase{"cow chick", true, false, "Take the skin for a video!"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a name, and no empty one: "cow
        // pig" becomes "cow_pig" and "" becomes "none".
        std::string name = info.param.owned[0] ? info.param.owned : "none";
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(Rescue, NoComboPopupOnceThePlayerHasItsThreeSkins) {
    LaunchHome(R"(pref map-level 7
                  pref unlock-skins-cow "1,15"
                  pref unlock-skins-pig "1,15"
                  pref unlock-skins-chick "1,15")");
    EXPECT_FALSE(Shows(8, PopupType::RescueComboSkins));
}

}  // namespace
}  // namespace grove
