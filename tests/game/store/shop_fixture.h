#pragma once

#include "core/main_controller.h"
#include "core/main_model.h"
#include "game/home/home_fixture.h"

#include <algorithm>

namespace grove {

/// Starts on the home screen.
class ShopTest : public HomeTest {
protected:
    void GoHome(int mapLevel, int coins) {
        LaunchHome(fmt::format("pref map-level {}\npref user-coin {}", mapLevel - 1, coins));
    }

    /// Taps, and waits for any video that this starts.
    void Tap(std::string_view button) { Play(fmt::format("tap {}\nwait 1.5", button)); }

    long Reports(const std::string& event) const { return std::ranges::count(session.AnalyticsEvents(), event); }
};

}  // namespace grove
