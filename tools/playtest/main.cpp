/*
 * Plays scripts against the game, from a file or as a conversation over standard input, and
 * reports by exit code or by a reply to each line. `Main` turns the arguments into `Options`. A
 * script file is cut into lives at its restart and kill lines; the last life runs in this process
 * and the earlier ones in forked children. The lives share a data folder and hand on the clock, so
 * a later one meets the files and the time that the earlier one left. The global allocation
 * operators are replaced here too, so that a session can count allocations.
 */
#include <sys/mman.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "playtest/session.h"
#include "support/temp_dir.h"

#ifndef __SANITIZE_ADDRESS__
namespace {
// Initialised at compile time, so allocations made by static constructors before `main` are
// counted correctly.
std::atomic<long> g_allocations = 0;
}

// The standard library's array and nothrow forms call this one, so they are counted as well. Forms
// for over-aligned types are separate and stay uncounted. Relaxed order is enough because the
// counter guards no other data.
[[gnu::noinline]] void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace grove::playtest {
namespace {

// A failed command is answered and the session goes on in whatever state the command left. The
// loop ends with the input.
void Converse(const Options& options) {
    Session session(options);
    for (std::string line; std::getline(std::cin, line);) {
        try {
            const std::string answer = session.Run(line);
            // Flushed at each reply, since a program at the other end of a pipe may wait for it
            // before it sends the next line.
            std::cout << (answer.empty() ? "ok" : "ok " + answer) << '\n' << std::flush;
        } catch (const std::exception& error) {
            std::string reason = error.what();
            // A reason can span lines, but the reader expects one line for each failed command.
            std::ranges::replace(reason, '\n', ' ');
            std::cout << "error " << reason << '\n' << std::flush;
        }
    }
}

/// The lines between two restarts or kills of the game.
struct Life {
    int firstLine = 1;
    std::string script;
    /// Ends as a crash, a power cut or a swipe from the app switcher would: the process gets SIGKILL, so no quit
    /// step runs and only what the game had flushed is left on disk.
    bool killed = false;
};

std::vector<Life> SplitAtRestarts(std::string_view script) {
    std::vector<Life> lives(1);
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = TakeUntil(script, '\n');
        std::string_view command = line;
        // The comment is cut off and the spaces trimmed first, so "kill  # power cut" is
        // recognised too.
        if (const std::string_view word = Trim(TakeUntil(command, '#')); word == "restart" || word == "kill") {
            lives.back().killed = word == "kill";
            lives.push_back({number + 1, {}});
        } else {
            lives.back().script.append(line).push_back('\n');
        }
    }
    return lives;
}

/// Plays one life, and leaves in `options` the time at which it ended. A killed life leaves it in `killClock` and
/// never returns.
bool Live(const Life& life, const std::string& file, Options& options, double* killClock = nullptr) {
    try {
        Session session(options);
        session.RunScript(life.script, file, life.firstLine);
        // Read while the session still exists, because its destructor stops the platform that
        // holds the clock.
        options.clock = platform::Now();
        if (life.killed && killClock) {
            *killClock = options.clock;
            // SIGKILL runs no exit handlers, so answers still in the stdio buffers would be lost
            // without this.
            std::fflush(nullptr);
            std::raise(SIGKILL);
        }
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

/// The game's state is static, so each life but the last gets a process of its own.
bool LiveApart(const Life& life, const std::string& file, Options& options) {
    // The child works on its own copy of `options`. This shared mapping is what carries the clock
    // back, even from a child that was killed.
    auto* clock =
        static_cast<double*>(mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // A failed mapping and a failed fork both come out as -1, and nothing is forked without the
    // mapping.
    const pid_t child = clock == MAP_FAILED ? -1 : fork();
    if (child < 0) throw Failure("cannot start a process");
    if (child == 0) {
        const bool passed = Live(life, file, options, clock);
        *clock = options.clock;
        // `std::exit` flushes the streams but doesn't unwind the stack, so the child leaves alone
        // the `TempDir` that `Main` holds. Returning from here would destroy the child's copy of
        // it while later lives still need the folder.
        std::exit(passed ? 0 : 1);
    }
    // Starts as a failure, in case `waitpid` sets nothing.
    int status = 1;
    waitpid(child, &status, 0);
    // A kill passes only if the script got as far as its kill line; a command that fails earlier
    // makes the child exit with 1.
    const bool killedAsAsked = life.killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFSIGNALED(status) && !killedAsAsked) std::cerr << "the game crashed with signal " << WTERMSIG(status) << '\n';
    options.clock = *clock;
    munmap(clock, sizeof(double));
    return status == 0 || killedAsAsked;
}

bool PlayFile(const std::string& file, Options options) {
    const std::optional<std::string> script = ReadWholeFile(file);
    if (!script) throw Failure("cannot read {}", file);
    const std::vector<Life> lives = SplitAtRestarts(*script);
    // Stops at the first life that fails. `options` is this function's own copy, and each life
    // starts from the clock that the one before it stored there.
    return std::ranges::all_of(lives, [&](const Life& life) {
        return &life == &lives.back() ? Live(life, file, options) : LiveApart(life, file, options);
    });
}

int Main(int argc, char** argv) {
    Options options;
    options.assets = platform::BesideProgram("assets");
    std::string script;
    std::string size = "1280x720";
    bool verbose = false;
    CLI::App app("Plays Topple Grove without a window, on a virtual clock");
    app.add_option("script", script, "One command a line, or - for standard input")->required();
    app.add_option("--data-dir", options.dataDir, "The player's files (default: a fresh temporary folder)");
    app.add_option("--assets", options.assets, "Packed content");
    app.add_option("--seed", options.seed);
    app.add_option("--hz", options.hz, "Frames per second")->check(CLI::Range(10, 1000));
    app.add_option("--size", size, "The display's pixels, as WxH");
    app.add_flag("--verbose", verbose, "Log everything");
    // On bad arguments or `--help` this macro returns from `Main` with the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    // "1280x720" splits into "1280" and "720". A side that is missing or no number becomes 0,
    // which the check below refuses.
    std::string_view sides = size;
    options.width = ParseNumber<int>(TakeUntil(sides, 'x')).value_or(0);
    options.height = ParseNumber<int>(sides).value_or(0);
    if (options.width <= 0 || options.height <= 0) throw Failure("--size takes WxH, such as 1280x720");
    Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Warning);
#ifndef __SANITIZE_ADDRESS__
    Session::countAllocations = [] { return g_allocations.load(); };
#endif

    // Declared outside the condition so that the folder's owner lives until the last life or the
    // conversation is over.
    std::optional<TempDir> temporary;
    if (options.dataDir.empty()) options.dataDir = temporary.emplace().Path();
    if (script != "-") return PlayFile(script, options) ? 0 : 1;
    Converse(options);
    return 0;
}

}  // namespace
}  // namespace grove::playtest

int main(int argc, char** argv) {
    try {
        return grove::playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
