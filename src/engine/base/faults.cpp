#include "engine/base/faults.h"

#include "engine/base/log.h"

namespace grove::Faults {
namespace {

int g_count = 0;
std::string g_last;

}  // namespace

void Report(std::string_view where, std::string_view what) {
    ++g_count;
    std::string line = fmt::format("{}: {}", where, what);
    // A fault in a per-frame step would otherwise flood the log.
    if (line != g_last) Log::Error("{}", line);
    g_last = std::move(line);
}

int Count() {
    return g_count;
}

const std::string& Last() {
    return g_last;
}

void Clear() {
    g_count = 0;
    g_last.clear();
}

}  // namespace grove::Faults
