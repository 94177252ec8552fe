// What a player can do. All of it enters as key and pointer events.

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

using Phase = PointerEvent::Phase;

/// Not one that a script's `touch` is likely to be holding.
constexpr int TAP_FINGER = 99;

Key ReadKey(Words& words) {
    const std::string name = words.Word();
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw Failure("unknown key \"{}\"", name);
    return *key;
}

// The points keep the order of `Ui::TapTargets`, and that order is what the index of `tap` counts
// in. The result is empty when no such button can be tapped now.
std::vector<ScreenPoint> ButtonsBoundTo(std::string_view handler) {
    std::vector<ScreenPoint> points;
    for (const auto& target : Ui::TapTargets()) {
        if (target.handler == handler) points.push_back(target.point);
    }
    return points;
}

const Command WAIT("wait", [](Session& session, Words& words) { session.Wait(words.Number()); });

const Command UNTIL_SCENE("until scene", [](Session& session, Words& words) {
    const std::string scene = words.Word();
    // `Session::Scene` gives lower case, so the script has to write the name in lower case as
    // well.
    session.Until("the scene", [&] { return session.Scene() == scene; });
    // The start steps, in which a level is built.
    session.Frame();
});

const Command UNTIL_PLAYING("until playing", [](Session& session, Words&) {
    session.Until("the level's opening to end", [&] { return session.IsPlaying(); });
});

const Command UNTIL_BUTTON("until button", [](Session& session, Words& words) {
    const std::string handler = words.Word();
    session.Until("the button", [&] { return !ButtonsBoundTo(handler).empty(); });
});

// No frame runs here, so several keys can change in the same frame; the script has to wait for the
// game to see them. `up` works the same way.
const Command DOWN("down", [](Session&, Words& words) { Input::PostKey(ReadKey(words), true); });
const Command UP("up", [](Session&, Words& words) { Input::PostKey(ReadKey(words), false); });

const Command PRESS("press", [](Session& session, Words& words) {
    // Long enough for a physics step to see each half.
    constexpr double HALF = 0.03;
    const Key key = ReadKey(words);
    Input::PostKey(key, true);
    // `Wait` rounds up to whole frames, so each half lasts at least one: at 60 Hz, 0.03 s is 1.8
    // frames and becomes 2.
    session.Wait(HALF);
    Input::PostKey(key, false);
    session.Wait(HALF);
});

const Command TYPE("type", [](Session& session, Words& words) {
    // Takes the whole remainder of the line, so the text may contain spaces.
    Input::PostText(words.Rest());
    session.Frame();
});

const Command TAP("tap", [](Session& session, Words& words) {
    const std::string handler = words.Word();
    const std::vector<ScreenPoint> points = ButtonsBoundTo(handler);
    const double index = words.NumberOr(0);
    // Compared as a double, before the cast, so a negative or huge index is refused rather than
    // wrapped. With no matching button the size is 0, so even the default index fails here and the
    // message lists what can be tapped.
    if (index < 0 || index >= static_cast<double>(points.size())) {
        std::string others;
        for (const auto& target : Ui::TapTargets()) others.append(" ").append(target.handler);
        throw Failure("no such button can be tapped; there are:{}", others);
    }
    const ScreenPoint pressed = points[static_cast<size_t>(index)];
    Input::PostPointer(Phase::Down, TAP_FINGER, pressed);
    session.Frame();
    // The finger follows a button that is still growing or sliding into place, which it would otherwise miss.
    const std::vector<ScreenPoint> moved = ButtonsBoundTo(handler);
    // Several buttons can share a handler, so the one nearest to the press is taken as the same
    // button. If none is left after the frame, the finger lifts where it went down.
    const auto nearest = std::ranges::min_element(moved, {}, [&](ScreenPoint at) { return (at - pressed).Length(); });
    Input::PostPointer(Phase::Up, TAP_FINGER, nearest == moved.end() ? pressed : *nearest);
    session.Frame();
});

const Command TOUCH("touch", [](Session&, Words& words) {
    const std::map<std::string, Phase> phases{{"down", Phase::Down}, {"move", Phase::Move}, {"up", Phase::Up}};
    const auto finger = static_cast<int>(words.Number());
    const auto phase = phases.find(words.Word());
    if (phase == phases.end()) throw Failure("expected down, move or up");
    // Braces evaluate from left to right, so the first number is x and the second y; function
    // arguments would give no such promise. As with `down`, no frame runs here.
    Input::PostPointer(phase->second, finger, {static_cast<float>(words.Number()), static_cast<float>(words.Number())});
});

/// Plays the running level's solution up to that share of its lines, from 0 to 1.
void PlaySolution(Session& session, double share) {
    session.Until("a level", [&] { return !session.Level().empty(); });
    const std::string name = "solutions/" + session.Level() + ".play";
    const std::optional<std::string> script = Assets::Read(name);
    if (!script) throw Failure("{} has no solution", session.Level());
    std::string_view rest = *script;
    // A final newline counts as one more line. With nine newlines there are 10, and a share of
    // 0.25 gives 2.5, which `lround` makes 3 lines.
    const auto lines = static_cast<double>(std::ranges::count(rest, '\n') + 1);
    for (long count = std::lround(lines * share); count > 0; --count) TakeUntil(rest, '\n');
    // The loop above only measures: what it took from `rest` is the length of the part to play.
    // The part is cut from the start of the script, so line numbers in errors match the solution
    // file.
    session.RunScript(std::string_view(*script).substr(0, script->size() - rest.size()), name);
}

const Command SOLVE("solve", [](Session& session, Words&) {
    PlaySolution(session, 1);
    // Waiting for the home scene makes the command fail if the solution doesn't get out of the
    // level.
    session.Run("until scene home");
});

const Command REHEARSE("rehearse", [](Session& session, Words& words) {
    PlaySolution(session, words.Number());
    // A solution cut short may have pressed keys or fingers that it would have released later, and
    // they would otherwise stay down for the commands that follow.
    Input::PostReleaseAll();
    session.Run("until playing");
});

}  // namespace
}  // namespace grove::playtest
