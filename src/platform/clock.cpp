/*
 * Answers from the system clock until Set stores a moment, which then replaces it together with
 * its offset.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace grove::platform {

double Clock::Now() const {
    if (m_now) return *m_now;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffset(double at) const {
    if (m_now) return m_utcOffset;
    const auto moment = static_cast<std::time_t>(at);
    std::tm local{};
    // A moment that localtime_r cannot convert gets offset 0, the same as UTC.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Set(double now, int utcOffset) {
    m_now = now;
    m_utcOffset = utcOffset;
}

void Clock::Advance(double seconds) {
    if (m_now) *m_now += seconds;
}

}  // namespace grove::platform
