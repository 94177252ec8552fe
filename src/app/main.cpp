#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "core/launch.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/window/window.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace grove {
namespace {

using Clock = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

/// Beside the program in a build folder; under share/ once installed.
std::string DefaultAssets() {
    const std::string beside = platform::BesideProgram("assets");
    return std::filesystem::exists(beside) ? beside : platform::BesideProgram("../share/topple-grove");
}

/// Holds the loop to a frame rate and measures the frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due and answers the seconds since the last.
    double Next(int rate) {
        const Span period(1.0 / rate);
        m_due += std::chrono::duration_cast<Clock::duration>(period);
        std::this_thread::sleep_until(m_due);
        const Clock::time_point now = Clock::now();
        const Span passed = now - std::exchange(m_last, now);
        // On schedule a frame counts as exactly one period, or the scheduler's jitter would show as uneven motion.
        if (now - m_due < period / 2) return period.count();
        m_due = now;
        return passed.count();
    }

private:
    Clock::time_point m_last = Clock::now();
    Clock::time_point m_due = m_last;
};

void Play(Window& window) {
    const platform::Device& device = *platform::Get().device;
    double seconds = 0;
    bool shown = false;
    const auto present = [&] {
        window.Present();
        if (!std::exchange(shown, true)) Log::Debug("First frame shown");
    };
    const Engine::FrameHooks hooks{[&] { platform::Pump(seconds); }, present};
    FramePacer pacer;
    bool inBackground = false;
    bool verticalSync = false;
    window.SetVerticalSync(verticalSync);
    while (!window.QuitRequested() && !FatalError()) {
        seconds = pacer.Next(device.targetFrameRate > 0 ? device.targetFrameRate : window.RefreshRate());
        window.PumpEvents();
        if (std::exchange(verticalSync, device.verticalSync) != verticalSync) window.SetVerticalSync(verticalSync);
        if (std::exchange(inBackground, window.InBackground()) != inBackground) Engine::Pause(inBackground);
        // Like a phone, a minimised game stands still.
        if (!window.Minimised()) Engine::Frame(seconds, hooks);
    }
}

int Main(int argc, char** argv) {
    std::string dataDir;
    std::string settingsFile;
    std::string assets = DefaultAssets();
    bool verbose = false;
    CLI::App app("Topple Grove");
    app.add_option("--data-dir", dataDir, "Where saves and settings live");
    app.add_option("--settings", settingsFile, "A settings file in place of the data folder's settings.json");
    app.add_option("--assets", assets, "The packed content");
    app.add_flag("--verbose", verbose, "Log everything");
    CLI11_PARSE(app, argc, argv);
    Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Warning);

    Assets::Open(assets);
    Window window("Topple Grove", 1280, 720);
    platform::Start(platform::Settings::Load(dataDir.empty() ? platform::DefaultDataDir() : dataDir, settingsFile),
                    platform::Host::Desktop);
    Random::Seed(std::random_device()());
    Audio::OpenDevice();
    Launch();
    // A scene is built at the end of a frame. This one is not drawn, so the first that is shown is not blank.
    Engine::Frame(0, {});
    Play(window);
    Engine::Quit();
    platform::Stop();
    if (FatalError()) throw std::runtime_error(*FatalError());
    return 0;
}

}  // namespace
}  // namespace grove

int main(int argc, char** argv) {
    try {
        return grove::Main(argc, argv);
    } catch (const std::exception& error) {
        grove::Log::Error("Topple Grove cannot run: {}", error.what());
        return 1;
    }
}
