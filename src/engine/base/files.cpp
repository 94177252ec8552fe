/*
 * Reads a file into a string chunk by chunk until the stream ends, using the reported size only to
 * reserve memory.
 */
#include "engine/base/files.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace grove {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;

    std::string contents;
    std::error_code sizeUnknown;
    if (const auto size = std::filesystem::file_size(path, sizeUnknown); !sizeUnknown) contents.reserve(size);

    std::array<char, 65536> buffer;
    while (file) {
        file.read(buffer.data(), buffer.size());
        contents.append(buffer.data(), file.gcount());
    }
    // Reaching the end sets the fail bit as well, so only the bad bit tells of a read error.
    if (file.bad()) return std::nullopt;
    return contents;
}

}  // namespace grove
