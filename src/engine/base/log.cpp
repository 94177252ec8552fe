/*
 * Sends log lines to standard error through one spdlog logger, built when the first line passes
 * the level, and copies them to the registered Capture, if there is one.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace grove::Log {
namespace {

Level g_level = Level::Info;
Capture* g_capture = nullptr;
std::mutex g_mutex;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("grove", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("[%l] %v");
        // Write does the filtering; spdlog's own default level, info, would drop debug lines here.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

}  // namespace

void SetLevel(Level level) {
    g_level = level;
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(g_mutex);
    // Comes before the level check, so that a capture also gets the lines dropped there.
    if (g_capture) g_capture->text.append(line).push_back('\n');
    if (level < g_level) return;
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    Logger().log(LEVELS[static_cast<int>(level)], line);
}

Capture::Capture() {
    g_capture = this;
}

Capture::~Capture() {
    g_capture = nullptr;
}

}  // namespace grove::Log
