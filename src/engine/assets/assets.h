#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The folder that `pack` wrote. A resource's name is its path in that folder: "avatars/Pig_12.png".
namespace grove::Assets {

/// Replaces whatever was open and reads the folder's sprite index. Throws std::runtime_error when the folder holds
/// no packed content.
void Open(const std::string& folder);
/// Empty until a folder is open.
const std::string& Folder();

bool Exists(std::string_view name);
/// It exists, and its file is as `pack` wrote it.
bool IsIntact(std::string_view name);
/// The resource's bytes, or nothing when there is no such resource. Throws std::runtime_error when it is not intact.
std::optional<std::string> Read(std::string_view name);
/// Names the first file that `Read` found damaged or missing.
const std::optional<std::string>& Damage();
/// The file behind a resource, for readers that stream it.
std::string Path(std::string_view name);
/// The whole names that begin with `prefix`, sorted.
std::vector<std::string> List(std::string_view prefix);

/// The resource that lists all the others: a name, a stamp and a checksum on each line, with tabs between.
constexpr const char* MANIFEST = "manifest";
std::string Checksum(std::string_view bytes);

}  // namespace grove::Assets
