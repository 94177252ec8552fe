#pragma once

#include <string>

#include "bench/measure.h"

/// Measurements of the game in its window, as fast as it will go. Each needs a process of its own.
namespace grove::bench {

struct Drawing {
    Wait opening;                ///< Up to the end of the first frame that shows it.
    double processorMs = 0;      ///< A frame's, over the heaviest second.
    double framesPerSecond = 0;  ///< Over the slowest second.
};

/// Entered from the loading scene, so that nothing of it has been seen before, and then solved.
Drawing DrawLevel(const std::string& layout);
/// Only the entry, up to the start of the level's opening.
Wait OpenLevel(const std::string& layout);
Drawing DrawStore();

}  // namespace grove::bench
