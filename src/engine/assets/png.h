#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/bitmap.h"

namespace grove {

/// Bytes after the end of the picture are ignored. Throws std::runtime_error when there is no picture.
Bitmap DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace grove
