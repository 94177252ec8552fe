/*
 * Schedules a repeating local notification for 18:00 local time on Android, unless its id is
 * already scheduled or delivered. All of it happens once, when the component is created.
 */
#include "services/notification_manager.h"

#include "platform/notifications.h"
#include "platform/platform.h"

namespace grove {
namespace {

using namespace std::chrono;

constexpr int NOTIFICATION_ID = 1000;
constexpr const char* CHANNEL_ID = "notification-18h";
constexpr hours FIRE_HOUR{18};

// Adds the UTC offset before rounding down to whole days, which gives the local date. At 20:30 UTC
// with an offset of seven hours the sum is 27:30, so the result is the next day.
local_days Today() {
    const platform::Clock& clock = platform::Get().clock;
    return local_days(floor<days>(duration<double>(clock.Now() + clock.UtcOffset())));
}

}  // namespace

GROVE_COMPONENT(NotificationManager);

void NotificationManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    if (platform::Get().device->kind != platform::DeviceKind::Android) return;

    using Status = platform::LocalNotifications::Status;
    platform::LocalNotifications& notifications = *platform::Get().notifications;
    const Status status = notifications.StatusOf(NOTIFICATION_ID);
    // The fixed id is what lets a later run recognise the reminder and leave it as it is.
    if (status == Status::Scheduled || status == Status::Delivered) return;

    notifications.RegisterChannel({.id = CHANNEL_ID, .name = "Channel 18h", .description = "Generic notifications"});
    // The first time is 18:00 on the current local date, and the interval repeats it daily.
    const platform::Notification reminder{.title = "Time to relax with TOPPLE GROVE now!",
                                          .text = "Let's play and enjoy",
                                          .fireTime = Today() + FIRE_HOUR,
                                          .repeatInterval = days(1)};
    notifications.Send(NOTIFICATION_ID, reminder, CHANNEL_ID);
}

}  // namespace grove
