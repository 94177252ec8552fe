#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grove::leaderboard {

/// A name as a player may choose it: UTF-8 without control or format characters (which include the invisible ones
/// and those that turn the direction of text), without the brackets of rich text, and without white space at either
/// end, which is trimmed. Nothing if the name cannot be shown as it is.
std::optional<std::string> PlainName(std::string_view name);

/// Whether `text` is well-formed UTF-8: no overlong forms, surrogates or points beyond Unicode, and no cut sequence.
bool IsUtf8(std::string_view text);

/// What two names that look alike have in common: trimmed, each run of white space one space, the characters that
/// show nothing left out, and case folded. Also for names that were stored before such were refused.
std::string NameKey(std::string_view name);

}  // namespace grove::leaderboard
