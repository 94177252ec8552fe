#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace grove {

/// The names of an enum's values, by which content spells them.
class EnumTable {
public:
    template <class Enum>
    EnumTable(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        for (const Enum value : values) Append(commaSeparatedNames, static_cast<int>(value));
    }

    /// Reads "Pig", or "Cow|Pig" for flags. Throws `ContentError` for an unknown name.
    int Parse(std::string_view text) const;
    /// Empty for a value without a name.
    std::string_view Name(int value) const;

private:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Takes the next name off the front of `names`.
    void Append(std::string_view& names, int value);

    std::vector<Entry> m_entries;
};

template <class Enum>
std::string_view NameOf(Enum value) {
    return EnumNames(value).Name(static_cast<int>(value));
}

}  // namespace grove

/// Lets an enum be a designer field: `GROVE_ENUM(PlayerType, Cow, Pig, Chick)`, in the enum's namespace.
#define GROVE_ENUM(Type, ...)                                               \
    [[maybe_unused]] inline const ::grove::EnumTable& EnumNames(Type) {     \
        using enum Type;                                                    \
        static const ::grove::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                       \
    }
