/*
 * Reads XML into a tree with GLib's streaming parser, and writes a tree back as text. The parser's
 * callbacks share a stack of open elements: a start tag pushes one, text goes to the top one, and
 * an end tag moves the top one into its parent.
 */
#include "pack/xml.h"

#include <glib.h>

#include "pack/job.h"

namespace grove::pack {
namespace {

using OpenElements = std::vector<Xml>;

void OnStart(GMarkupParseContext*, const char* tag, const char** names, const char** values, void* state, GError**) {
    Xml& element = static_cast<OpenElements*>(state)->emplace_back(Xml{tag});
    for (; *names; ++names, ++values) element.attributes[*names] = *values;
}

void OnEnd(GMarkupParseContext*, const char*, void* state, GError**) {
    OpenElements& open = *static_cast<OpenElements*>(state);
    Xml element = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(element));
}

void OnText(GMarkupParseContext*, const char* characters, gsize length, void* state, GError**) {
    const std::string text(characters, length);
    // Drops the indentation between elements. Text with anything else in it keeps its surrounding
    // spaces.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    static_cast<OpenElements*>(state)->back().children.push_back({.text = text});
}

std::string Escaped(const std::string& text) {
    g_autofree char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
    return escaped;
}

}  // namespace

Xml Xml::Parse(const std::string& document, const std::string& file) {
    const GMarkupParser parser{OnStart, OnEnd, OnText};
    // Starts with a nameless holder, so that the root element also has a parent to move into when
    // it ends.
    OpenElements open(1);
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call is needed to catch a document that stops while an element is still open.
    if (!g_markup_parse_context_parse(context, document.data(), std::ssize(document), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw Refusal(file, error->message);
    }
    if (open.front().children.empty()) throw Refusal(file, "holds no element");
    return std::move(open.front().children.front());
}

std::string Xml::Get(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

std::string Xml::ToText() const {
    // Attributes come out in order of name, not as first written, and an element without children
    // still gets a closing tag.
    if (tag.empty()) return Escaped(text);
    std::string written = "<" + tag;
    for (const auto& [name, value] : attributes) written += " " + name + "=\"" + Escaped(value) + "\"";
    written += ">";
    for (const Xml& child : children) written += child.ToText();
    return written + "</" + tag + ">";
}

}  // namespace grove::pack
