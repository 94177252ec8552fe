#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Returns what stands before the first `separator` and leaves in `text` what follows it.
inline std::string_view TakeUntil(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    const std::string_view head = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return head;
}

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// These change only the letters A to Z, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The number that the whole of `text` spells, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Nothing unless the whole text, but for white space around it, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
/// Likewise for a finite number, with "." or "," as its decimal mark.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace grove
