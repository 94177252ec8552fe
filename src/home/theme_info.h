#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grove {

struct DecoInfo {
    std::string sprite_name;
    int price = 0;  ///< Coins. At 0 only a video unlocks it.
};

/// The room's locked choices, by slot. A choice that is not listed is free.
struct ThemeInfo {
    /// Throws std::invalid_argument.
    static ThemeInfo Parse(std::string_view json);

    std::vector<DecoInfo> wall;
    std::vector<DecoInfo> bed;
    std::vector<DecoInfo> curtains;
    std::vector<DecoInfo> deco_right;
    std::vector<DecoInfo> deco_left;
    std::vector<DecoInfo> deco;
    std::vector<DecoInfo> paint;
};

}  // namespace grove
