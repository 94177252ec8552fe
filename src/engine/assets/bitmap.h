#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// Pixels in rows from the top. In memory each is the bytes red, green, blue, alpha, with the colour premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    static Bitmap Clear(int width, int height) {
        return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Run-length coded: flat art shrinks well, and a page decodes many times faster than from a PNG.
    std::string Encode() const;
    /// Throws std::runtime_error on bytes that Encode did not write.
    static Bitmap Decode(std::string_view bytes);
    /// As Decode, but hands over `rows` rows at a time, so that the whole picture is never in memory.
    static void DecodeInBands(std::string_view bytes, int rows,
                              const std::function<void(int top, Bitmap& band)>& visit);
};

}  // namespace grove
