/*
 * Drives the game frame by frame for scripts and turns lines of text into commands. `Command`
 * objects enter their functions in a shared table, where `Session::Run` looks them up by name and
 * passes them the remaining words. Time moves only through `Frame`, on which `Wait`, `Until` and
 * `Launch` are built and which refuses to run before `Launch`. Trouble of any kind is thrown as an
 * exception, and `RunScript` adds the place in the script to it.
 */
#include "playtest/session.h"

#include <ctime>
#include <map>

#include "core/launch.h"
#include "engine/assets/assets.h"
#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "level/game_controller.h"
#include "platform/desktop/house_ad_mediation.h"
#include "platform/desktop/journal_services.h"
#include "platform/platform.h"

namespace grove::playtest {
namespace {

using Runner = std::function<std::string(Session&, Words&)>;

// The table is a local static so that it exists when the first `Command` needs it. Those objects
// are static and spread over several files, whose order of construction isn't fixed.
std::map<std::string, Runner>& Commands() {
    static std::map<std::string, Runner> commands;
    return commands;
}

// Processor time rather than wall time, so the figures leave out the time in which the process is
// waiting.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A "#" inside quotes is text.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && !quoted) return line.substr(0, i);
        if (line[i] == '"') quoted = !quoted;
        // Skips the character after a backslash, so \" doesn't end a quotation and \# starts no
        // comment.
        if (line[i] == '\\') ++i;
    }
    return line;
}

}  // namespace

bool Words::Empty() const {
    return Trim(m_rest).empty();
}

std::string Words::Word() {
    if (Empty()) throw Failure("an argument is missing");
    // Trimmed again for each word, so several spaces between two words count as one.
    m_rest = Trim(m_rest);
    return std::string(TakeUntil(m_rest, ' '));
}

double Words::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // Infinity and NaN parse as numbers but are refused here, since callers turn the result into
    // frame counts and indices.
    if (!number || !std::isfinite(*number)) throw Failure("\"{}\" is not a number", word);
    return *number;
}

std::string Words::Rest() {
    // Leaves nothing behind, so the check for leftover words in `Session::Run` passes.
    return std::string(Trim(std::exchange(m_rest, {})));
}

Command::Command(std::string name, void (*run)(Session&, Words&)) {
    // Wrapped to return an empty answer, so that the table holds one kind of function. A name
    // registered twice keeps the later one.
    Commands()[std::move(name)] = [run](Session& session, Words& words) {
        run(session, words);
        return std::string();
    };
}

Command::Command(std::string name, std::string (*ask)(Session&, Words&)) {
    Commands()[std::move(name)] = ask;
}

bool Compare(double left, std::string_view op, double right) {
    // Equality is exact, with no tolerance: 0.1 + 0.2 is not equal to 0.3 here.
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    throw Failure("unknown comparison \"{}\"", op);
}

Session::Session(Options options) : m_options(std::move(options)) {
    Assets::Open(m_options.assets);
    platform::Start(platform::Settings::Load(m_options.dataDir), platform::Host::Simulated);
    // The platform has to be started before its parts are used. The clock takes up the time at
    // which the previous life ended, if there was one.
    platform::Get().clock.Set(m_options.clock);
    platform::HouseAdMediation::Current().videoOutcome = platform::VideoOutcome::Reward;
    platform::Get().journal->written.Add(this, [this](std::string_view service, std::string_view event, auto) {
        if (service == platform::JournalCloudAnalytics::SERVICE) m_events.emplace_back(event);
    });
    Random::Seed(m_options.seed);
    Screen::SetSize(m_options.width, m_options.height);
    // Notes the scene load in which the level became ready; `IsPlaying` compares against it.
    GameController::readyEvent.Add(this, [this] { m_readyInScene = Scenes::LoadCount(); });
}

Session::~Session() {
    // The engine goes first, so that its quit steps still find the platform running.
    Engine::Quit();
    platform::Stop();
}

std::string Session::Run(std::string_view line) {
    Words words(WithoutComment(line));
    if (words.Empty()) return {};
    const std::string name = words.Word();
    auto command = Commands().find(name);
    // Looks for a two-word name on a copy, so that the second word stays an argument if there is
    // none. "until scene home" finds "until scene" and leaves "home", while "tap play" falls back
    // to "tap" and keeps "play".
    if (Words further = words; !further.Empty()) {
        if (const auto longer = Commands().find(name + " " + further.Word()); longer != Commands().end()) {
            command = longer;
            words = further;
        }
    }
    if (command == Commands().end()) throw Failure("unknown command");
    std::string answer = command->second(*this, words);
    // Checked after the command has run, so its effects stand even when the line is refused for a
    // word too many.
    if (!words.Empty()) throw Failure("unexpected \"{}\"", words.Rest());
    return answer;
}

void Session::RunScript(std::string_view script, std::string_view name, int firstLine) {
    for (int number = firstLine; !script.empty(); ++number) {
        const std::string_view line = TakeUntil(script, '\n');
        try {
            if (const std::string answer = Run(line); !answer.empty()) fmt::print("{}\n", answer);
        } catch (const std::exception& error) {
            // Places nest: when a solution fails under `solve`, the message gives the outer
            // script's line first and the solution's own line after it.
            throw Failure("{}:{}: {}: {}", name, number, Trim(line), error.what());
        }
    }
}

void Session::Launch() {
    // The flag has to be set before `Frame` below, which throws without it.
    if (std::exchange(m_launched, true)) throw Failure("the game is running already");
    grove::Launch();
    Frame();
}

void Session::Frame() {
    if (!m_launched) throw Failure("the game has not been launched");
    const double seconds = 1.0 / m_options.hz;
    const Engine::FrameHooks hooks{[seconds] { platform::Pump(seconds); },
                                   [this] {
                                       if (draw) draw();
                                   }};
    // Remembered beforehand, so that only faults raised in this frame make it fail.
    const int faults = Faults::Count();
    const long allocations = countAllocations ? countAllocations() : 0;
    const double start = CpuSeconds();
    Engine::Frame(seconds, hooks);
    const double spent = CpuSeconds() - start;

    ++m_stats.frames;
    m_stats.cpuSeconds += spent;
    m_stats.worstFrameMs = std::max(m_stats.worstFrameMs, spent * 1000);
    if (countAllocations) m_stats.allocations += countAllocations() - allocations;
    // The statistics are updated before this, so a frame that fails is included in them.
    if (FatalError()) throw Failure("{}", *FatalError());
    if (Faults::Count() != faults) throw Failure("fault in {}", Faults::Last());
}

void Session::Wait(double seconds) {
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: 0.07 s at 100
    // Hz comes out just above 7 and would otherwise take 8 frames. Zero or a negative time runs
    // none.
    for (long frames = std::lround(std::ceil(seconds * m_options.hz - 1e-6)); frames > 0; --frames) Frame();
}

void Session::Until(std::string_view what, const std::function<bool()>& done, double patience) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. A patience of 2 s at 60 Hz allows 120 frames.
    for (long frames = std::lround(patience * m_options.hz); !done(); --frames) {
        if (frames == 0) throw Failure("waited {} s for {}", patience, what);
        Frame();
    }
}

std::string Session::Scene() const {
    return ToLower(Scenes::Current());
}

std::string Session::Level() const {
    std::string name;
    SceneTree::Top().ForEach<Component>([&](const Component& component) {
        // The level goes by the name of the node that carries this component. The result is empty
        // when there is none, which is how callers tell that no level is loaded.
        if (component.TypeName() == "MapConfig") name = component.GetNode().name;
    });
    return name;
}

bool Session::IsPlaying() const {
    // Loading another scene changes the count, so this turns false without an event to reset it:
    // ready in load 3 no longer matches in load 4.
    return m_readyInScene == Scenes::LoadCount();
}

}  // namespace grove::playtest
