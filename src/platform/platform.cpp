/*
 * Owns the one set of services and the queue of delayed callbacks, and moves both forward frame by
 * frame. Start builds the services and Get builds simulated ones if there are none. Pump advances
 * the clock and the queue's own time, runs what is due, then polls both HTTP clients. The state
 * lives in globals without a lock, so all calls belong on one thread.
 */
#include "platform/platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/desktop/house_ad_mediation.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/house_clip.h"
#include "platform/desktop/journal_services.h"
#include "platform/desktop/local_leaderboard.h"

#include <algorithm>
#include <vector>

namespace grove::platform {
namespace {

/// 2025-06-02 12:00 UTC.
constexpr double SIMULATED_START_TIME = 1748865600;

struct PendingCallback {
    std::function<void()> run;
    double due;
};

std::vector<PendingCallback> g_pending;
// Seconds pumped since the last Stop. Due times are measured on this, so setting the services'
// clock moves no callback.
double g_elapsed = 0;
std::unique_ptr<Services> g_services;

std::unique_ptr<Http> MakeLeaderboardHttp(const Settings& settings, Host host) {
    if (!settings.leaderboardUrl.empty()) return std::make_unique<CurlHttp>();
    return std::make_unique<LocalLeaderboard>(settings.DataFile("leaderboard.db"), host == Host::Simulated);
}

}  // namespace

// Members are built in the order the header declares them: settings comes before what takes its
// paths, and journal and houseClip before the services that are handed references to them.
Services::Services(Settings chosenSettings, Host host)
    : settings(std::move(chosenSettings)),
      locale(host == Host::Desktop ? Locale::OfSystem() : Locale{}),
      preferences(settings.DataFile("prefs.json")),
      device(host == Host::Desktop ? MakeDesktopDevice() : std::make_unique<Device>()),
      remoteValues(std::make_unique<DesktopRemoteValues>(settings)),
      journal(std::make_unique<EventJournal>(settings.DataFile("analytics.jsonl"))),
      houseClip(std::make_unique<HouseClip>()),
      http(std::make_unique<CurlHttp>()),
      leaderboardHttp(MakeLeaderboardHttp(settings, host)),
      adMediation(std::make_unique<HouseAdMediation>(
          *houseClip, host == Host::Desktop ? VideoOutcome::UpToThePlayer : VideoOutcome::Reward)),
      consent(std::make_unique<DesktopConsent>(settings)),
      launchAds(std::make_unique<HouseLaunchAds>(*houseClip, settings)),
      nativeAds(std::make_unique<HouseNativeAds>()),
      cloudAnalytics(std::make_unique<JournalCloudAnalytics>(*journal)),
      attribution(std::make_unique<JournalAttribution>(*journal)),
      playAnalytics(std::make_unique<JournalPlayAnalytics>(*journal)),
      social(std::make_unique<JournalSocial>(*journal)),
      review(std::make_unique<JournalReview>(*journal)),
      notifications(std::make_unique<JournalNotifications>(*journal, settings.DataFile("notifications.txt"))),
      push(std::make_unique<Push>()) {
    if (host == Host::Simulated) clock.Set(SIMULATED_START_TIME);
    device->kind = settings.deviceKind;
}

Services::~Services() = default;

void Start(Settings settings, Host host) {
    Stop();
    g_services = std::make_unique<Services>(std::move(settings), host);
}

void Stop() {
    // Destroying the preferences does not flush them, so unsaved changes would be lost without
    // this.
    if (g_services) g_services->preferences.Flush();
    g_services.reset();
    g_pending.clear();
    g_elapsed = 0;
}

Services& Get() {
    if (!g_services) g_services = std::make_unique<Services>(Settings{}, Host::Simulated);
    return *g_services;
}

void Post(std::function<void()> callback, double delay) {
    g_pending.push_back({std::move(callback), g_elapsed + delay});
}

void Pump(double seconds) {
    Get().clock.Advance(seconds);
    g_elapsed += seconds;

    const auto isDue = [](const PendingCallback& callback) { return callback.due <= g_elapsed; };
    // Due callbacks are moved out before the first one runs, because a callback may call Post and
    // make g_pending reallocate.
    std::vector<std::function<void()>> due;
    for (PendingCallback& callback : g_pending) {
        if (isDue(callback)) due.push_back(std::move(callback.run));
    }
    // This still works after the moves, as isDue looks only at the time.
    std::erase_if(g_pending, isDue);
    for (const auto& run : due) run();

    // The services are looked up again because a callback may have replaced them.
    Get().http->Poll();
    Get().leaderboardHttp->Poll();
}

}  // namespace grove::platform
