/*
 * Lets the game query and control the machine it runs on. Device logs or records requests, and
 * DesktopDevice overrides some of them to act through SDL and the system's list of network
 * interfaces as well. Vibration has no override, so on a desktop it is only logged and counted.
 */
#include "platform/device.h"

#include "engine/base/log.h"

#include <SDL_misc.h>
#include <SDL_video.h>
#include <fmt/ranges.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace grove::platform {
namespace {

class DesktopDevice final : public Device {
public:
    /// True when some network is attached; whether it leads anywhere is not tested.
    bool IsOnline() const override {
        ifaddrs* interfaces = nullptr;
        // With online set to false this returns false without looking; if the list cannot be read
        // it returns true, assuming a connection.
        if (!online || getifaddrs(&interfaces) != 0) return online;
        bool attached = false;
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            // Loopback normally runs even with no network attached, so it does not count.
            if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) attached = true;
        }
        freeifaddrs(interfaces);
        return attached;
    }

    int RefreshRate() const override {
        SDL_DisplayMode mode{};
        const bool known = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
        // SDL gives 0 for a rate it does not know, and the base then supplies 60.
        return known ? mode.refresh_rate : Device::RefreshRate();
    }

    void SetScreenSleep(bool allowed) override {
        Device::SetScreenSleep(allowed);
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }

    void OpenUrl(const std::string& url) override {
        Device::OpenUrl(url);
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
};

}  // namespace

void Device::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    openedUrls.push_back(url);
}

void Device::Vibrate(Vibration vibration) {
    Log::Debug("Vibrating {}, repeat {}", vibration.pattern, vibration.repeat);
    ++vibrations;
}

void Device::CancelVibration() {
    Log::Debug("Vibration cancelled");
}

std::unique_ptr<Device> MakeDesktopDevice() {
    return std::make_unique<DesktopDevice>();
}

}  // namespace grove::platform
