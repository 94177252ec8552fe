#pragma once

#include <string>
#include <string_view>

#include "core/game_constant.h"
#include "core/game_utils.h"

namespace grove::pack {

/// A resource as `GameAssetManager` expects to find it.
inline std::string Encipher(std::string_view plain) {
    const GameUtils::Bytes bytes = GameUtils::Encrypt(platform::crypto::BytesOf(plain), GameConstant::ENCRYPT_KEY);
    return {bytes.begin(), bytes.end()};
}

}  // namespace grove::pack
