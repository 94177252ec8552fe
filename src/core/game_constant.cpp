/*
 * Takes the asset cipher's key from the platform once, during static initialisation.
 */
#include "core/game_constant.h"

#include "platform/settings.h"

namespace grove::GameConstant {

const std::array<std::uint8_t, 16> ENCRYPT_KEY = platform::AssetKey();

}  // namespace grove::GameConstant
