#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace grove {

struct Screenshot {
    /// Draws the world as it stands, at Screen's size and with no display. The first call starts OpenGL, which then
    /// stays for the rest of the process; a process that has a Window must not call it. Throws std::runtime_error.
    static Screenshot Take();

    /// Throws std::runtime_error.
    void SavePng(const std::filesystem::path& file) const;
    /// Counted from the top left.
    Color At(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA, top row first.
};

}  // namespace grove
