#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace grove {

using Json = nlohmann::ordered_json;

/// Content that the game cannot work with. Each level that it passes on its way up says where it was.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only view of a JSON value, which keeps the JSON library out of the files that only read.
/// Asking for the wrong kind throws `ContentError`. The document must outlive the view.
class Data {
public:
    /// An absent value.
    Data() = default;
    Data(const Json& json) : m_json(&json) {}

    /// False when absent or null.
    explicit operator bool() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    /// [x, y], or one number for both.
    Vec2 AsVec2() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;

    /// The number of items of a list or members of a record; 0 when absent.
    size_t Size() const;
    /// An item of a list, or the value of a record's member.
    Data At(size_t index) const;
    const std::string& KeyAt(size_t index) const;
    /// Absent when the record has no such member.
    Data operator[](std::string_view key) const;

    std::string ToText() const;
    void ExpectList() const;
    void ExpectRecord() const;

private:
    void Expect(bool holds, const char* kind) const;

    const Json* m_json = nullptr;
};

using Document = std::shared_ptr<const Json>;

/// Comments are allowed. Throws `ContentError`.
Document ParseJson(std::string_view text);

}  // namespace grove
