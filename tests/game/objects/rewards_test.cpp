/*
 * Plays the rewards level to check the pickups' labels and the magnet's duration, and when a
 * billboard's native ad is replaced. Time is moved on by script waits, so the lengths of the waits
 * are part of what is tested. The ad test counts impressions through the holder's event while a
 * hero is carried out of view and back.
 */
#include "engine/render/world_text.h"
#include "game/objects/staging.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_ad_holder.h"

namespace grove {
namespace {

using namespace staging;

/// A billboard at 7; from 11 on a heart, double coins, 3 coin units and the magnet.
class RewardsTest : public GameTest {
protected:
    void Enter() { Play("level level-test-rewards\nuntil playing"); }

    static bool IsWritten(std::string_view text) {
        bool found = false;
        // The walk visits every label, and one live match is enough, whatever comes after it.
        SceneTree::Top().ForEach<WorldText>(
            [&](const WorldText& label) { found |= label.IsLive() && label.Text() == text; });
        return found;
    }
};

TEST_F(RewardsTest, PickupsSayWhatTheyPayAndTheMagnetDrawsCoinsForItsTime) {
    Enter();
    EXPECT_TRUE(IsWritten("+15"));
    EXPECT_TRUE(IsWritten("+20s"));
    Play("walk 13");
    EXPECT_TRUE(IsWritten("+30")) << "the coins are doubled";
    Play("walk 15.5");
    // Drops a fresh coin at the hero's place but above the ground; the reference turns empty if
    // the coin has been collected within the second.
    const auto isDrawn = [this] {
        const Ref<Node> coin = Instantiate(Library::Get("objects/coin"), {15.5f, 3.4f}, nullptr);
        Play("wait 1");
        return !coin;
    };
    // The label promises 20 seconds. Counted from the end of the walk, the first coin is tried
    // from 17 to 18 and the second from 21 on.
    Play("wait 17");
    EXPECT_TRUE(isDrawn());
    Play("wait 3");
    EXPECT_FALSE(isDrawn());
}

TEST_F(RewardsTest, ABillboardGetsANewAdOnComingBackIntoViewAfterHalfAMinuteAndAfterAClick) {
    Enter();
    NativeAdHolder& holder = *Scenes::Find<NativeAdHolder>();
    EXPECT_EQ(holder.adTag, "in_game_native_1");
    ASSERT_TRUE(holder.Ad());
    int newAds = 0;
    holder.impressionEvent.Add(session, [&] { ++newAds; });
    // Three seconds far away, then three beside the billboard.
    const auto leaveAndReturn = [this] {
        for (const float x : {50.f, 5.2f}) {
            Put(PlayerType::Cow, {x, 0});
            Play("wait 3");
        }
    };

    leaveAndReturn();
    // Half a minute passes in view, which alone brings no new ad; the next return does.
    Play("wait 30");
    EXPECT_EQ(newAds, 0) << "too early, and then it never left the view";
    leaveAndReturn();
    EXPECT_EQ(newAds, 1);

    holder.AdOnclick();
    EXPECT_TRUE(AdsManager::Instance->resumeFromNativeAds);
    Play("background 5\nwait 0.5");
    EXPECT_EQ(newAds, 2);
}

TEST_F(RewardsTest, NoBillboardStandsWhileNativeAdsAreSwitchedOff) {
    // Has to come before the level is entered, which is when the billboard would appear.
    Play("no-cloud");
    Enter();
    EXPECT_FALSE(Scenes::Find<NativeAdHolder>());
}

}  // namespace
}  // namespace grove
