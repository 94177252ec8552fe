/*
 * Serves the files of one packed folder by name and checks their bytes against the manifest's
 * checksums. Open fills the table that the lookups depend on, so it has to come first. The folder,
 * the table and the first damage found are shared by the whole program.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/assets/sound_clip.h"
#include "engine/assets/sprite.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace grove::Assets {
namespace {

std::string g_folder;
std::map<std::string, std::string, std::less<>> g_checksums;  ///< By resource.
std::optional<std::string> g_damage;

// The name must be in the table, as the result of `find` is used unchecked. A missing file and a
// wrong checksum both give nothing.
std::optional<std::string> ReadIntact(std::string_view name) {
    std::optional<std::string> bytes = ReadWholeFile(Path(name));
    if (bytes && Checksum(*bytes) != g_checksums.find(name)->second) bytes.reset();
    return bytes;
}

}  // namespace

std::string Checksum(std::string_view bytes) {
    // Eight bytes at a time, because the atlas pages run to megabytes.
    uint64_t sum = bytes.size();
    // The rotation and the multiplication make the order of the words count, not just their
    // values.
    const auto add = [&](uint64_t word) { sum = std::rotl(sum ^ word, 29) * 0x9e3779b97f4a7c15; };
    for (uint64_t word = 0; bytes.size() >= sizeof(word); bytes.remove_prefix(sizeof(word))) {
        std::memcpy(&word, bytes.data(), sizeof(word));
        add(word);
    }
    // The zero to seven bytes left over are added one by one, each as a word of its own.
    for (const unsigned char byte : bytes) add(byte);
    return fmt::format("{:016x}", sum);
}

void Open(const std::string& folder) {
    const auto manifest = ReadWholeFile(folder + "/" + MANIFEST);
    if (!manifest) throw std::runtime_error("no packed content in " + folder);
    g_folder = folder;
    g_damage.reset();
    g_checksums.clear();
    // The name ends at the first tab and the checksum starts after the last, which skips the stamp
    // between them. If a name occurs twice, the first line wins.
    for (std::string_view lines = *manifest; !lines.empty();) {
        const std::string_view line = TakeUntil(lines, '\n');
        g_checksums.emplace(line.substr(0, line.find('\t')), line.substr(line.rfind('\t') + 1));
    }
    // Both indexes are resources themselves, so they can be read only once the table is filled. An
    // absent one counts as empty, while a damaged one makes Open throw.
    Atlas::LoadIndex(Read(Atlas::INDEX).value_or(""));
    SoundClips::LoadIndex(Read(SoundClips::INDEX).value_or(""));
}

const std::string& Folder() {
    return g_folder;
}

bool Exists(std::string_view name) {
    return g_checksums.contains(name);
}

// Reads and sums the whole file on each call, and does not record damage as Read does.
bool IsIntact(std::string_view name) {
    return Exists(name) && ReadIntact(name);
}

std::optional<std::string> Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    if (std::optional<std::string> bytes = ReadIntact(name)) return bytes;
    const std::string damage = Path(name) + ": the file is damaged or missing";
    if (!g_damage) g_damage = damage;
    throw std::runtime_error(damage);
}

const std::optional<std::string>& Damage() {
    return g_damage;
}

std::string Path(std::string_view name) {
    return g_folder + "/" + std::string(name);
}

// The table is sorted, so names with a common prefix lie together and the walk can stop at the
// first that differs.
std::vector<std::string> List(std::string_view prefix) {
    std::vector<std::string> names;
    for (auto at = g_checksums.lower_bound(prefix); at != g_checksums.end() && at->first.starts_with(prefix); ++at) {
        names.push_back(at->first);
    }
    return names;
}

}  // namespace grove::Assets
