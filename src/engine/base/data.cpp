/*
 * Reads JSON through a pointer into a parsed document and checks the kind before converting, so
 * content of the wrong shape ends in a ContentError instead of a wrong value. The checks funnel
 * into Expect, which words the message. AsInt and AsFloat go through AsDouble and then narrow the
 * result. Lookups hand out further views into the same document, so what ParseJson returned has to
 * stay alive while they are used.
 */
#include "engine/base/data.h"

#include "engine/base/json_depth.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace grove {

Data::operator bool() const {
    return m_json && !m_json->is_null();
}

bool Data::IsBool() const {
    return m_json && m_json->is_boolean();
}

bool Data::IsNumber() const {
    return m_json && m_json->is_number();
}

bool Data::IsText() const {
    return m_json && m_json->is_string();
}

bool Data::IsList() const {
    return m_json && m_json->is_array();
}

bool Data::IsRecord() const {
    return m_json && m_json->is_object();
}

bool Data::AsBool() const {
    Expect(IsBool(), "true or false");
    return m_json->get<bool>();
}

int Data::AsInt() const {
    const double value = AsDouble();
    // 3.0 passes as 3, while 2.5 and 3e9 are refused. The range has to be checked before the cast,
    // because casting a double that does not fit an int is undefined.
    Expect(value == std::floor(value) && std::abs(value) <= std::numeric_limits<int>::max(), "a whole number");
    return static_cast<int>(value);
}

float Data::AsFloat() const {
    const double value = AsDouble();
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(value);
}

double Data::AsDouble() const {
    Expect(IsNumber(), "a number");
    return m_json->get<double>();
}

const std::string& Data::AsText() const {
    Expect(IsText(), "a text");
    return m_json->get_ref<const std::string&>();
}

Vec2 Data::AsVec2() const {
    if (IsNumber()) return {AsFloat(), AsFloat()};
    Expect(IsList() && Size() == 2, "[x, y]");
    return {At(0).AsFloat(), At(1).AsFloat()};
}

Color Data::AsColor() const {
    const std::string& text = AsText();
    Expect((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
           "#RRGGBB or #RRGGBBAA");
    // For "#FF800080" the upper 24 bits, FF8000, are the colour and the low byte, 128, gives an
    // alpha of about 0.5. The digit check above is needed because stoul would also take spaces or
    // a sign.
    const auto bits = static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

size_t Data::Size() const {
    if (!*this) return 0;
    Expect(IsList() || IsRecord(), "a list or a record");
    return m_json->size();
}

Data Data::At(size_t index) const {
    Expect(index < Size(), "more items");
    if (IsList()) return (*m_json)[index];
    // An ordered_json object is a vector of pairs, so its members can be indexed and keep the
    // order of the text.
    return m_json->get_ref<const Json::object_t&>().data()[index].second;
}

const std::string& Data::KeyAt(size_t index) const {
    Expect(IsRecord() && index < Size(), "a record");
    return m_json->get_ref<const Json::object_t&>().data()[index].first;
}

// A lookup on an absent or null value is absent again, so chained lookups need no check in
// between. A value of another kind throws.
Data Data::operator[](std::string_view key) const {
    if (!*this) return {};
    ExpectRecord();
    for (const auto& [name, value] : m_json->get_ref<const Json::object_t&>()) {
        if (name == key) return value;
    }
    return {};
}

std::string Data::ToText() const {
    // Invalid UTF-8 is replaced, since a dump that throws would hide the error that Expect is
    // reporting.
    return m_json ? m_json->dump(-1, ' ', false, Json::error_handler_t::replace) : "nothing";
}

void Data::ExpectList() const {
    Expect(IsList(), "a list");
}

void Data::ExpectRecord() const {
    Expect(IsRecord(), "a record");
}

void Data::Expect(bool holds, const char* kind) const {
    if (!holds) throw ContentError(fmt::format("expected {}, found {:.60}", kind, ToText()));
}

Document ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) throw ContentError("it nests too deeply");
    try {
        return std::make_shared<const Json>(Json::parse(text, nullptr, true, true));
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

}  // namespace grove
