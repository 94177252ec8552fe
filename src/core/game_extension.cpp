#include "core/game_extension.h"

#include "platform/platform.h"

namespace grove::GameExtension {

RandomStream ClockSeededStream() {
    constexpr double TICKS_PER_SECOND = 1e7;
    const platform::Clock& clock = platform::Get().clock;
    const auto ticks = static_cast<std::int64_t>((clock.Now() + clock.UtcOffset()) * TICKS_PER_SECOND);
    return RandomStream(static_cast<std::uint32_t>(ticks));
}

}  // namespace grove::GameExtension
