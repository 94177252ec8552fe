#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace grove::playtest {

/// A command that could not be carried out, or an expectation that does not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

struct Options {
    std::string dataDir;  ///< Empty keeps the player's files in memory.
    std::string assets;
    std::uint64_t seed = 1;
    int hz = 60;
    int width = 1280;
    int height = 720;
    double clock = 1'767'268'800;  ///< Noon on the first of January 2026.
};

/// What follows a command's name. Each reader takes the next word and throws `Failure` if it does not fit.
class Words {
public:
    explicit Words(std::string_view text) : m_rest(text) {}

    bool Empty() const;
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return Empty() ? fallback : Number(); }
    /// All that is left.
    std::string Rest();

private:
    std::string_view m_rest;
};

/// One run of the whole game without a window, on a virtual clock. The game's state is static, so a process can
/// hold only one.
class Session final : public Object {
public:
    static constexpr double PATIENCE = 60;  ///< Seconds that a wait may last.

    struct Stats {
        long frames = 0;
        double cpuSeconds = 0;
        double worstFrameMs = 0;
        long allocations = 0;
    };

    explicit Session(Options options);
    /// Quits the game as a player would.
    ~Session() override;

    /// Carries out one line and answers its JSON, if it has any. Throws `Failure`.
    std::string Run(std::string_view line);
    /// A `Failure` names the script and the line. Answers are printed.
    void RunScript(std::string_view script, std::string_view name, int firstLine = 1);

    void Launch();
    bool IsLaunched() const { return m_launched; }
    /// Throws `Failure` on a fault or a fatal error.
    void Frame();
    void Wait(double seconds);
    /// Runs frames until `done`. The `Failure` after `patience` seconds says that it waited for `what`.
    void Until(std::string_view what, const std::function<bool()>& done, double patience = PATIENCE);

    const Options& Settings() const { return m_options; }
    /// "loading", "home" or "level"; empty before the launch.
    std::string Scene() const;
    /// The running layout, such as "level-07"; empty outside a level.
    std::string Level() const;
    /// The level's opening has ended.
    bool IsPlaying() const;
    const std::vector<std::string>& AnalyticsEvents() const { return m_events; }
    void ForgetAnalyticsEvents() { m_events = std::vector<std::string>(); }
    std::string StateJson() const;
    Stats TakeStats() { return std::exchange(m_stats, {}); }

    /// Called where a frame would be drawn.
    std::function<void()> draw;
    /// Counts the heap allocations of the process, where the program has taken the trouble.
    static inline long (*countAllocations)() = nullptr;

private:
    Options m_options;
    std::vector<std::string> m_events;
    Stats m_stats;
    std::optional<int> m_readyInScene;
    bool m_launched = false;
};

/// Adds a command. A name may have two words, as in "until scene", and then wins over its first word alone.
///
///     const Command WAIT("wait", [](Session& session, Words& words) { session.Wait(words.Number()); });
struct Command {
    Command(std::string name, void (*run)(Session&, Words&));
    /// One that answers with JSON.
    Command(std::string name, std::string (*ask)(Session&, Words&));
};

/// Compares by "==", "!=", "<", "<=", ">" or ">=".
bool Compare(double left, std::string_view op, double right);

}  // namespace grove::playtest
