/*
 * Takes screenshots of the home screen in a series of states, for someone to look at; it has no
 * expectations of its own. One launch runs through wins, bonuses, the room editor, the cheat popup
 * and the offline notice, and each state builds on the one before, so the order of steps decides
 * what a picture shows.
 */
#include "core/level_config.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "core/text.h"
#include "engine/render/camera.h"
#include "game/home/home_fixture.h"
namespace grove {
TEST_F(HomeTest, Shots) {
    const std::string w = getenv("W");
    // The width comes from the environment variable W: 1024 is paired with a height of 768, any
    // other width with 720.
    Screen::SetSize(std::stoi(w), w == "1024" ? 768 : 720);
    auto shot = [&](std::string n) { Play("shot /tmp/home/" + w + "-" + n + ".png"); };
    LaunchHome("pref map-level 10\npref user-coin 1250\npref user-heart 5");
    LevelConfig::instance->levels = Split("00,01,02,03,04,05,06boss,07,08run,09,10,11bonus,12skin,13boss", 44);
    Play("wait 0.1");
    shot("a");
    Win(0, 12);
    Play("wait 0.7");
    shot("b");
    Win(10, 30);
    Play("wait 1.7");
    MainController::BonusCoin(500, true);
    MainController::BonusHeart(3);
    MainController::ShowNotice("No Video ads are available at the moment");
    Play("wait 1");
    shot("c");
    MainModel::keyQuantity = 2;
    MainModel::spinQuatity = 0;
    RemoteConfig::showDecor = true;
    ComeBack({false, false, 11, 11, 1000, 0});
    Play("wait 2.5");
    MainController::UpdateHandleSelectAdventure(true);
    shot("d");
    MainModel::mapLevel = 7;
    Play("tap EditThemeOnclick\nwait 1");
    shot("e");
    // Goes through the room's slots and picks the third choice in each, as the indices count from
    // zero.
    for (int i : {1, 3, 4, 5, 6, 0}) {
        Play("tap ItemOnclick " + std::to_string(i) + "\nwait 0.4\ntap ItemDetailOnclick 2\nwait 0.4");
        shot("f" + std::to_string(i));
    }
    Play("tap ExitOnclick\nwait 1\ntap CheatLeftOnclick\ntap CheatRightOnclick\ntap CheatCenterOnclick\nwait 0.2");
    shot("g");
    RemoteConfig::showNoInternet = true;
    Play("offline\nwait 0.2");
    shot("h");
}
}  // namespace grove
