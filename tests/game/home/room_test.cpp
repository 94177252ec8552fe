#include <fmt/format.h>

#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "game/home/home_fixture.h"

namespace grove {
namespace {

/// The pictures that the room shows in a slot's place.
std::vector<std::string> DrawnIn(std::string_view slot) {
    std::vector<std::string> drawn;
    Scenes::FindNode("room")->FindChild(slot)->ForEach<Image>([&](const Image& image) {
        if (IsShown(image.GetNode()) && image.GetSprite() && image.GetColor().a > 0) {
            drawn.push_back(image.GetSprite()->name);
        }
    });
    return drawn;
}

bool NothingIsTicked() {
    return Scenes::FindNode("nothing")->FindChild("check")->IsActive();
}

// What the editor ticks is what the window shows: no curtains at all when "nothing" is ticked.
TEST_F(HomeTest, TheRoomShowsTheCurtainsThatTheEditorTicks) {
    LaunchHome("no-cloud\npref SHOW_DECOR 1\npref FORCE_PLAY_BEGIN 0\npref map-level 5");
    Play("tap EditThemeOnclick\nwait 1");
    EXPECT_TRUE(NothingIsTicked());
    EXPECT_EQ(DrawnIn("window/curtains"), std::vector<std::string>{});

    Play("tap ItemDetailOnclick 0\nwait 0.5");
    EXPECT_FALSE(NothingIsTicked());
    EXPECT_EQ(DrawnIn("window/curtains"), (std::vector<std::string>{"decor/Rem1", "decor/Rem1"}));

    Play("tap NoneOnclick\nwait 0.5");
    EXPECT_TRUE(NothingIsTicked());
    EXPECT_EQ(DrawnIn("window/curtains"), std::vector<std::string>{});
}

// The same for the slots on the walls and the floor: "nothing" leaves no picture, rug or basket of the barn's own.
TEST_F(HomeTest, TheRoomShowsNothingInASlotWhoseNothingIsTicked) {
    LaunchHome("no-cloud\npref SHOW_DECOR 1\npref FORCE_PLAY_BEGIN 0\npref map-level 5");
    Play("tap EditThemeOnclick\nwait 1");
    // By their place in the editor's list of slots.
    for (const auto& [slot, index] : {std::pair{"deco", 3}, {"deco-right", 5}, {"paint", 6}}) {
        SCOPED_TRACE(slot);
        Play(fmt::format("tap ItemOnclick {}\nwait 0.5", index));
        EXPECT_TRUE(NothingIsTicked());
        EXPECT_EQ(DrawnIn(slot), std::vector<std::string>{});

        Play("tap ItemDetailOnclick 0\nwait 0.5");
        EXPECT_EQ(DrawnIn(slot).size(), 1u);
        Play("tap NoneOnclick\nwait 0.5");
        EXPECT_TRUE(NothingIsTicked());
        EXPECT_EQ(DrawnIn(slot), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace grove
