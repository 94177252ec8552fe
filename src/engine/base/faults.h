#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace grove {

/// Programming errors met while running. A player's game logs them and goes on; every test run fails on the first.
namespace Faults {

void Report(std::string_view where, std::string_view what);
int Count();
const std::string& Last();
void Clear();

}  // namespace Faults

/// Runs game code from the engine, so that an exception ends only that one callback.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Faults::Report(where, error.what());
    }
}

}  // namespace grove
