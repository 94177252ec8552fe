#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// Counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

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
    /// Each pixel is the mean of four. The sides must be even.
    Bitmap Halved() const;
};

/// A picture as `Bitmap::Encode` wrote it, of which any part can be had without decoding the rest.
class EncodedBitmap {
public:
    /// Throws std::runtime_error on bytes that Encode did not write.
    explicit EncodedBitmap(std::string bytes);

    /// The part must overlap the picture. Where it sticks out, the nearest edge is repeated.
    Bitmap Cut(const PixelRect& part) const;
    Bitmap Whole() const { return Cut({0, 0, m_width, m_height}); }

private:
    /// A pixel's place in the bytes.
    struct Cursor {
        std::size_t stretch;  ///< The word that begins its stretch.
        std::size_t skip;     ///< Pixels from there to it.
    };

    uint32_t Word(std::size_t index) const;
    void Read(Cursor from, std::size_t count, uint32_t* into) const;

    std::string m_bytes;
    int m_width = 0;
    int m_height = 0;
    std::vector<Cursor> m_rows;
};

}  // namespace grove
