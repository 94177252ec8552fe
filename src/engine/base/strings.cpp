/*
 * Splits, recases and parses text byte by byte without asking the locale; both parsers trim blanks
 * first and leave the check that nothing is left over to ParseNumber.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <cmath>

namespace grove {

std::vector<std::string> Split(std::string_view text, char separator) {
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    return upper;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(Trim(text));
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string withPoint(Trim(text));
    // from_chars knows only the point as a decimal mark, so "1,5" is read as "1.5".
    std::ranges::replace(withPoint, ',', '.');
    const std::optional<double> value = ParseNumber<double>(withPoint);
    // from_chars also accepts "inf" and "nan", which are dropped here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace grove
