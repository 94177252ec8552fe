#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grove {

constexpr const char* LOADING_SCENE = "Loading";

/// Opens the loading scene at the end of the frame. The platform must be started and the assets open.
void Launch();

/// Why the game cannot go on, beginning with the file at fault. The program around the game looks at it after every
/// frame, shows it, and exits with a failure.
const std::optional<std::string>& FatalError();
/// Runs `load`, which uses a resource that the game cannot do without. When it throws, that becomes the fatal error
/// and the answer is false.
bool TryEssential(std::string_view resource, const std::function<void()>& load);

}  // namespace grove
