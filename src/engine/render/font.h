#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace grove {

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    char32_t code = 0;
    float advance = 0;
    Rect box;  ///< Includes the margin for the outline. Empty for a space.
    Rect uv;   ///< `min` belongs to the box's lower left.
};

/// The game's one typeface. Glyphs are distance fields, so one image serves every size and outline.
struct Font {
    static constexpr const char* RESOURCE = "font";
    /// Ems from a glyph's edge (level 0.5) to level 0 outside and level 1 inside.
    static constexpr float SPREAD = 0.21f;
    static constexpr int TEXELS_PER_EM = 48;
    /// Texels of field around each glyph's ink, which its box includes.
    static constexpr int MARGIN = 10;
    static constexpr char32_t FIRST_KERNED = U'!';
    static constexpr char32_t KERNED_COUNT = U'~' - FIRST_KERNED + 1;

    /// Read from the packed content on first use.
    static const Font& Get();

    /// Throws std::runtime_error on bytes that Encode did not write.
    static Font Decode(std::string_view bytes);
    std::string Encode() const;

    /// A question mark stands in for what the typeface lacks.
    const Glyph& Find(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;

    float capHeight = 0;
    std::vector<Glyph> glyphs;   ///< Sorted by code.
    std::vector<float> kerning;  ///< KERNED_COUNT rows, one for each left character.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> field;  ///< Top row first.
};

}  // namespace grove
