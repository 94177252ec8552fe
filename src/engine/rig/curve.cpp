/*
 * Turns a line of words into timed keys and reads a value off them for any moment of a clip. Both
 * factories run Read first, then SpreadKeys, which leaves the times in rising order; only flowing
 * curves go on to ChooseSlopes. At searches by time, so it relies on that order and on Read
 * refusing a line without keys.
 */
#include "engine/rig/curve.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/data.h"
#include "engine/base/strings.h"

namespace grove {
namespace {

constexpr float UNTIMED = -1;

float ReadNumber(std::string_view word) {
    if (const auto number = ParseNumber<float>(word); number && std::isfinite(*number)) return *number;
    throw ContentError(fmt::format("\"{}\" is not a number", word));
}

float ReadPercent(std::string_view word) {
    const auto percent = ParseNumber<float>(word);
    if (percent && *percent >= 0 && *percent <= 100) return *percent / 100;
    throw ContentError(fmt::format("\"{}\" is not a time from 0 to 100", word));
}

/// Level where the curve turns round, so that it never overshoots a key.
float SlopeBetween(float before, float after) {
    // The harmonic mean leans to the gentler side: 1 and 3 give 1.5, not 2. The test also keeps
    // the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Flowing(std::string_view text) {
    Curve curve;
    curve.Read(text, ReadNumber);
    curve.SpreadKeys();
    curve.ChooseSlopes();
    return curve;
}

Curve Curve::Stepped(std::string_view text, const ValueReader& readValue) {
    Curve curve;
    // Must come before Read, which takes capitalised words for eases unless the curve is stepped.
    curve.m_stepped = true;
    curve.Read(text, readValue);
    // The last value needs its share of the clip too.
    curve.m_keys.push_back({.at = UNTIMED, .value = curve.m_keys.back().value});
    curve.SpreadKeys();
    return curve;
}

void Curve::Read(std::string_view text, const ValueReader& readValue) {
    std::optional<Ease> ease;
    while (!text.empty()) {
        const std::string_view word = TakeUntil(text, ' ');
        if (word.empty()) continue;
        if (word.starts_with('>')) {
            m_lag = ReadPercent(word.substr(1));
        } else if (const auto repeats = word.starts_with('x') ? ParseNumber<int>(word.substr(1)) : std::nullopt) {
            if (*repeats < 1) throw ContentError("repeats count from x1");
            m_repeats = static_cast<float>(*repeats);
        } else if (!m_stepped && word[0] >= 'A' && word[0] <= 'Z') {
            ease = static_cast<Ease>(EnumNames(Ease{}).Parse(word));
        } else {
            const size_t colon = word.find(':');
            const bool timed = colon != std::string_view::npos;
            m_keys.push_back({.at = timed ? ReadPercent(word.substr(0, colon)) : UNTIMED,
                              .value = readValue(timed ? word.substr(colon + 1) : word),
                              .ease = std::exchange(ease, std::nullopt)});
        }
    }
    if (m_keys.empty()) throw ContentError("there are no keys");
    // An ease waits for the next key, so one left over has no key after it.
    if (ease || m_keys.front().ease) throw ContentError("an ease belongs between two keys");
}

void Curve::SpreadKeys() {
    if (m_keys.front().at == UNTIMED) m_keys.front().at = 0;
    if (m_keys.back().at == UNTIMED) m_keys.back().at = 1;
    // Untimed keys share the gap between timed neighbours evenly: 0, none, none, 0.6 becomes 0,
    // 0.2, 0.4, 0.6. Equal times pass and make a jump.
    for (size_t from = 0, to = 1; to < m_keys.size(); ++to) {
        if (m_keys[to].at == UNTIMED) continue;
        if (m_keys[to].at < m_keys[from].at) throw ContentError("the times go backwards");
        for (size_t between = from + 1; between < to; ++between) {
            const float share = static_cast<float>(between - from) / static_cast<float>(to - from);
            m_keys[between].at = Lerp(m_keys[from].at, m_keys[to].at, share);
        }
        from = to;
    }
}

void Curve::ChooseSlopes() {
    const auto rise = [&](size_t from) {
        const float span = m_keys[from + 1].at - m_keys[from].at;
        return span > 0 ? (m_keys[from + 1].value - m_keys[from].value) / span : 0;
    };
    const size_t last = m_keys.size() - 1;
    for (size_t index = 1; index < last; ++index) m_keys[index].slope = SlopeBetween(rise(index - 1), rise(index));
    // When the last key returns to the first one's value, both get the same slope, so that a loop
    // has no kink at its seam.
    const bool closed = last > 1 && m_keys[0].value == m_keys[last].value && m_keys[0].at == 0 && m_keys[last].at == 1;
    if (closed) m_keys[0].slope = m_keys[last].slope = SlopeBetween(rise(last - 1), rise(0));
}

float Curve::At(float progress) const {
    // The end must not wrap round to the start. With x2 and >10, progress 0.35 reads the keys at
    // (0.35 - 0.1) * 2 = 0.5.
    const float at = progress >= 1 && m_lag == 0 ? 1 : Repeat((progress - m_lag) * m_repeats, 1);
    const auto to = std::ranges::upper_bound(m_keys, at, {}, &Key::at);
    if (to == m_keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == m_keys.end() || m_stepped) return from.value;

    // Above 0 even where keys share a time, because upper_bound finds a key strictly later than
    // `at`.
    const float span = to->at - from.at;
    const float t = (at - from.at) / span;
    if (to->ease) return Lerp(from.value, to->value, Eased(*to->ease, t));
    // A cubic Hermite curve. Slopes are per unit of time, hence the factor `span`.
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * Lerp(from.slope, -to->slope, t);
}

}  // namespace grove
