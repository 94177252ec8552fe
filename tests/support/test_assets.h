#pragma once

#include <filesystem>
#include <string>

namespace grove {

/// The packed content with the fixtures of tests/content over it. The build puts it beside the test programs.
inline std::string TestAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-assets";
}

}  // namespace grove
