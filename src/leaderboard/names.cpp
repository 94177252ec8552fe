/*
 * Checks players' names and reduces them to a form for comparison. Text is decoded into code
 * points, judged or changed there, and encoded again. PlainName refuses a name with unwanted
 * characters, while NameKey skips them and also evens out case and spacing, so names that look
 * alike in these respects get the same key.
 */
#include "leaderboard/names.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace grove::leaderboard {
namespace {

// Lies beyond the last code point, 0x10FFFF, so no decoded character can equal it.
constexpr char32_t INVALID = 0xFFFFFFFF;

/// Ranges of code points, first and last.
using Ranges = std::array<std::pair<char32_t, char32_t>, 21>;

// Format characters, as Unicode 15 lists them, and the line and paragraph separators.
constexpr Ranges HIDDEN{{{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
                         {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
                         {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                         {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                         {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                         {0xE0020, 0xE007F}}};

bool In(const Ranges& ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const auto& range) { return range.first <= c && c <= range.second; });
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsHidden(char32_t c) {
    return IsControl(c) || In(HIDDEN, c);
}

// Tab and newline are missing because they count as controls: PlainName refuses them, and NameKey
// drops them without leaving a space.
bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

/// The code points of `text`; INVALID stands for each byte that is not part of well-formed UTF-8.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Length 0 marks a byte that cannot start a character: a continuation byte, 0xC0 and 0xC1,
        // which would begin overlong forms, or 0xF5 and above.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        // The lead byte gives the top bits and each further byte adds six: C3 A9 starts as 3 and
        // becomes 3 << 6 | 0x29, which is 0xE9.
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A character cut off by the end of the text is invalid, and the loop below then reads
        // nothing past the end.
        bool valid = length > 0 && at + length <= text.size();
        for (int i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        // No overlong forms, surrogates or points beyond Unicode.
        valid = valid && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
                !(c >= 0xD800 && c <= 0xDFFF);
        points.push_back(valid ? c : INVALID);
        // After a failure just one byte is skipped, so a good character behind it is not lost: E2
        // 82 41 gives INVALID twice, then "A".
        at += valid ? length : 1;
    }
    return points;
}

// The reverse of Decode for valid points. Callers must filter out INVALID first, since no branch
// here rejects it.
void Encode(char32_t c, std::string& text) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Unicode's simple case mapping, whatever the program's own locale.
char32_t Fold(char32_t c) {
    // Created once and kept for the whole run. If the system lacks this locale, only ASCII letters
    // are folded.
    static const locale_t UNICODE = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!UNICODE) return c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    // Up, then down: the long s, the final sigma and the Kelvin sign meet their plain letters.
    return static_cast<char32_t>(towlower_l(towupper_l(static_cast<wint_t>(c), UNICODE), UNICODE));
}

}  // namespace

bool IsUtf8(std::string_view text) {
    return std::ranges::none_of(Decode(text), [](char32_t c) { return c == INVALID; });
}

// No value means refused, whereas a name made of spaces alone gives an empty text. Spaces inside
// the name are kept as they are.
std::optional<std::string> PlainName(std::string_view name) {
    const std::vector<char32_t> points = Decode(name);
    const bool plain =
        std::ranges::none_of(points, [](char32_t c) { return c == INVALID || IsHidden(c) || c == '<' || c == '>'; });
    if (!plain) return std::nullopt;
    const auto first = std::ranges::find_if_not(points, IsSpace);
    // The backward search stops at first, so for a name of spaces alone both ends meet and the
    // loop adds nothing.
    const auto last = std::find_if_not(points.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
    std::string trimmed;
    for (auto c = first; c != last; ++c) Encode(*c, trimmed);
    return trimmed;
}

std::string NameKey(std::string_view name) {
    std::string key;
    bool space = false;
    for (const char32_t c : Decode(name)) {
        // Skipped before the space test, so a hidden character neither separates words nor ends a
        // run of spaces.
        if (c == INVALID || IsHidden(c)) continue;
        if (IsSpace(c)) {
            // A space is remembered, not written, and not even that at the start. It is added
            // before the next visible character, so "  Ann   LEE " becomes "ann lee" with nothing
            // at the end.
            space = !key.empty();
            continue;
        }
        if (space) key += ' ';
        space = false;
        Encode(Fold(c), key);
    }
    return key;
}

}  // namespace grove::leaderboard
