#include "engine/assets/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace grove {
namespace {

// After the width and the height come stretches, each a count and then either one pixel to repeat or that many pixels.
constexpr uint32_t REPEAT = 0x80000000;
constexpr size_t SHORTEST_REPEAT = 4;
constexpr uint32_t LONGEST_SIDE = 16384;

}  // namespace

std::string Bitmap::Encode() const {
    std::vector<uint32_t> words{static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    auto written = pixels.begin();
    const auto writeUpTo = [&](auto end) {
        if (end == written) return;
        words.push_back(static_cast<uint32_t>(end - written));
        words.insert(words.end(), written, end);
    };
    for (auto run = pixels.begin(); run != pixels.end();) {
        const auto end = std::find_if(run, pixels.end(), [&](uint32_t pixel) { return pixel != *run; });
        if (static_cast<size_t>(end - run) >= SHORTEST_REPEAT) {
            writeUpTo(run);
            words.insert(words.end(), {REPEAT | static_cast<uint32_t>(end - run), *run});
            written = end;
        }
        run = end;
    }
    writeUpTo(pixels.end());
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    Bitmap whole;
    DecodeInBands(bytes, LONGEST_SIDE, [&](int, Bitmap& band) { whole = std::move(band); });
    return whole;
}

void Bitmap::DecodeInBands(std::string_view bytes, int rows, const std::function<void(int, Bitmap&)>& visit) {
    const auto expect = [](bool holds) {
        if (!holds) throw std::runtime_error("a picture is damaged");
    };
    const auto take = [&](uint32_t* into, size_t count) {
        expect(bytes.size() >= count * sizeof(uint32_t));
        std::memcpy(into, bytes.data(), count * sizeof(uint32_t));
        bytes.remove_prefix(count * sizeof(uint32_t));
    };
    uint32_t size[2];
    take(size, 2);
    expect(size[0] <= LONGEST_SIDE && size[1] <= LONGEST_SIDE);
    const int width = static_cast<int>(size[0]);
    const int height = static_cast<int>(size[1]);

    uint32_t header = 0;
    uint32_t repeated = 0;
    size_t left = 0;  // Of the current stretch, which may run on into the next band.
    for (int top = 0; top < height; top += rows) {
        Bitmap band = Clear(width, std::min(rows, height - top));
        for (size_t filled = 0; filled < band.pixels.size();) {
            if (left == 0) {
                take(&header, 1);
                left = header & ~REPEAT;
                expect(left > 0);
                if (header & REPEAT) take(&repeated, 1);
            }
            const size_t count = std::min(left, band.pixels.size() - filled);
            if (!(header & REPEAT)) {
                take(&band.pixels[filled], count);
            } else if (repeated != 0) {
                std::fill_n(&band.pixels[filled], count, repeated);
            }
            filled += count;
            left -= count;
        }
        visit(top, band);
    }
    expect(left == 0);
}

}  // namespace grove
