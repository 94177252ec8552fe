/*
 * Measures the game's executable from outside, as a child process whose log arrives through a pipe
 * and tells how far it has got. For peak memory, a rehearsal without a window first finds where
 * the buttons are; xdotool then clicks the same places in the real window.
 */
#include "bench/program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench/game.h"
#include "bench/measure.h"
#include "core/main_model.h"
#include "engine/ui/inspect.h"
#include "platform/files.h"

namespace grove::bench {
namespace {

using playtest::Failure;

constexpr double PATIENCE_MS = 60'000;
/// Longer than a change of scene, or a repeated click would land in the next one.
constexpr double RETRY_MS = 4000;

/// The game in a process of its own, whose log tells how far it has got.
class Program {
public:
    Program(const TempDir& files, const std::string& shaderCache) {
        const std::string path = platform::BesideProgram("topple-grove");
        int ends[2];
        if (pipe(ends) != 0) throw Failure("cannot start {}", path);
        m_process = fork();
        if (m_process < 0) throw Failure("cannot start {}", path);
        if (m_process == 0) {
            dup2(ends[1], STDERR_FILENO);
            setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), true);
            setenv("SDL_AUDIODRIVER", "dummy", true);
            execl(path.c_str(), path.c_str(), "--verbose", "--data-dir", files.Path().c_str(), nullptr);
            // Reached only when execl has failed. The pipe then closes, and the parent learns of
            // it in ReadLog.
            _exit(1);
        }
        // The parent must give up its copy of the writing end, or the pipe would never report its
        // end after the game has died.
        close(ends[1]);
        m_pipe = ends[0];
    }
    ~Program() {
        kill(m_process, SIGKILL);
        // Waits until the process is really gone. Callers declare the data folder before the
        // Program, so it is removed only after this.
        waitpid(m_process, nullptr, 0);
        close(m_pipe);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Repeats `act` until the log has that text.
    void Await(
        std::string_view text, const std::function<void()>& act = [] {}) {
        // A due time of 0 makes the first `act` immediate; later ones follow at least RETRY_MS
        // apart. The whole log is searched, so a text that came earlier ends the wait without any
        // action.
        double due = 0;
        for (const double start = WallMs(); m_log.find(text) == std::string::npos; ReadLog()) {
            if (WallMs() - start > PATIENCE_MS) throw Failure("the game never logged \"{}\":\n{}", text, m_log);
            if (WallMs() < due) continue;
            act();
            due = WallMs() + RETRY_MS;
        }
    }

    pid_t Process() const { return m_process; }

private:
    void ReadLog() {
        pollfd log{m_pipe, POLLIN, 0};
        // Gives up after 100 ms without output, so that Await can check its deadline and repeat
        // its action.
        if (poll(&log, 1, 100) <= 0) return;
        char bytes[1 << 16];
        const ssize_t count = read(m_pipe, bytes, sizeof bytes);
        if (count <= 0) throw Failure("the game has ended:\n{}", m_log);
        m_log.append(bytes, static_cast<std::size_t>(count));
    }

    pid_t m_process = 0;
    int m_pipe = 0;
    std::string m_log;
};

void Operate(const std::string& actions) {
    if (std::system(("xdotool " + actions).c_str()) != 0) throw Failure("xdotool has failed");
}

/// The window fills the virtual screen.
void Click(ScreenPoint point) {
    // Points are fractions of the screen: (0.5, 0.25) becomes pixel 640, 180.
    Operate(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.1 mouseup 1 sleep 0.6", point.x * WIDTH,
                        point.y * HEIGHT));
}

/// What a rehearsal without a window finds out.
struct Route {
    int levelsDone;
    ScreenPoint pause, home, store;
    std::array<ScreenPoint, STORE_TABS.size()> tabs;
};

Route Rehearse(const std::string& layout) {
    Game game;
    const auto tap = [&](const std::string& handler) {
        game.Play("until button " + handler + "\nwait 0.5");
        // Read before the tap, which may take the button off the screen.
        const std::vector<Ui::TapTarget> targets = Ui::TapTargets();
        game.Play("tap " + handler);
        return std::ranges::find(targets, handler, &Ui::TapTarget::handler)->point;
    };
    game.Play("level " + layout);
    // Braces evaluate from left to right, and the taps depend on it: pause opens the panel with
    // the home button, and home leads to the store's button.
    Route route{MainModel::mapLevel, tap("ShowPanelPauseOnclick"), tap("HomeOnclick"), tap("ShopOnclick")};
    std::ranges::transform(STORE_TABS, route.tabs.begin(), tap);
    return route;
}

}  // namespace

Wait FirstFrame(const std::string& shaderCache) {
    const TempDir files;
    const double start = WallMs();
    Program program(files, shaderCache);
    program.Await("First frame shown");
    const Wait shown{WallMs() - start, MainThreadMs(program.Process())};
    // The driver writes its cache in the background.
    usleep(200'000);
    return shown;
}

double PeakMegabytes(const std::string& layout) {
    // Runs in a child, so the rehearsal's static game state stays out of this process.
    const Route route = Apart([&] { return Rehearse(layout); });
    const TempDir files;
    // The preference counts from 0 the last level that was won.
    std::ofstream(files.File("prefs.json")) << fmt::format(R"({{"map-level": {}}})", route.levelsDone - 1);
    // An empty shader cache, because compiling takes memory too.
    Program program(files, files.File("shaders"));
    program.Await("Scene: Level");
    Operate("sleep 3");
    // The clicks are repeated together until the log shows the home scene, in case one came too
    // early.
    program.Await("Scene: Home", [&] {
        Click(route.pause);
        Click(route.home);
    });
    Operate("sleep 2");
    program.Await("Popup: Store", [&] { Click(route.store); });
    for (const ScreenPoint tab : route.tabs) Click(tab);
    // The system keeps this peak from the process's start, so one reading at the end covers the
    // level, home and the store. It must come before the Program is destroyed.
    return Megabytes(program.Process(), "VmHWM");
}

}  // namespace grove::bench
