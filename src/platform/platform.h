#pragma once

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/locale.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <functional>
#include <memory>

/// The one place where the game reaches what the machine under it provides.
namespace grove::platform {

class AdMediation;
class Attribution;
class CloudAnalytics;
class Consent;
class EventJournal;
class HouseClip;
class Http;
class LaunchAds;
class LocalNotifications;
class NativeAds;
class PlayAnalytics;
class RemoteValues;
class Review;
class Social;
struct Push;

enum class Host {
    Desktop,    ///< The real clock, language, display and browser.
    Simulated,  ///< For tests and tools: a clock that moves with the frames, English, a device that only records.
};

/// Tests and tools may replace any member between `Start` and the launch of the game.
struct Services {
    Services(Settings settings, Host host);
    ~Services();

    Settings settings;
    Clock clock;
    Locale locale;
    Preferences preferences;
    std::unique_ptr<Device> device;
    std::unique_ptr<RemoteValues> remoteValues;

    /// What the desktop forms below write to and play. Do not replace these two.
    const std::unique_ptr<EventJournal> journal;
    const std::unique_ptr<HouseClip> houseClip;

    std::unique_ptr<Http> http;
    std::unique_ptr<Http> leaderboardHttp;  ///< The way to `settings.leaderboardUrl`, also when that is empty.
    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<LaunchAds> launchAds;
    std::unique_ptr<NativeAds> nativeAds;
    std::unique_ptr<CloudAnalytics> cloudAnalytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<PlayAnalytics> playAnalytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<Review> review;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<Push> push;
};

/// Replaces the services, if there are any, with new ones.
void Start(Settings settings, Host host);
/// Flushes the preferences and drops the services with every callback still waiting.
void Stop();
/// Without a `Start` these are simulated services that keep nothing on disk.
Services& Get();

/// Runs `callback` at the start of a later frame, once `delay` real seconds have passed. Main thread only.
void Post(std::function<void()> callback, double delay = 0);
/// Call at the start of every frame, with the real seconds since the last. Runs the callbacks that are due, in the
/// order they were posted; what they post waits for another frame.
void Pump(double seconds);

inline Preferences& Prefs() {
    return Get().preferences;
}
/// Seconds since 1970-01-01 00:00 UTC.
inline double Now() {
    return Get().clock.Now();
}

}  // namespace grove::platform
