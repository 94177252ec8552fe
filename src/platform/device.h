#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grove::platform {

enum class DeviceKind { Desktop, Android, Ios };

struct Vibration {
    std::vector<std::int64_t> pattern;  ///< Milliseconds. Empty for the device's default buzz.
    int repeat = -1;                    ///< Where the pattern starts over, or -1 to play it once.
};

/// The machine in the player's hands. This base only logs and records what is asked of it.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsOnline() const { return online; }
    /// Of the display's current mode, in hertz.
    virtual int RefreshRate() const { return 60; }
    virtual void SetScreenSleep(bool allowed) { screenSleep = allowed; }
    virtual void OpenUrl(const std::string& url);
    virtual void Vibrate(Vibration vibration);
    virtual void CancelVibration();

    DeviceKind kind = DeviceKind::Desktop;
    bool online = true;  ///< False cuts the connection, whatever the machine has.

    /// What the game asks of the main loop. A rate of 0 leaves it to the loop.
    int targetFrameRate = 0;
    bool verticalSync = true;

    bool screenSleep = true;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
};

std::unique_ptr<Device> MakeDesktopDevice();

}  // namespace grove::platform
