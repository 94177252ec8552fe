#pragma once

#include "platform/device.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grove::platform {

/// The build settings of cmake/Settings.cmake. Content is enciphered with both, so no file can change them.
std::string_view ApplicationId();
std::array<std::uint8_t, 16> AssetKey();

/// The user's data folder, which is created if need be. Empty when there is none to be had.
std::string DefaultDataDir();

/// What may differ from one installation to the next. The settings file is one JSON object with these members' names.
struct Settings {
    /// The defaults, overridden by `file`, or by settings.json in `dataDir` when no file is named. What cannot be
    /// used is logged and skipped.
    static Settings Load(std::string dataDir, const std::string& file = {});

    /// The path of one of the player's files. Empty when there is no data folder.
    std::string DataFile(std::string_view name) const;

    std::string dataDir;  ///< Empty keeps everything in memory. Not read from the file.

    DeviceKind deviceKind = DeviceKind::Desktop;  ///< "desktop", "android" or "ios".
    std::string storeUrl = DefaultStoreUrl();     ///< The game's page in the store.
    bool cloudServices = true;                    ///< False acts like a device that lacks them.
    std::string remoteValues;                     ///< A file or URL with one JSON object. Empty for none.
    std::string leaderboardUrl;  ///< Without a final slash. Empty keeps the leaderboard on this machine.

    /// The ad units of the app-open ad, best paid first, and those among them for which a desktop has an ad.
    std::array<std::string, 3> launchAdUnits{"launch-1", "launch-2", "launch-3"};
    std::vector<std::string> filledAdUnits;
    bool consentForm = false;   ///< True acts like a place where ads need the player's consent.
    bool consentAnswer = true;  ///< What the player then says.

private:
    static std::string DefaultStoreUrl();
};

}  // namespace grove::platform
