/*
 * Plays at random to shake out failures that no script foresees. The `monkey` command builds a
 * `Monkey` for one run, which acts, waits and checks the balances in turn until its time is up.
 * Its input goes through the same event queue and session commands that scripts use. Faults and
 * fatal errors surface as exceptions from the session's frames and end the run. The choices come
 * from a stream of its own, seeded from the session's seed, so a run can be repeated.
 */
#include "core/main_model.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

using Phase = PointerEvent::Phase;

/// A player with no plan and quick fingers.
class Monkey {
public:
    // The frame count is mixed in so that two runs at different points of one script don't repeat
    // the same choices.
    explicit Monkey(Session& session)
        : m_session(session), m_random(session.Settings().seed * 7919 + static_cast<unsigned>(Time::FrameCount())) {}

    void Play(double seconds) {
        // A wait may come to no frames at all, in which case several actions land in the same
        // frame. At 60 Hz the hasty waits last up to 15 frames.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            Act();
            // Mostly hasty, to hit the gaps in animations; now and then patient, so that they also finish.
            m_session.Wait(m_random.Value() < 0.1f ? m_random.Range(0.5f, 3.f) : m_random.Range(0.f, 0.25f));
            CheckBalances();
        }
        // `Act` can stop with keys or the second finger down, the network off or videos failing.
        // All of that is put back, and a frame run to take it in, so that the script can go on
        // after the monkey.
        Input::PostReleaseAll();
        m_session.Run("video reward");
        m_session.Run("online");
        m_session.Frame();
    }

private:
    template <class T, size_t N>
    T OneOf(const T (&choices)[N]) {
        // Repeated entries serve as weights: {1, 1, 1, 2} gives a single tap three times in four.
        return choices[m_random.Range(0, static_cast<int>(N))];
    }

    ScreenPoint Anywhere() { return {m_random.Value(), m_random.Value()}; }

    ScreenPoint SomeButton() {
        const auto targets = Ui::TapTargets();
        if (targets.empty()) return Anywhere();
        return targets[static_cast<size_t>(m_random.Range(0, static_cast<int>(targets.size())))].point;
    }

    void Tap(ScreenPoint point) {
        // The frame in between lets the game see the press before the release. The release itself
        // waits for the next frame, where the second press of a double tap joins it.
        Input::PostPointer(Phase::Down, 0, point);
        m_session.Frame();
        Input::PostPointer(Phase::Up, 0, point);
    }

    /// Puts the second finger down on a button, drags it or lifts it.
    void Hold() {
        // `m_held` is both the flag that the finger is down and its last position. This keeps the
        // events in order: down first, then moves, then an up at the last place, which clears it.
        if (!m_held) {
            m_held = SomeButton();
            Input::PostPointer(Phase::Down, 1, *m_held);
        } else if (m_random.Value() < 0.3f) {
            m_held = Anywhere();
            Input::PostPointer(Phase::Move, 1, *m_held);
        } else {
            Input::PostPointer(Phase::Up, 1, *std::exchange(m_held, std::nullopt));
        }
    }

    void Act() {
        // In a level most buttons lead out of it, so there the keys get the larger share.
        const int keyShare = m_session.IsPlaying() && Time::Scale() > 0 ? 88 : 10;
        if (m_random.Range(0, 100) < keyShare) {
            const Key key =
                OneOf({Key::Left, Key::Right, Key::Right, Key::Space, Key::Space, Key::Q, Key::W, Key::E, Key::Tab});
            // Presses and releases are drawn independently, so a key often stays down across
            // several actions. Left is listed once and pressed a quarter of the time, against
            // twice and 0.6 for Right, so the hero tends to move right.
            Input::PostKey(key, m_random.Value() < (key == Key::Left ? 0.25f : 0.6f));
            return;
        }
        // The limits are running totals: below 60 is a button, 60 to 71 any point, 72 to 85 the
        // second finger, and so on.
        const int roll = m_random.Range(0, 100);
        if (roll < 60) {
            const ScreenPoint point = SomeButton();
            for (int taps = OneOf({1, 1, 1, 2}); taps > 0; --taps) Tap(point);
        } else if (roll < 72) {
            Tap(Anywhere());
        } else if (roll < 86) {
            Hold();
        } else if (roll < 88) {
            // The texts try a negative number, the largest 32-bit integer, and a non-ASCII letter
            // with markup.
            Input::PostText(OneOf({"7", "-3", "30", "2147483647", "é<b>"}));
        } else if (roll < 90) {
            m_session.Run(OneOf({"online", "online", "offline"}));
        } else if (roll < 97) {
            m_session.Run(fmt::format("video {}", OneOf({"reward", "reward", "close", "fail", "none", "player"})));
        } else {
            m_session.Run(fmt::format("background {}", OneOf({1, 60, 3600, 90000})));
        }
    }

    static void CheckBalances() {
        // Read anew after each action, so a balance that dips below zero and stays there is
        // reported close to its cause.
        const std::pair<const char*, int> balances[] = {{"coins", MainModel::totalCoin},
                                                        {"hearts", MainModel::totalHeart},
                                                        {"spins", MainModel::spinQuatity},
                                                        {"treasure keys", MainModel::keyQuantity}};
        for (const auto& [name, balance] : balances) {
            if (balance < 0) throw Failure("the player has {} {}", balance, name);
        }
    }

    Session& m_session;
    RandomStream m_random;
    std::optional<ScreenPoint> m_held;
};

const Command MONKEY("monkey", [](Session& session, Words& words) { Monkey(session).Play(words.Number()); });

}  // namespace
}  // namespace grove::playtest
