/*
 * Packs pictures into runs of 32-bit words, halves them, and cuts rectangles out of the packed
 * form without unpacking the rest. An EncodedBitmap checks its stretches once, on construction,
 * and notes where each row begins. Cut starts from those notes, and Read then follows the
 * stretches relying on that check.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace grove {
namespace {

// After the width and the height come stretches, each a count and then either one pixel to repeat or that many pixels.
constexpr uint32_t REPEAT = 0x80000000;
// A repeat takes two words and may cost one more for the header of the plain stretch resumed after
// it. Three equal pixels would thus gain nothing; four save at least a word.
constexpr size_t SHORTEST_REPEAT = 4;
// Limits a picture to 2^28 pixels, so no valid count reaches the REPEAT bit.
constexpr uint32_t LONGEST_SIDE = 16384;

size_t PixelsIn(uint32_t header) {
    return header & ~REPEAT;
}

// Counts the header as well: ten repeated pixels take 2 words, ten plain ones 11.
size_t WordsIn(uint32_t header) {
    return 1 + (header & REPEAT ? 1 : PixelsIn(header));
}

void Expect(bool holds) {
    if (!holds) throw std::runtime_error("a picture is damaged");
}

}  // namespace

// Pixels from `written` up to `run` wait to go out as one plain stretch. A A A A A B C becomes
// REPEAT|5, A, 2, B, C after the two sides. The words keep the machine's byte order.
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
        // A shorter run is not written yet; it joins the waiting pixels.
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

// Averages each block of 2 by 2 pixels. An odd last column or row is dropped, so a width of 5
// gives 2.
Bitmap Bitmap::Halved() const {
    // Two channels at a time, each with room to carry.
    constexpr uint32_t LANES = 0x00FF00FF;
    constexpr uint32_t ROUNDING = 0x00020002;
    Bitmap half = Clear(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto mean = [&](int shift) {
                const auto lanes = [&](int right, int down) {
                    return At(2 * x + right, 2 * y + down) >> shift & LANES;
                };
                // Four channels of 255 plus 2 make 1022, which fits a 16-bit lane. Adding 2 before
                // dividing by 4 rounds to nearest: 1, 2, 2, 2 give 9 >> 2 = 2. The mask removes
                // bits that slid down from the lane above.
                return ((lanes(0, 0) + lanes(1, 0) + lanes(0, 1) + lanes(1, 1) + ROUNDING) >> 2 & LANES) << shift;
            };
            half.At(x, y) = mean(0) | mean(8);
        }
    }
    return half;
}

EncodedBitmap::EncodedBitmap(std::string bytes) : m_bytes(std::move(bytes)) {
    const size_t words = m_bytes.size() / sizeof(uint32_t);
    Expect(words >= 2 && Word(0) <= LONGEST_SIDE && Word(1) <= LONGEST_SIDE);
    m_width = static_cast<int>(Word(0));
    m_height = static_cast<int>(Word(1));
    // A picture may be empty, but then both sides must be 0.
    Expect((m_width == 0) == (m_height == 0));

    const size_t width = Word(0);
    const size_t total = width * Word(1);
    // Notes for each row the stretch that holds its first pixel and how far in. With a width of 4
    // and a first stretch of 10 pixels, rows 0, 1 and 2 start in it at 0, 4 and 8.
    for (size_t stretch = 2, passed = 0; passed < total;) {
        Expect(stretch < words);
        const uint32_t header = Word(stretch);
        const size_t end = passed + PixelsIn(header);
        // Refuses empty stretches, ones that run past the last pixel, and ones whose words are not
        // all there.
        Expect(end > passed && end <= total && stretch + WordsIn(header) <= words);
        while (m_rows.size() * width < end) m_rows.push_back({stretch, m_rows.size() * width - passed});
        stretch += WordsIn(header);
        passed = end;
    }
}

// Parts beyond the picture repeat its nearest edge pixel. For x = -2 and width 5 on a picture 10
// wide, columns 0 to 2 are read and the two on the left copy column 0.
Bitmap EncodedBitmap::Cut(const PixelRect& part) const {
    const int left = std::max(part.x, 0);
    const int right = std::min(part.x + part.width, m_width);
    // At least one column must overlap, since the fills below copy the first and last pixels read.
    Expect(part.height == 0 || (left < right && m_height > 0));
    Bitmap cut = Bitmap::Clear(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        const Cursor source = m_rows[std::clamp(part.y + y, 0, m_height - 1)];
        uint32_t* const row = &cut.At(0, y);
        uint32_t* const first = row + (left - part.x);
        uint32_t* const end = row + (right - part.x);
        Read({source.stretch, source.skip + left}, right - left, first);
        std::fill(row, first, *first);
        std::fill(end, row + part.width, end[-1]);
    }
    return cut;
}

uint32_t EncodedBitmap::Word(size_t index) const {
    uint32_t word = 0;
    std::memcpy(&word, &m_bytes[index * sizeof word], sizeof word);
    return word;
}

// Checks no bounds: the caller must not ask for more pixels than remain after `from`.
void EncodedBitmap::Read(Cursor from, size_t count, uint32_t* into) const {
    while (count > 0) {
        const uint32_t header = Word(from.stretch);
        const size_t skipped = std::min(from.skip, PixelsIn(header));
        const size_t taken = std::min(count, PixelsIn(header) - skipped);
        if (header & REPEAT) {
            std::fill_n(into, taken, Word(from.stretch + 1));
        } else if (taken > 0) {
            std::memcpy(into, &m_bytes[(from.stretch + 1 + skipped) * sizeof *into], taken * sizeof *into);
        }
        // A skip longer than the stretch carries over: skipping 7 in a stretch of 5 takes nothing
        // and leaves 2 for the next.
        from = {from.stretch + WordsIn(header), from.skip - skipped};
        into += taken;
        count -= taken;
    }
}

}  // namespace grove
