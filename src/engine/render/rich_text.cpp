/*
 * Turns marked-up UTF-8 into letters that each carry a size and perhaps a colour, or into the same
 * text without its tags. Both public functions eat the text from the front: TakeTag removes a tag
 * if it knows it, and otherwise a character is taken as it stands. Every turn removes at least one
 * byte, so the loops end on broken input too.
 */
#include "engine/render/rich_text.h"

#include <bit>
#include <charconv>

namespace grove {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"red", Color::Hex(0xFF5A48)},    {"green", Color::Hex(0x86D23C)},  {"blue", Color::Hex(0x47B4F2)},
    {"yellow", Color::Hex(0xFFDB4A)}, {"orange", Color::Hex(0xFF9D2E)}, {"purple", Color::Hex(0x9B62D6)},
    {"white", Color::Hex(0xFFFFFF)},  {"black", Color::Hex(0x000000)},
};

struct Tag {
    enum class Kind { Color, Size, EndColor, EndSize, Break } kind;
    Color color;
    float size = 0;
};

// Names must match exactly, in lower case. Empty for anything else that is not # with six or eight
// hex digits.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == value) return color;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    unsigned bits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return {};
    // With eight digits the last two are alpha: #FF000080 gives FF0000 and 128 / 255, about 0.5.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const char* const begin = value.begin();
    const char* const end = value.end() - (percent ? 1 : 0);
    float size = 0;
    // An empty or overflowing number leaves `size` at 0, so the last test refuses it. The finite
    // test is needed because from_chars also reads "inf".
    if (std::from_chars(begin, end, size).ptr != end || !std::isfinite(size) || size <= 0) return {};
    // With a base of 40, 80% is 32. The base is the label's size, not that of an enclosing tag, so
    // nested percentages do not multiply.
    return percent ? baseSize * size / 100 : size;
}

std::optional<Tag> ParseTag(std::string_view body, float baseSize) {
    if (body == "/color") return Tag{Tag::Kind::EndColor};
    if (body == "/size") return Tag{Tag::Kind::EndSize};
    if (body == "br") return Tag{Tag::Kind::Break};

    // Without a '=', find gives npos, and npos + 1 wraps to 0: the short form <#RRGGBB> is then
    // its own value.
    std::string_view value = body.substr(body.find('=') + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (body.starts_with("color=") || body.starts_with('#')) {
        if (const auto color = ParseColor(value)) return Tag{Tag::Kind::Color, *color};
    } else if (body.starts_with("size=")) {
        if (const auto size = ParseSize(value, baseSize)) return Tag{Tag::Kind::Size, {}, *size};
    }
    return {};
}

/// Removes a known tag from the front of `text`.
std::optional<Tag> TakeTag(std::string_view& text, float baseSize) {
    if (!text.starts_with('<')) return {};
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return {};
    // Text is left untouched when the tag is unknown, so the caller shows its '<' as a plain
    // character and goes on behind it.
    const auto tag = ParseTag(text.substr(1, close - 1), baseSize);
    if (tag) text.remove_prefix(close + 1);
    return tag;
}

// Takes one code point from a text that must not be empty.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte tell the length: none for ASCII, one for a stray
    // continuation byte, two to four for a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so a letter behind a cut-off sequence is not lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        // E2 80 A6 starts with 2, becomes 0x80 and then 0x2026, the ellipsis.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

// Open tags are kept on two stacks, one for colours and one for sizes, so closing a tag brings
// back the one around it and the two kinds may overlap.
void ParseText(std::string_view text, bool rich, float size, std::vector<StyledLetter>& letters) {
    letters.clear();
    std::vector<Color> colors;
    std::vector<float> sizes;
    const auto add = [&](char32_t code) {
        letters.push_back({code, sizes.empty() ? size : sizes.back()});
        if (!colors.empty()) letters.back().color = colors.back();
    };
    while (!text.empty()) {
        const auto tag = rich ? TakeTag(text, size) : std::nullopt;
        if (!tag) {
            const char32_t code = TakeCode(text);
            // Dropping the carriage return makes a Windows line end a single break.
            if (code != U'\r') add(code == U'\t' ? U' ' : code);
            continue;
        }
        switch (tag->kind) {
            case Tag::Kind::Color:
                colors.push_back(tag->color);
                break;
            case Tag::Kind::Size:
                sizes.push_back(tag->size);
                break;
            case Tag::Kind::Break:
                add(U'\n');
                break;
            case Tag::Kind::EndColor:
                // A closing tag with nothing open is swallowed without effect.
                if (!colors.empty()) colors.pop_back();
                break;
            case Tag::Kind::EndSize:
                if (!sizes.empty()) sizes.pop_back();
                break;
        }
    }
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // The size is not used here; a base of 1 only lets percentages parse as they do in
        // ParseText.
        if (const auto tag = TakeTag(text, 1)) {
            if (tag->kind == Tag::Kind::Break) plain += '\n';
        } else {
            // Copying byte by byte keeps UTF-8 whole, as '<' never occurs inside a longer
            // sequence.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace grove
