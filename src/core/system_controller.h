#pragma once

#include "engine/base/event.h"

namespace grove {

/// The loading scene raises these on successive frames, so that the online services start in a fixed order.
struct SystemController {
    static void InitAppOpen() { initAppOpenEvent.Raise(); }
    static void InitCloudServices() { initCloudServicesEvent.Raise(); }
    static void InitSocialSdk() { initSocialSdkEvent.Raise(); }
    static void InitAds() { initAdsEvent.Raise(); }

    static inline Event<> initAppOpenEvent;
    static inline Event<> initCloudServicesEvent;
    static inline Event<> initSocialSdkEvent;
    static inline Event<> initAdsEvent;
};

struct SystemVariable {
    /// The remote configuration has settled, with or without the cloud's help.
    static inline bool cloudServicesReady = false;
};

}  // namespace grove
