#pragma once

#include <string>

#include "bench/measure.h"

/// Measurements of the real program, from outside.
namespace grove::bench {

/// From starting it. The graphics driver keeps its compiled shaders in `shaderCache`.
Wait FirstFrame(const std::string& shaderCache);

/// Over the loading scene, that level of the campaign, the home scene and each tab of the store, played by mouse.
double PeakMegabytes(const std::string& layout);

}  // namespace grove::bench
