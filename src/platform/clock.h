#pragma once

#include <optional>

namespace grove::platform {

/// The wall clock. It follows the system's until it is set; from then on it moves only with the frames.
class Clock {
public:
    /// Seconds since 1970-01-01 00:00 UTC.
    double Now() const;
    /// Seconds to add to `Now` for the local time.
    int UtcOffset() const { return UtcOffset(Now()); }
    /// The same for another moment, which may fall in summer time when now does not.
    int UtcOffset(double at) const;

    void Set(double now, int utcOffset = 0);
    void Advance(double seconds);

private:
    std::optional<double> m_now;
    int m_utcOffset = 0;
};

}  // namespace grove::platform
