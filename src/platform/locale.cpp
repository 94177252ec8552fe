/*
 * Takes the language from SDL's first preferred locale and the decimal mark from the C library,
 * keeping the defaults of Locale where either gives nothing.
 */
#include "platform/locale.h"

#include <SDL_locale.h>
#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace grove::platform {

Locale Locale::OfSystem() {
    Locale result;
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        const std::string_view code = preferred->language ? preferred->language : "en";
        if (code != "en") result.language = code == "vi" ? Language::Vietnamese : Language::Other;
        SDL_free(preferred);
    }
    // A separate locale object is asked, so the process-wide locale stays as it was.
    if (const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        if (*nl_langinfo_l(RADIXCHAR, numbers) == ',') result.decimalMark = ',';
        freelocale(numbers);
    }
    return result;
}

}  // namespace grove::platform
