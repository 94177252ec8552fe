#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace grove {

struct StyledLetter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;  ///< Empty where the label's own colour shows.
};

/// Decodes UTF-8 into `letters`; a broken sequence becomes U+FFFD. With `rich`, it also applies
/// `<color=red>`, `<color="red">`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<#RRGGBB>`, `<size=35>`, `<size=80%>`,
/// their closing tags (which may be left out) and `<br>`. Any other tag is shown as written.
void ParseText(std::string_view text, bool rich, float size, std::vector<StyledLetter>& letters);

/// What a reader sees of a rich text.
std::string StripMarkup(std::string_view text);

}  // namespace grove
