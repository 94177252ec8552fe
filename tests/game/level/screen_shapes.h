#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace grove {

/// A shape of screen that a level is played at: the phone held sideways, an older tablet's 4:3 and the widest phones.
struct Shape {
    const char* name;
    int width;
    int height;
};

inline constexpr Shape SHAPES[] = {{"wide", 1920, 1080}, {"square", 1440, 1080}, {"widest", 2520, 1080}};

/// The shipped layouts with a solution whose names hold that part.
inline std::vector<std::string> Layouts(std::string_view part = "") {
    std::vector<std::string> layouts;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / "content/levels")) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() == ".play" && name.find(part) != std::string::npos) layouts.push_back(name);
    }
    std::ranges::sort(layouts);
    return layouts;
}

/// "level_03_wide", for a case that plays a layout at a shape.
inline std::string ShapeCaseName(const testing::TestParamInfo<std::tuple<std::string, Shape>>& info) {
    std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
    std::ranges::replace(name, '-', '_');
    return name;
}

}  // namespace grove
