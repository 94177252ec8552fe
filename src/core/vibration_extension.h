#pragma once

#include "platform/platform.h"

namespace grove::VibrationExtension {

/// `pattern` is in milliseconds; `repeat` is the index at which it starts over, or -1 to play it once.
inline void Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    platform::Get().device->Vibrate({std::move(pattern), repeat});
}
inline void Vibrate(std::int64_t milliseconds) {
    Vibrate({milliseconds}, -1);
}
/// The device's default buzz.
inline void Vibrate() {
    Vibrate({}, -1);
}
inline void Cancel() {
    platform::Get().device->CancelVibration();
}
constexpr bool HasVibrator() {
    return true;
}

}  // namespace grove::VibrationExtension
