/*
 * Opens the popup for newly unlocked skins with a chosen number of tiles and watches, at set
 * times, how far the tiles have turned and how far the grid has scrolled.
 */
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "game/store/shop_fixture.h"
#include "popups/popup_unlock_new_skin.h"

namespace grove {
namespace {

class NewSkinsTest : public ShopTest {
protected:
    void OpenWith(int count) {
        GoHome(3, 0);
        popup = SceneTree::Top().GetInChildren<PopupUnlockNewSkin>();
        // Filled before the popup opens. The heroes take turns and the skins count up from 2, so
        // 12 tiles end with skin 13 and neighbours differ.
        for (int i = 0; i < count; ++i) popup->m_config.push_back({HEROES[i % 3], 2 + i});
        MainController::OpenPopup(PopupType::UnlockNewSkins, true);
    }

    const Widget& Grid() const { return popup->GetNode().GetInChildren<ScrollView>()->Content(); }

    Ref<PopupUnlockNewSkin> popup;
};

TEST_F(NewSkinsTest, TilesFlipInTurnAndTheGridFollows) {
    OpenWith(12);
    const auto avatar = [&](int tile) { return Grid().GetNode().Child(tile).FindChild("avatar"); };
    Play("wait 1.5");
    EXPECT_EQ(avatar(0)->TurnY(), 0);
    // Still edge-on after 1.5 s, while the first tile already faces the front.
    EXPECT_EQ(avatar(4)->TurnY(), 90);
    EXPECT_EQ(Grid().Offset().y, 0);

    Play("wait 6");
    EXPECT_EQ(avatar(11)->TurnY(), 0);
    EXPECT_NE(avatar(10)->Get<Image>()->GetSprite(), avatar(11)->Get<Image>()->GetSprite());
    EXPECT_NEAR(Grid().Offset().y, 225, 0.1f);
    popup->GetNode().ForEach<Particles>([](const Particles& effect) { EXPECT_FALSE(effect.IsPlaying()); });
    Tap("CloseOnclick");
    Play("expect popups == []");
}

TEST_F(NewSkinsTest, ADragEndsTheAutomaticScrolling) {
    OpenWith(20);
    Play("wait 1\ntouch 0 down 0.5 0.4\nwait 0.1\ntouch 0 move 0.5 0.5\nwait 0.3\ntouch 0 up 0.5 0.5\nwait 8");
    // Without a drag the shorter list above had moved by 225, but here the grid is still at the
    // top 8 s after the touch has ended.
    EXPECT_NEAR(Grid().Offset().y, 0, 1);
}

}  // namespace
}  // namespace grove
