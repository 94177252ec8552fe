#pragma once

#include <string>

/// Measurements of the real program, from outside.
namespace grove::bench {

/// By the wall clock, from starting it. The graphics driver keeps its compiled shaders in `shaderCache`.
double FirstFrameMs(const std::string& shaderCache);

/// Over the loading scene, that level of the campaign, the home scene and each tab of the store, played by mouse.
double PeakMegabytes(const std::string& layout);

}  // namespace grove::bench
