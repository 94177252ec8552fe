/*
 * Holds the language and decimal mark, English and a point unless changed.
 */
#pragma once

namespace grove::platform {

enum class Language { English, Vietnamese, Other };

struct Locale {
    static Locale OfSystem();

    Language language = Language::English;
    char decimalMark = '.';
};

}  // namespace grove::platform
