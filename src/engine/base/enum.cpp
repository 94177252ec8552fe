/*
 * Turns enum names into numbers and back by searching a list of pairs. The names are views, so the
 * text that a table was built from must outlive it.
 */
#include "engine/base/enum.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/base/data.h"
#include "engine/base/strings.h"

namespace grove {

void EnumTable::Append(std::string_view& names, int value) {
    m_entries.push_back({Trim(TakeUntil(names, ',')), value});
}

int EnumTable::Parse(std::string_view text) const {
    int value = 0;
    // Runs at least once, so that an empty text is looked up too instead of passing as 0.
    do {
        const std::string_view name = Trim(TakeUntil(text, '|'));
        const auto found = std::ranges::find(m_entries, name, &Entry::name);
        if (found == m_entries.end()) {
            std::string known;
            for (const Entry& entry : m_entries) known.append(" ").append(entry.name);
            throw ContentError(fmt::format("\"{}\" is none of:{}", name, known));
        }
        value |= found->value;
    } while (!text.empty());
    return value;
}

// Matches the exact value, so a combination of flags has no name unless it is an entry itself.
std::string_view EnumTable::Name(int value) const {
    const auto found = std::ranges::find(m_entries, value, &Entry::value);
    return found == m_entries.end() ? std::string_view() : found->name;
}

}  // namespace grove
