#pragma once

#include <map>
#include <string>
#include <vector>

namespace grove::pack {

/// An element, or a stretch of text when `tag` is empty.
struct Xml {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Xml> children;
    std::string text;

    /// The document's root element. Throws a Refusal that names `file`.
    static Xml Parse(const std::string& document, const std::string& file);

    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    /// Empty when the element lacks it.
    std::string Get(const std::string& attribute) const;
    std::string ToText() const;
};

}  // namespace grove::pack
