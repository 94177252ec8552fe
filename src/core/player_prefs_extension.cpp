/*
 * Packs int lists, int pairs, decimals and flags into single preference values and unpacks them
 * again. Pairs and decimals are read through ReadParsed, which falls back to the caller's default
 * when the text fails to parse; lists salvage what they can, and flags are stored as plain ints.
 * The separators are not stored with the text, so a reader must be given the same ones, and for a
 * map the same default, as the writer.
 */
#include "core/player_prefs_extension.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/platform.h"

#include <algorithm>

namespace grove::PlayerPrefsExtension {
namespace {

using platform::Prefs;

/// A piece that does not read is left out, and `whole` turns false.
std::vector<int> ParseList(std::string_view text, char separator, bool& whole) {
    // With ',' the text "4,x,7" gives 4 and 7 and clears `whole`. "4,,7" gives just 4 and leaves
    // `whole` as it was, so the caller logs nothing.
    std::vector<int> values;
    for (const std::string& piece : Split(text, separator)) {
        if (piece.empty()) break;
        if (const std::optional<int> value = ParseInt(piece)) {
            values.push_back(*value);
        } else {
            whole = false;
        }
    }
    return values;
}

std::optional<Pairs> ParsePairs(std::string_view text, char separator, char pairSeparator) {
    Pairs pairs;
    if (text.empty()) return pairs;
    for (const std::string& piece : Split(text, separator)) {
        const std::vector<std::string> halves = Split(piece, pairSeparator);
        // One bad piece fails the whole text, but halves past the second are ignored: with '_' the
        // piece "1_2_3" reads as (1, 2).
        if (halves.size() < 2) return std::nullopt;
        const std::optional<int> first = ParseInt(halves[0]);
        const std::optional<int> second = ParseInt(halves[1]);
        if (!first || !second) return std::nullopt;
        pairs.emplace_back(*first, *second);
    }
    return pairs;
}

std::string JoinPairs(const Pairs& pairs, char separator, char pairSeparator) {
    std::string text;
    for (const auto& [first, second] : pairs) {
        // Each pair adds at least its pair separator, so empty text here means that no pair has
        // been written yet.
        if (!text.empty()) text += separator;
        text += fmt::format("{}{}{}", first, pairSeparator, second);
    }
    return text;
}

/// `parse` answers an optional.
template <class Parse>
auto ReadParsed(std::string_view key, std::string_view defaultText, Parse parse) {
    if (auto value = parse(Prefs().GetString(key, defaultText))) return *std::move(value);
    ReportUnreadable(key);
    // The default goes through the same parser and has to read, or value() throws
    // std::bad_optional_access.
    return parse(defaultText).value();
}

}  // namespace

std::vector<int> GetListExtension(std::string_view key, char keySpecial, std::string_view defautValue) {
    bool whole = true;
    std::vector<int> values = ParseList(Prefs().GetString(key, defautValue), keySpecial, whole);
    if (!whole) Log::Warning("The stored list \"{}\" has entries that do not parse; keeping those that do", key);
    return values;
}

void SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values) {
    if (!values.empty()) Prefs().SetString(key, fmt::to_string(fmt::join(values, {&keySpecial, 1})));
}

Pairs GetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                             std::string_view defaultValue) {
    const Pairs entries = ReadParsed(key, defaultValue, [=](std::string_view text) {
        // The default stands for an empty map and is matched as text before any parsing, so it
        // need not have the form of pairs.
        return text == defaultValue ? Pairs{} : ParsePairs(text, keySpecial, spaceDictionary);
    });
    Pairs map;
    for (const auto& entry : entries) {
        // "1_5,1_7" becomes the single entry (1, 5).
        if (std::ranges::count(map, entry.first, &Pairs::value_type::first) == 0) map.push_back(entry);
    }
    return map;
}

void SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary, const Pairs& values,
                            std::string_view defaultValue) {
    // GetDictionaryExtension recognises an empty map by this very text.
    Prefs().SetString(key, values.empty() ? std::string(defaultValue) : JoinPairs(values, keySpecial, spaceDictionary));
}

Pairs GetTupleList(std::string_view place, std::string_view defaultValue) {
    // Pairs with equal first numbers are all kept here, unlike in a map.
    return ReadParsed(place, defaultValue, [](std::string_view text) { return ParsePairs(text, ';', ':'); });
}

void SetTupleList(std::string_view place, const Pairs& tuple) {
    Prefs().SetString(place, JoinPairs(tuple, ';', ':'));
}

double GetSeconds(std::string_view key, double defaultValue) {
    return ReadParsed(key, fmt::to_string(defaultValue), ParseDecimal);
}

void SetSeconds(std::string_view key, double seconds) {
    std::string text = fmt::to_string(seconds);
    // fmt::to_string writes a point whatever the locale, so 2.5 is stored as "2,5" where the mark
    // is a comma.
    std::ranges::replace(text, '.', platform::Get().locale.decimalMark);
    Prefs().SetString(key, text);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}

void ReportUnreadable(std::string_view key) {
    Log::Warning("The stored text of \"{}\" does not parse; using the default", key);
}

}  // namespace grove::PlayerPrefsExtension
