#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace grove {

struct InterstitialConfig {
    int level_start = 0;
    int level_end = 0;  ///< Included.
    int time = 0;       ///< Seconds.
};

struct InterstitialTimeConfig {
    /// Seconds between interstitials, from the first range that holds `level`.
    int GetTime(int level) const;

    std::vector<InterstitialConfig> data;
};

/// Thresholds and switches that the operator can change without a new build. Each starts at the value below, is
/// replaced by the cached one when the component is created, and by the service's during start-up. A value that cannot
/// be used leaves the field as it was.
class RemoteConfig final : public Component {
public:
    using TestLevels = std::map<std::string, std::string, std::less<>>;

    /// Fetches, activates and parses, then sets `SystemVariable::cloudServicesReady` whatever the outcome.
    static void FetchDataAsync();

    static inline bool forcePlayBegin = true;  ///< Every launch goes straight into the next level.
    static inline int timeLevel = 120;         ///< Seconds on the level timer.
    static inline bool showNewInput = false;
    static inline bool showNoInternet = false;
    static inline TestLevels testLevels;  ///< From a level's name to the layout to load in its place.
    static inline std::vector<std::string> mapSortOrder;

    // The home screen. A popup opens after the level with the given index.
    static inline int levelShowModeAdventure = 9;
    static inline int levelShowDailyReward = 14;
    static inline int levelShowLuckySpin = 16;
    static inline int levelShowPopupRateUs = -1;
    static inline bool isShowInAppReview = true;  ///< The platform's review in place of the rate-us popup.
    static inline int levelShowCardSkin = 5;
    static inline int levelCountShowCardSkin = 6;  ///< Levels between card-skin popups.
    static inline bool showDecor = false;
    static inline int levelShowDecor = 6;
    static inline std::vector<std::string> levelsSpecialShop;  ///< Wrapped level indices, as text.
    static inline int levelShowX2Reward = 5;                   ///< Above this, doubling a level's coins costs a video.
    static inline int timeDelayNothanks = 0;                   ///< Milliseconds.
    static inline int idleChestCDTime = 600;                   ///< Seconds.
    static inline int levelUnlockAllSkin = 20;

    // Ads
    static inline bool useAdNative = false;
    static inline bool showAdBanner = false;
    static inline bool showAdBannerIngame = false;
    static inline bool useBannerAdaptive = true;
    static inline bool showIntersNextLevel = true;
    static inline bool activeInterPopupBack = true;
    static inline int levelShowInterstitial = 1;
    static inline int levelShowInterstitialResume = 5;
    static inline int rangeShowInterSelectLevel = 2;
    static inline InterstitialTimeConfig interstitialTimes;

private:
    void OnCreate() override;
    void OnInit();
    static void SetDefault();
    static void ParseData();

    static inline std::string m_interstitialTimes;  ///< The JSON behind `interstitialTimes`.
};

}  // namespace grove
