#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace grove::bench {

/// How long something took. On a busy machine only the second figure can be trusted.
struct Wait {
    double wallMs = 0;
    double mainThreadMs = 0;

    Wait operator-(const Wait& start) const { return {wallMs - start.wallMs, mainThreadMs - start.mainThreadMs}; }
    auto operator<=>(const Wait&) const = default;
};

double WallMs();
/// Of every thread of the process, a software driver's too.
double ProcessorMs();
/// Of the main thread alone, in this process or another: all that cannot be shared out among processors.
double MainThreadMs();
double MainThreadMs(int process);
/// How often this thread has asked the heap for memory.
long Allocations();
/// What the heap has handed out and not got back.
long HeapBytes();
/// A line of the system's report on a process, such as "VmHWM", in millions of bytes.
double Megabytes(int process, std::string_view field);

/// Runs each job in a process of its own, `atOnce` at a time, and lets it fill `bytes` bytes. Throws when one fails.
void RunApart(std::size_t jobs, std::size_t atOnce, std::size_t bytes, void* results,
              const std::function<void(std::size_t job, void* result)>& run);

/// The game's state is static, so every run of it needs a process. This measures several items side by side.
template <class Item, class Measure>
auto ApartForEach(const std::vector<Item>& items, std::size_t atOnce, const Measure& measure) {
    using Result = std::invoke_result_t<Measure, Item>;
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(items.size());
    RunApart(items.size(), atOnce, sizeof(Result), results.data(),
             [&](std::size_t job, void* result) { new (result) Result(measure(items[job])); });
    return results;
}

template <class Measure>
auto Apart(const Measure& measure) {
    return ApartForEach(std::vector{0}, 1, [&](int) { return measure(); }).front();
}

/// The middle of several tries, which other work on the machine disturbs less than any one of them.
template <class Measure>
auto MedianOf(int tries, const Measure& measure) {
    std::vector<std::invoke_result_t<Measure>> figures;
    figures.reserve(static_cast<std::size_t>(tries));
    for (int i = 0; i < tries; ++i) figures.push_back(measure());
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

}  // namespace grove::bench
