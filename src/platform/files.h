#pragma once

#include <string>
#include <string_view>

namespace grove::platform {

/// Whenever the process or the power stops, `path` holds either its old contents or `contents`. Creates the folder
/// as `MakePrivateFolder` does. Never writes through a link, and a new file is the owner's alone. A failure is logged
/// and leaves the old file whole.
bool ReplaceFile(const std::string& path, std::string_view contents);

/// Makes `path` and each folder above it that is missing, each readable by its owner alone whatever the umask. One
/// that is there already is left as it is. A failure shows up, with its reason, at the first write into it.
void MakePrivateFolder(const std::string& path);

/// Opens `path` to append to, making it the owner's alone if it is new. Refuses a link. -1 on failure, with errno.
int OpenToAppend(const std::string& path);

/// The path of `name` in the folder that holds the running program.
std::string BesideProgram(std::string_view name);

}  // namespace grove::platform
