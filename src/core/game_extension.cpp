/*
 * Names rig skins, tests points against the camera's picture and seeds random streams from the
 * clock.
 */
#include "core/game_extension.h"

#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "platform/platform.h"

namespace grove::GameExtension {

void SetSkin(Rig& rig, std::string_view skinName) {
    rig.SetSkin(skinName);
}

void SetSkin(Rig& rig, int skin) {
    rig.SetSkin(std::to_string(skin));
}

bool PointInCameraView(Vec2 point) {
    // Positions are fractions of the picture: (0.5, 0.5) passes, while (1, 0.5), on the edge,
    // fails.
    const Vec2 onScreen = Screen::FromWorld(point);
    return Is01(onScreen.x) && Is01(onScreen.y);
}

RandomStream ClockSeededStream() {
    constexpr double TICKS_PER_SECOND = 1e7;
    const platform::Clock& clock = platform::Get().clock;
    const auto ticks = static_cast<std::int64_t>((clock.Now() + clock.UtcOffset()) * TICKS_PER_SECOND);
    // Keeps the low 32 bits, which come round again after 2^32 / 1e7, about 429 seconds.
    return RandomStream(static_cast<std::uint32_t>(ticks));
}

}  // namespace grove::GameExtension
