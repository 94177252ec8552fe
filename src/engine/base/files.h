#pragma once

#include <optional>
#include <string>

namespace grove {

/// Nothing when the file is missing or cannot be read to its end. Pipes can be read too.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace grove
