#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace grove::platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime;  ///< May lie in the past.
    std::chrono::seconds repeatInterval{0};
};

/// Reminders that the device shows by itself.
class LocalNotifications {
public:
    enum class Status { Unavailable, NotDetermined, Scheduled, Delivered };

    virtual ~LocalNotifications() = default;

    virtual Status StatusOf(int id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(int id, const Notification& notification, std::string_view channelId) = 0;
};

struct PushMessage {
    std::string sender;
};

/// Messages from the cloud service. A desktop never receives one.
struct Push {
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace grove::platform
