/*
 * Measures the game against its speed targets and prints a line for each figure. The survey runs
 * first whatever groups are asked for, because the reports choose their heaviest levels from it.
 * The headless and drawn groups measure in forked children, while the program group starts the
 * game's executable. A missed target shows in its line and leaves the exit status alone; an
 * exception ends the run with status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <set>
#include <thread>

#include "bench/drawn.h"
#include "bench/game.h"
#include "bench/headless.h"
#include "bench/measure.h"
#include "bench/program.h"
#include "engine/base/log.h"

namespace grove::bench {
namespace {

constexpr int TRIES = 3;

// `relation` is only the text to print; `holds` decides. The two are set together in AtMost and
// AtLeast, so that they agree.
struct Target {
    const char* relation;
    double limit;
    bool (*holds)(double figure, double limit);
};

Target AtMost(double limit) {
    return {"<=", limit, [](double figure, double most) { return figure <= most; }};
}

Target AtLeast(double limit) {
    return {">=", limit, [](double figure, double least) { return figure >= least; }};
}

void Report(std::string_view what, std::string_view where, double figure, const Target& target) {
    fmt::print("{:<46}{:<26}{:>8.1f}   {} {:<6}{}\n", what, where, figure, target.relation, target.limit,
               target.holds(figure, target.limit) ? "ok" : "MISSED");
}

// The wall time is held against the target. The processor time is printed below it without a
// verdict, to show how much of the wait was the main thread's own work.
void Report(std::string_view what, std::string_view where, const Wait& wait, const Target& target) {
    Report(what, where, wait.wallMs, target);
    fmt::print("{:<72}{:>8.1f}\n", "  of it, the main thread's processor time", wait.mainThreadMs);
}

// Half the hardware threads, so that measurements side by side disturb each other less. The lower
// bound covers a single thread, where 1 / 2 is 0, and a library that answers 0 for an unknown
// number.
std::size_t Workers() {
    return std::max(1u, std::thread::hardware_concurrency() / 2);
}

struct Level {
    std::string layout;
    Simulation simulation;
    Idling idling;
    Workload workload;
};

/// Plays every level, to find out which is the heaviest in each respect.
std::vector<Level> Survey(const std::vector<std::string>& layouts) {
    // Results come back in the order of the layouts, so index i means the same level in all three
    // lists.
    const auto simulations = ApartForEach(layouts, Workers(), SimulateLevel);
    const auto idlings = ApartForEach(layouts, Workers(), IdleInLevel);
    const auto workloads = ApartForEach(layouts, Workers(), WorkloadOfLevel);
    std::vector<Level> levels;
    // The inner braces in the second column take its precision from an argument of its own, the 0
    // that follows timesRealTime below.
    constexpr auto ROW = "{:<18}{:>12.{}f}{:>10.1f}{:>13}{:>18}{:>12}{:>12.2f}\n";
    fmt::print("Level              x real time   load ms  idle frames  their allocations  draw calls  screenfuls\n");
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // These names refer into the vector's new element and hold only for this round, since the
        // next insertion may move the elements.
        const auto& [layout, simulation, idling, workload] =
            levels.emplace_back(Level{layouts[i], simulations[i], idlings[i], workloads[i]});
        fmt::print(ROW, layout, simulation.timesRealTime, 0, simulation.loadMs, idling.frames, idling.allocations,
                   workload.drawCalls, workload.screenfuls);
    }
    fmt::print("\n");
    return levels;
}

// Answers a copy of the level with the greatest cost, the first one among equals. There must be at
// least one level.
template <class Cost>
Level Heaviest(const std::vector<Level>& levels, const Cost& cost) {
    return std::ranges::max(levels, {}, cost);
}

void ReportPopups() {
    std::vector<PopupType> types;
    // Goes through the enumerators by number and skips those without a name. RescueComboSkins has
    // to stay the last one, or popups numbered after it are left out.
    for (int number = 0; number <= static_cast<int>(PopupType::RescueComboSkins); ++number) {
        if (const auto type = static_cast<PopupType>(number); !NameOf(type).empty()) types.push_back(type);
    }
    const auto workloads = ApartForEach(types, Workers(), WorkloadOfPopup);
    const auto worst = std::ranges::max_element(workloads, {}, &Workload::drawCalls);
    Report("Draw calls, worst of the popups", NameOf(types[worst - workloads.begin()]), worst->drawCalls, AtMost(30));
}

void ReportHeadless(const std::vector<Level>& levels) {
    // Negated, because the slowest level has the smallest multiple: -120 is greater than -300, so
    // 120 times real time is chosen over 300.
    const Level slowest = Heaviest(levels, [](const Level& level) { return -level.simulation.timesRealTime; });
    Report("Headless, times real time", slowest.layout, slowest.simulation.timesRealTime, AtLeast(100));
    Report("Headless, times real time", "store", Apart(SimulateStore), AtLeast(100));

    const Level busiest = Heaviest(levels, [](const Level& level) { return level.idling.allocations; });
    // When even the greatest count is 0, the level found is merely the first, so the line speaks
    // of them all.
    Report("Allocations in the idle frames of 10 s", busiest.idling.allocations ? busiest.layout : "every level",
           static_cast<double>(busiest.idling.allocations), AtMost(0));
    Report("Allocations in the idle frames of 10 s", "store", static_cast<double>(Apart(IdleInStore).allocations),
           AtMost(0));

    const Level mostCalls = Heaviest(levels, [](const Level& level) { return level.workload.drawCalls; });
    Report("Draw calls, worst of the solutions", mostCalls.layout, mostCalls.workload.drawCalls, AtMost(30));
    ReportPopups();

    Report("Reading, deciphering, building bundles, ms", "loading", Apart(BundleMs), AtMost(500));
    // The heap's own bookkeeping comes and goes by a few thousand bytes.
    const long growth = Apart([&] { return GrowthBytes(slowest.layout, 200); });
    Report("Heap gained in 200 scene changes, kB", slowest.layout + ", store", static_cast<double>(growth) / 1000,
           AtMost(20));

    // Each try has a process of its own, so no crowd inherits objects or heap from another. If one
    // copy takes 50 ms and ten take 450, the multiple is 9. Cost in proportion to the objects
    // stays within 10, while cost that grows with their square soon passes the limit.
    const auto crowdMs = [&](int copies) {
        return MedianOf(TRIES, [&] { return Apart([&] { return CrowdMs(slowest.layout, copies); }); });
    };
    Report("Time for 10 times the objects, as a multiple", slowest.layout, crowdMs(10) / crowdMs(1), AtMost(12));
}

void ReportDrawing(std::string_view where, const Drawing& drawing) {
    Report("Processor ms a frame, heaviest second", where, drawing.processorMs, AtMost(50));
    Report("Frames a second, slowest second", where, drawing.framesPerSecond, AtLeast(60));
    Report("Opening up to its first drawn frame, ms", where, drawing.opening, AtMost(50));
}

void ReportDrawn(const std::vector<Level>& levels) {
    // The driver compiles each shader once for a machine, and the store uses them all.
    Apart(DrawStore);
    const Level fullest = Heaviest(levels, [](const Level& level) { return level.workload.screenfuls; });
    const Level largest = Heaviest(levels, [](const Level& level) { return level.simulation.loadMs; });
    // The set merges the two choices when one level is both the fullest and the slowest to load,
    // so it is not measured twice.
    for (const std::string& layout : std::set{fullest.layout, largest.layout}) {
        Drawing drawing = Apart([&] { return DrawLevel(layout); });
        // The software driver's threads compete with the rest of the machine, so one entry is a poor witness.
        drawing.opening = MedianOf(TRIES, [&] { return Apart([&] { return OpenLevel(layout); }); });
        ReportDrawing(layout, drawing);
    }
    ReportDrawing("store", Apart(DrawStore));
}

void ReportProgram(const std::vector<Level>& levels) {
    // The temporary folder lives until the call has returned, so every try starts with an empty
    // cache that exists throughout.
    const auto cold = [] { return FirstFrame(TempDir().Path()); };
    Report("First frame, ms", "shader cache empty", MedianOf(TRIES, cold), AtMost(500));
    const TempDir cache;
    // This run's figure is dropped: it is there to fill the cache for the tries that follow.
    FirstFrame(cache.Path());
    Report("First frame, ms", "shader cache filled", MedianOf(TRIES, [&] { return FirstFrame(cache.Path()); }),
           AtMost(500));

    // Layouts whose names do not start with "level-" cost 0 here, so they lose to any level that
    // took time to load.
    const Level largest = Heaviest(
        levels, [](const Level& level) { return level.layout.starts_with("level-") ? level.simulation.loadMs : 0; });
    Report("Peak memory, MB", largest.layout + ", home, store", PeakMegabytes(largest.layout), AtMost(200));
}

int Main(int argc, char** argv) {
    std::vector<std::string> layouts;
    std::vector<std::string> only;
    CLI::App app("Measures Topple Grove against its speed targets. `make bench` gives it the display that it needs");
    app.add_option("layouts", layouts, "The levels to choose the heaviest from (default: all)");
    app.add_option("--only", only, "Leave out the other groups of figures")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember({"headless", "drawn", "program"}));
    CLI11_PARSE(app, argc, argv);
    Log::SetLevel(Log::Level::Error);
    // Set before the first measurement forks, so that every child inherits it.
    playtest::Session::countAllocations = Allocations;

    // Read before the survey, whose own processes would raise it. It stays 0 if the system gives
    // no figure.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} processors, {:.1f} of them busy before the start.\n\n", std::thread::hardware_concurrency(), load);
    const std::vector<Level> levels = Survey(layouts.empty() ? Layouts() : layouts);
    const auto wanted = [&](const char* group) { return only.empty() || std::ranges::count(only, group) > 0; };
    if (wanted("headless")) ReportHeadless(levels);
    if (wanted("drawn")) ReportDrawn(levels);
    if (wanted("program")) ReportProgram(levels);
    return 0;
}

}  // namespace
}  // namespace grove::bench

int main(int argc, char** argv) {
    try {
        return grove::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
