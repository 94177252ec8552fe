#pragma once

#include <string>

#include "core/enums.h"

/// Measurements that need no display. Each runs the game, so it needs a process of its own. Times are processor time.
namespace grove::bench {

struct Simulation {
    double loadMs = 0;
    double timesRealTime = 0;
};
/// Over the level's whole solution.
Simulation SimulateLevel(const std::string& layout);
double SimulateStore();

/// Frames in which nothing is touched, nothing appears or goes, and no clip or sound starts.
struct Idling {
    int frames = 0;
    long allocations = 0;
};
Idling IdleInLevel(const std::string& layout);
Idling IdleInStore();

/// The worst of what the frames ask of the graphics driver.
struct Workload {
    int drawCalls = 0;
    double screenfuls = 0;  ///< Blended, as a mean over the frames.
};
Workload WorkloadOfLevel(const std::string& layout);
Workload WorkloadOfPopup(PopupType type);

/// Reading, deciphering and building the bundles, with the loading scene's frames meanwhile.
double BundleMs();
/// What the heap has gained over that many changes between the home scene, with its store, and a level.
long GrowthBytes(const std::string& layout, int sceneChanges);
/// Building that many copies of the level's objects side by side and running them for some seconds.
double CrowdMs(const std::string& layout, int copies);

}  // namespace grove::bench
