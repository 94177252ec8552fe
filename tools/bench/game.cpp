/*
 * Drives a playtest session by short scripts: into the home scene, on to the store and through its
 * tabs, each step starting where the one before ended.
 */
#include "bench/game.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "platform/files.h"

namespace grove::bench {

// The folder is declared before the session, so it exists when the session is given its path and
// is removed only after the session has gone.
Game::Game()
    : session({.dataDir = m_files.Path(), .assets = AssetFolder(), .hz = HZ, .width = WIDTH, .height = HEIGHT}) {}

void Game::EnterHome() {
    Play("remote FORCE_PLAY_BEGIN false\npref map-level 9\nlaunch\nuntil button ShopOnclick\nwait 1");
}

void Game::EnterStore() {
    EnterHome();
    Play("tap ShopOnclick\nwait 0.5");
}

void Game::BrowseStore() {
    for (const std::string tab : STORE_TABS) {
        Play("tap " + tab + "\nwait 0.2\ntouch 0 down 0.8 0.5\nwait 0.05\ntouch 0 move 0.6 0.5\nwait 0.05\n" +
             "touch 0 move 0.3 0.5\nwait 0.02\ntouch 0 up 0.3 0.5\nwait 0.7");
    }
}

std::string AssetFolder() {
    return platform::BesideProgram("assets");
}

std::vector<std::string> Layouts() {
    Assets::Open(AssetFolder());
    std::vector<std::string> layouts;
    for (const std::string& solution : Assets::List("solutions/")) {
        layouts.push_back(std::filesystem::path(solution).stem());
    }
    return layouts;
}

}  // namespace grove::bench
