#pragma once

#include <functional>
#include <string>

namespace grove::fuzz {

/// One of the places where the game reads what comes from outside it.
struct Reader {
    /// Throws only what the reader may not: a refusal that the game handles does not count.
    std::function<void(const std::string& input)> read;
    /// Makes a damaged input whole where the reader would otherwise refuse it at its first check.
    std::function<std::string(std::string input)> mend = [](const std::string& input) { return input; };
};

/// Null for an unknown kind. `given` assets may be empty for the packed content beside the program.
const Reader* FindReader(const std::string& kind, const std::string& given);

}  // namespace grove::fuzz
