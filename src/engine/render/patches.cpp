/*
 * Keeps a table of patches by sprite name, read from a binary resource. Of looks a sprite up and
 * gives an empty span when it has none, while Encode writes one record in the layout ReadTable
 * takes in: header, name, patches.
 */
#include "engine/render/patches.h"

#include <cstdint>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/base/bytes.h"

namespace grove::Patches {
namespace {

struct Header {
    std::uint16_t nameLength;
    std::uint16_t patchCount;
};

using Table = std::unordered_map<std::string, std::vector<Patch>>;

Table ReadTable() {
    Table table;
    const std::string resource = Assets::Read(RESOURCE).value_or("");
    for (std::string_view bytes = resource; !bytes.empty();) {
        Header header{};
        TakeBytes(bytes, &header, 1);
        std::string name(header.nameLength, ' ');
        TakeBytes(bytes, name.data(), name.size());
        // If a name comes twice, the later record overwrites the earlier one.
        std::vector<Patch>& patches = table[name];
        patches.resize(header.patchCount);
        TakeBytes(bytes, patches.data(), patches.size());
    }
    return table;
}

}  // namespace

std::span<const Patch> Of(const Sprite& sprite) {
    static Table table;
    static std::string folder;
    // Reads again only when the asset folder has changed. That replaces the table, so spans handed
    // out before must not be kept.
    if (folder != Assets::Folder()) {
        folder = Assets::Folder();
        table = ReadTable();
    }
    const auto found = table.find(sprite.name);
    return found == table.end() ? std::span<const Patch>() : found->second;
}

std::string Encode(const std::string& spriteName, std::span<const Patch> patches) {
    const Header header{static_cast<std::uint16_t>(spriteName.size()), static_cast<std::uint16_t>(patches.size())};
    std::string bytes;
    AppendBytes(bytes, &header, 1);
    bytes += spriteName;
    AppendBytes(bytes, patches.data(), header.patchCount);
    return bytes;
}

}  // namespace grove::Patches
