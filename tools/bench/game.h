#pragma once

#include <array>
#include <string>
#include <vector>

#include "playtest/session.h"
#include "support/temp_dir.h"

namespace grove::bench {

constexpr int HZ = 60;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// The store's tabs, by the handlers that open them.
inline constexpr std::array STORE_TABS{"TabCowSkinOnclick", "TabPigSkinOnclick", "TabComboSkinsOnclick",
                                       "TabChickSkinOnclick"};

/// A run of the shipped game, for a new player unless a script says otherwise.
class Game {
    TempDir m_files;

public:
    Game();

    /// Commands of `playtest`, one a line.
    void Play(std::string_view script) { session.RunScript(script, "bench"); }
    /// Launches into the home scene and lets it settle.
    void EnterHome();
    void EnterStore();
    /// Opens each tab of the store and flings its list.
    void BrowseStore();

    playtest::Session session;
};

std::string AssetFolder();
/// Every shipped level that has a solution.
std::vector<std::string> Layouts();

}  // namespace grove::bench
