#pragma once

#include <string>
#include <string_view>

namespace grove::platform {

/// Whenever the process or the power stops, `path` holds either its old contents or `contents`. Creates the folder.
/// A failure is logged and leaves the old file whole.
bool ReplaceFile(const std::string& path, std::string_view contents);

/// The path of `name` in the folder that holds the running program.
std::string BesideProgram(std::string_view name);

}  // namespace grove::platform
