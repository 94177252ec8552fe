#pragma once

#include "engine/base/strings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);

/// Nothing unless the whole text, but for white space around it, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
/// Likewise for a finite number, with "." or "," as its decimal mark.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace grove
