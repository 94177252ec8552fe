#include "engine/assets/assets.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/assets/sound_clip.h"
#include "engine/assets/sprite.h"

namespace grove::Assets {
namespace {

std::string g_folder;
std::set<std::string, std::less<>> g_names;

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

void Open(const std::string& folder) {
    const auto manifest = ReadWhole(folder + "/" + MANIFEST);
    if (!manifest) throw std::runtime_error("no packed content in " + folder);
    g_folder = folder;
    g_names.clear();
    std::istringstream lines(*manifest);
    for (std::string line; std::getline(lines, line);) g_names.insert(line.substr(0, line.find('\t')));
    Atlas::LoadIndex(Read(Atlas::INDEX).value_or(""));
    SoundClips::LoadIndex(Read(SoundClips::INDEX).value_or(""));
}

const std::string& Folder() {
    return g_folder;
}

bool Exists(std::string_view name) {
    return g_names.contains(name);
}

std::optional<std::string> Read(std::string_view name) {
    return Exists(name) ? ReadWhole(Path(name)) : std::nullopt;
}

std::string Path(std::string_view name) {
    return g_folder + "/" + std::string(name);
}

std::vector<std::string> List(std::string_view prefix) {
    std::vector<std::string> names;
    for (auto name = g_names.lower_bound(prefix); name != g_names.end() && name->starts_with(prefix); ++name) {
        names.push_back(*name);
    }
    return names;
}

}  // namespace grove::Assets
