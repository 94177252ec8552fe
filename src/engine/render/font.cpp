/*
 * Converts the font to and from one run of bytes: header, glyphs, kerning table, then field.
 * Decode sizes each array before filling it, so it must take the parts in the order in which
 * Encode appends them.
 */
#include "engine/render/font.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/bytes.h"

namespace grove {
namespace {

struct Header {
    float capHeight;
    std::uint32_t glyphCount;
    std::uint16_t width;
    std::uint16_t height;
};

}  // namespace

const Font& Font::Get() {
    // Built once, on the first call. If Decode throws, the static stays unbuilt and the next call
    // tries again.
    static const Font font = Decode(Assets::Read(RESOURCE).value_or(""));
    return font;
}

Font Font::Decode(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("the font is missing: are the assets open?");
    Header header{};
    TakeBytes(bytes, &header, 1);
    Font font{.capHeight = header.capHeight, .width = header.width, .height = header.height};
    // The cap limits how much memory a damaged count can ask for.
    font.glyphs.resize(std::min(header.glyphCount, 0xFFFFu));
    font.kerning.resize(KERNED_COUNT * KERNED_COUNT);
    font.field.resize(std::size_t{header.width} * header.height);
    TakeBytes(bytes, font.glyphs.data(), font.glyphs.size());
    TakeBytes(bytes, font.kerning.data(), font.kerning.size());
    TakeBytes(bytes, font.field.data(), font.field.size());
    return font;
}

std::string Font::Encode() const {
    const Header header{capHeight, static_cast<std::uint32_t>(glyphs.size()), static_cast<std::uint16_t>(width),
                        static_cast<std::uint16_t>(height)};
    std::string bytes;
    AppendBytes(bytes, &header, 1);
    AppendBytes(bytes, glyphs.data(), glyphs.size());
    AppendBytes(bytes, kerning.data(), kerning.size());
    AppendBytes(bytes, field.data(), field.size());
    return bytes;
}

const Glyph& Font::Find(char32_t code) const {
    // The binary search needs the glyphs sorted by code.
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    if (found != glyphs.end() && found->code == code) return *found;
    // Ends the recursion when even the question mark is lacking; there must be at least one glyph.
    return code == U'?' ? glyphs.front() : Find(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Codes below FIRST_KERNED wrap round to huge unsigned values, so one comparison rejects both
    // sides. 'A' before 'V' reads row 32, column 53, which is entry 3061.
    const char32_t row = left - FIRST_KERNED;
    const char32_t column = right - FIRST_KERNED;
    return row < KERNED_COUNT && column < KERNED_COUNT ? kerning[row * KERNED_COUNT + column] : 0;
}

}  // namespace grove
