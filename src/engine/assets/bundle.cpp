/*
 * Packs trees as text under a checksum line and reads them back. Encode and Reseal get that line
 * from Heading, and FromBytes compares it with a fresh one before it hands trees to the Library.
 * The bundle itself keeps just names.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/library.h"

namespace grove {
namespace {

// A line with the checksum of the rest, then four lines for each tree: kind, name, file and JSON.
constexpr std::string_view SCENE = "scene";
constexpr std::string_view PREFAB = "prefab";

std::string Heading(std::string_view body) {
    uint64_t checksum = 0xcbf29ce484222325;
    // The product wraps at 64 bits. An empty body leaves the starting value, so its heading is
    // "bundle cbf29ce484222325".
    for (const unsigned char byte : body) checksum = (checksum ^ byte) * 0x100000001b3;
    return fmt::format("bundle {:016x}", checksum);
}

}  // namespace

std::string Bundle::Encode(const std::vector<Tree>& trees) {
    std::string body;
    for (const Tree& tree : trees) {
        // FromBytes takes one line as the JSON, so a line break inside would shift the fields
        // after it.
        if (tree.json.find('\n') != std::string::npos) throw ContentError(tree.file + ": must be on one line");
        body += fmt::format("{}\n{}\n{}\n{}\n", tree.isScene ? SCENE : PREFAB, tree.name, tree.file, tree.json);
    }
    return Heading(body) + "\n" + body;
}

std::string Bundle::Reseal(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::string(bytes);
    const std::string_view body = bytes.substr(end + 1);
    return Heading(body) + "\n" + std::string(body);
}

Bundle Bundle::FromBytes(std::string_view bytes) {
    // The checksum covers all that follows the heading, so padding must go first. Encoded text
    // ends in a line break and loses nothing here. For zeros alone, npos + 1 wraps to 0 and the
    // empty heading is refused.
    bytes = bytes.substr(0, bytes.find_last_not_of('\0') + 1);
    const std::string_view heading = TakeUntil(bytes, '\n');
    if (heading != Heading(bytes)) throw ContentError("the bundle is damaged");

    Bundle bundle;
    while (!bytes.empty()) {
        const bool isScene = TakeUntil(bytes, '\n') == SCENE;
        const std::string& name = bundle.m_names.emplace_back(TakeUntil(bytes, '\n'));
        std::string file(TakeUntil(bytes, '\n'));
        // The closure owns its JSON, as it is parsed later, when the bytes may be gone: in
        // FromResource they are a local.
        Library::Add(name, std::move(file), [json = std::string(TakeUntil(bytes, '\n'))] { return ParseJson(json); });
        if (isScene) bundle.m_sceneNames.push_back(name);
    }
    return bundle;
}

Bundle Bundle::FromResource(std::string_view name) {
    const auto bytes = Assets::Read(name);
    if (!bytes) throw ContentError(fmt::format("the resource \"{}\" is missing", name));
    return FromBytes(*bytes);
}

bool Bundle::Holds(std::string_view name) const {
    return std::ranges::find(m_names, name) != m_names.end();
}

}  // namespace grove
