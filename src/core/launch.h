#pragma once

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
/// Only the first report is kept.
void ReportFatalError(std::string_view file, std::string_view reason);

}  // namespace grove
