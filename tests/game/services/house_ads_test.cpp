/*
 * Plays the desktop house ads: a video clip that counts down and pays, and a native tile that
 * fetches an ad. The clip tests step time by seconds and watch the texts, the sound, game time and
 * the payment count. The tile test counts fetches as the tile is hidden, shown, clicked and
 * returned to.
 */
#include "platform/desktop/house_ads.h"
#include "core/remote_config.h"
#include "engine/audio/audio.h"
#include "engine/ui/inspect.h"
#include "game/services/services_fixture.h"
#include "platform/desktop/house_ad_mediation.h"
#include "platform/desktop/house_clip.h"
#include "services/ads/ads_manager.h"

namespace grove {
namespace {

class HouseAds : public ServicesTest {
protected:
    HouseAds() { Boot(); }

    void Watch() {
        platform::HouseAdMediation::Current().videoOutcome = platform::VideoOutcome::UpToThePlayer;
        AdsManager::Instance->ShowVideoReward({m_owner, [this] { ++m_paid; }});
        // The extra 0.1 s puts the later checks inside a second of the countdown, not on its edge.
        Run(0.1);
    }
    Node& BuildTile() {
        return *Build(R"({"Canvas": {}, "children": [{"name": "tile", "prefab": "services/native-ad-tile"}]})")
                    .FindChild("tile");
    }
    /// There must be nothing else to tap.
    static void TapTheOnly(std::string_view handler) {
        const std::vector<Ui::TapTarget> targets = Ui::TapTargets();
        // Guards the index below, and fails if anything under a clip can still be tapped.
        ASSERT_EQ(targets.size(), 1u);
        ASSERT_EQ(targets[0].handler, handler);
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Input::PostPointer(phase, 0, targets[0].point);
            Run(0.05);
        }
    }
    static bool Shows(const std::string& text) { return std::ranges::count(Ui::VisibleTexts(), text) > 0; }
    static int Fetches() { return platform::HouseNativeAds::Current().Fetches(); }

    int m_paid = 0;
};

TEST_F(HouseAds, TheClipHoldsTheGameCountsDownAndPays) {
    Time::SetScale(0.5f);
    Watch();
    const double gameTime = Time::Now();
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_TRUE(Shows(count));
        EXPECT_TRUE(Audio::IsPaused());
        EXPECT_EQ(Time::Now(), gameTime);
        EXPECT_EQ(m_paid, 0);
        Run(1);
    }
    EXPECT_EQ(m_paid, 1);
    EXPECT_EQ(Ui::VisibleTexts(), Lines());
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(HouseAds, ClosingTheClipPaysNothingAndDoesNotCutTheNextOneShort) {
    RemoteConfig::useAdNative = true;
    BuildTile();
    Watch();
    Run(2);
    TapTheOnly("CloseVideoOnclick");
    EXPECT_FALSE(Audio::IsPaused());
    Watch();
    // The closed clip had under a second left. Were its countdown still running, it would pay
    // within these two seconds.
    Run(2);
    EXPECT_EQ(m_paid, 0);
    Run(1);
    EXPECT_EQ(m_paid, 1);
}

TEST_F(HouseAds, ATileFetchesAtEachShowingAndAfterAClick) {
    RemoteConfig::useAdNative = false;
    Node& tile = BuildTile();
    Run(0.1);
    // The fetch happens even with native ads switched off; only the showing is held back.
    EXPECT_EQ(Fetches(), 1);
    EXPECT_EQ(Ui::VisibleTexts(), Lines());

    RemoteConfig::useAdNative = true;
    tile.SetActive(false);
    tile.SetActive(true);
    Run(0.1);
    EXPECT_EQ(Fetches(), 2);
    EXPECT_TRUE(Shows("Topple Grove"));

    TapTheOnly("AdOnclick");
    EXPECT_EQ(platform::Get().device->openedUrls, Lines{m_settings.storeUrl});
    EXPECT_TRUE(AdsManager::Instance->resumeFromNativeAds);
    // The first return fetches a new ad and clears the flag, so the second leaves the count at 3.
    for (int returns = 0; returns < 2; ++returns) {
        Engine::Pause(true);
        Engine::Pause(false);
        EXPECT_EQ(Fetches(), 3);
    }
    EXPECT_FALSE(AdsManager::Instance->resumeFromNativeAds);
}

}  // namespace
}  // namespace grove
