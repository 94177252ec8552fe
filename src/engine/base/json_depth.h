#pragma once

#include <string_view>

namespace grove {

/// Copying or printing a JSON value recurses, so a text that nests without end would overflow the stack. Ask this
/// before parsing one that comes from outside the program.
inline bool NestsTooDeeply(std::string_view json) {
    constexpr int DEEPEST = 200;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < json.size() && depth <= DEEPEST; ++i) {
        const char letter = json[i];
        if (quoted) {
            if (letter == '\\') ++i;
            // A lone quote in a comment lasts to the end of its line.
            quoted = letter != '"' && letter != '\n';
        } else {
            quoted = letter == '"';
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        }
    }
    return depth > DEEPEST;
}

}  // namespace grove
