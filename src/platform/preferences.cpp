/*
 * Keeps the store as one JSON object in memory, which the getters and setters work on, and
 * replaces the whole file in Flush when something has changed. The constructor loads the file and
 * checks its nesting before it parses. An empty path means memory only; the constructor also
 * empties the path when an existing file can be neither read nor moved away, so that no flush
 * writes over it. A count of open InOneFlush calls holds flushes back until the outermost ends.
 */
#include "platform/preferences.h"

#include "engine/base/files.h"
#include "engine/base/json_depth.h"
#include "engine/base/log.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

namespace grove::platform {

using Json = nlohmann::json;

namespace {

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// A number as the JSON grammar has it: no sign but a leading minus, no leading zero, digits on both sides of a point.
bool IsJsonNumber(std::string_view text) {
    size_t at = 0;
    const auto digits = [&] {
        const size_t first = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at > first;
    };
    if (at < text.size() && text[at] == '-') ++at;
    // A leading zero stands alone: for "01" the scan stops at the 1, and the length test at the
    // end fails.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (!digits()) {
        return false;
    }
    if (at < text.size() && text[at] == '.' && (++at, !digits())) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == text.size();
}

/// The JSON reader refuses the whole text for one number past the range of a double, such as 1e400 or an integer of
/// 400 digits. Each of those becomes the largest double of its sign, which the readers of a key bring into its own
/// range like any other large number. Strings and every other number are left as they are.
std::string WithNumbersInRange(std::string_view text, bool& changed) {
    // Plain strtod follows the current locale, and with a decimal comma it would stop at the point
    // of "1.5e400" and miss the overflow. The handle is made once and kept.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char letter = text[at];
        if (letter == '"') {
            // Digits inside a string are not numbers. A backslash takes the next character along,
            // so an escaped quote does not end the string. In text cut off after a backslash `at`
            // runs past the end, and the min below brings it back.
            const size_t start = at++;
            while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
            at = std::min(at + 1, text.size());
            result.append(text.substr(start, at - start));
        } else if (letter == '-' || IsDigit(letter)) {
            const size_t start = at;
            while (at < text.size() &&
                   (IsDigit(text[at]) || std::string_view("+-.eE").find(text[at]) != std::string_view::npos))
                ++at;
            const std::string number(text.substr(start, at - start));
            // Overflow gives infinity, while 1e-400 comes out as zero and is kept as written. A
            // malformed run such as "1e400.5" is also kept, so the second parse still refuses it.
            if (IsJsonNumber(number) && std::isinf(strtod_l(number.c_str(), nullptr, plain))) {
                result += number[0] == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308";
                changed = true;
            } else {
                result += number;
            }
        } else {
            result += letter;
            ++at;
        }
    }
    return result;
}

// Ordinary text is parsed once and never rewritten. Text that fails without a number out of range
// gives back the discarded value of the first parse. `bounded` must be false on entry, since it is
// only ever set to true.
Json Parse(std::string_view text, bool& bounded) {
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    const std::string inRange = WithNumbersInRange(text, bounded);
    return bounded ? Json::parse(inRange, nullptr, false) : parsed;
}

}  // namespace

struct Preferences::Values {
    template <class T, class Test>
    T Get(std::string_view key, T fallback, Test isRightKind) const {
        const auto found = object.find(key);
        if (found == object.end()) return fallback;
        if (isRightKind(*found)) return found->get<T>();
        Log::Warning("The stored value of \"{}\" is of the wrong kind; using the default", key);
        return fallback;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = object[key];
        // Compared before the move empties `value`. A new key starts as null, so a first number or
        // text counts as a change, while storing an equal value causes no write.
        changed = changed || stored != value;
        stored = std::move(value);
    }

    // Bytes that are not valid UTF-8 become replacement characters; the library's default is to
    // throw, which would stop the save.
    std::string Text(int indent) const { return object.dump(indent, ' ', false, Json::error_handler_t::replace); }

    Json object = Json::object();
    bool changed = false;
};

Preferences::Preferences(std::string path) : m_path(std::move(path)), m_values(std::make_unique<Values>()) {
    std::error_code error;
    // A missing file is an ordinary first start. If the check itself fails, the read below is
    // still tried, so a file out of reach is not taken for a missing one.
    if (m_path.empty() || (!std::filesystem::exists(m_path, error) && !error)) return;

    const std::optional<std::string> read = ReadWholeFile(m_path);
    if (!read) {
        // Not damaged, only out of reach (its owner, its mode, a folder in its place): once that is mended the
        // progress in it is back, so it is neither set aside nor written over.
        Log::Error("{} cannot be read ({}); it is left as it is, and this game will not be saved", m_path,
                   std::strerror(errno));
        m_path.clear();
        return;
    }
    const std::string& text = *read;
    if (NestsTooDeeply(text)) {
        SetAside();
        return;
    }
    bool bounded = false;
    Json stored = Parse(text, bounded);
    // A failed parse gives a discarded value, which is no object either, so this catches broken
    // text as well as valid JSON of another shape, such as an array.
    if (!stored.is_object()) {
        SetAside();
        return;
    }
    if (bounded) Log::Warning("{} holds numbers too large to read; each is taken as the largest of its sign", m_path);
    m_values->object = std::move(stored);
}

Preferences::~Preferences() = default;

// Picks the first free name, ".damaged", then ".damaged-2" and so on, so that an earlier copy
// survives. After a successful rename m_path stays set and the next flush that has changes starts
// a new file there.
void Preferences::SetAside() {
    std::error_code error;
    std::string aside = m_path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", m_path, copy);

    std::filesystem::rename(m_path, aside, error);
    if (error) {
        Log::Error("{} can be neither read nor set aside ({}); progress will not be kept", m_path, error.message());
        m_path.clear();
    } else {
        Log::Error("{} cannot be read; it is kept as {} and the game starts fresh", m_path, aside);
    }
}

bool Preferences::Has(std::string_view key) const {
    return m_values->object.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // Stored integers may be 64 bits wide. The range test sends 3000000000 to the fallback, where
    // get<int> alone would cut it down to another number.
    return m_values->Get(key, fallback, [](const Json& value) {
        using Limits = std::numeric_limits<int>;
        return value.is_number_integer() && value.get<double>() >= Limits::min() &&
               value.get<double>() <= Limits::max();
    });
}

int Preferences::GetIntWithin(std::string_view key, int fallback, int lowest, int highest) const {
    const auto found = m_values->object.find(key);
    if (found == m_values->object.end()) return std::clamp(fallback, lowest, highest);
    const Json& value = *found;
    // Integers past 64 bits are read as floating point, so a whole float counts as a whole number too. Every int is
    // exact as a double, so the clamp loses nothing.
    const bool whole = value.is_number_integer() ||
                       (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
    // With bounds 0 and 99 a stored 1e20 gives 99 and 7.0 gives 7, while 7.5 ends in the fallback.
    // `lowest` must not exceed `highest`, as std::clamp requires.
    if (whole) return static_cast<int>(std::clamp<double>(value.get<double>(), lowest, highest));
    Log::Warning("The stored value of \"{}\" is of the wrong kind; using the default", key);
    return std::clamp(fallback, lowest, highest);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return m_values->Get(key, fallback, [](const Json& value) {
        // Converting a double beyond the range of float is undefined, so such a number gives the
        // fallback.
        return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    });
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return m_values->Get(key, std::string(fallback), [](const Json& value) { return value.is_string(); });
}

void Preferences::SetInt(std::string_view key, int value) {
    m_values->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    m_values->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    m_values->Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    if (m_values->object.erase(key) > 0) m_values->changed = true;
}

bool Preferences::Flush() {
    // True means here that nothing failed, not that the data is on disk: inside InOneFlush the
    // write is still to come.
    if (m_holds > 0 || !m_values->changed) return true;
    if (written) written(m_values->Text(-1));
    if (m_path.empty()) {
        m_values->changed = false;
        return true;
    }
    m_values->changed = !ReplaceFile(m_path, m_values->Text(2) + '\n');
    return !m_values->changed;
}

void Preferences::InOneFlush(const std::function<void()>& steps) {
    ++m_holds;
    try {
        steps();
    } catch (...) {
        // After an exception the hold ends without a flush. Changes made so far stay in memory and
        // go out with the next one.
        --m_holds;
        throw;
    }
    --m_holds;
    // In a nested call m_holds is still above zero, so only the outermost call writes.
    Flush();
}

bool Preferences::SetJson(std::string_view key, std::string_view json) {
    bool bounded = false;
    Json value = Parse(json, bounded);
    if (value.is_discarded()) return false;
    m_values->Set(key, std::move(value));
    return true;
}

std::string Preferences::ToJson() const {
    return m_values->Text(-1);
}

}  // namespace grove::platform
