/*
 * Converts a JSON catalogue into price lists by slot; the field names in the two macros are the
 * keys.
 */
#include "home/theme_info.h"

#include "core/json_record.h"

namespace grove {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DecoInfo, sprite_name, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ThemeInfo, wall, bed, curtains, deco_right, deco_left, deco, paint)

ThemeInfo ThemeInfo::Parse(std::string_view json) {
    return ParseRecord<ThemeInfo>(json);
}

}  // namespace grove
