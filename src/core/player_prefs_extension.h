#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// Structured values in the preference store, kept as text. Stored text that does not parse reads as the default, with
/// a log line; a list keeps the entries that do. Nothing here flushes.
namespace grove::PlayerPrefsExtension {

/// A map is a list of pairs too, in the order its keys were added.
using Pairs = std::vector<std::pair<int, int>>;

/// "1,5,9". Reading stops at the first empty piece; a piece that is not an int is left out.
std::vector<int> GetListExtension(std::string_view key, char keySpecial, std::string_view defautValue);
/// An empty list leaves the stored text as it is.
void SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values);

/// "12_5,14_10". `defaultValue` is the text of an empty map. Of equal keys the first wins.
Pairs GetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                             std::string_view defaultValue);
void SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary, const Pairs& values,
                            std::string_view defaultValue);

/// "0:12;1:7".
Pairs GetTupleList(std::string_view place, std::string_view defaultValue);
void SetTupleList(std::string_view place, const Pairs& tuple);

/// A time or a length of time. It is written with the device's decimal mark and read with either, so it survives a
/// change of language.
double GetSeconds(std::string_view key, double defaultValue);
void SetSeconds(std::string_view key, double seconds);

/// Only a stored 1 is true.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

/// The log line for text that its reader cannot use.
void ReportUnreadable(std::string_view key);

}  // namespace grove::PlayerPrefsExtension
