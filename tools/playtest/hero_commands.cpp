// The steps of a solution. Each watches the game and holds the keys as a player would, so it does the same at any
// frame rate.

#include "core/main_model.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "level/hero/player.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

// In seconds of game time: Until turns it into frames, 1800 of them at 60 Hz.
constexpr double STEP_PATIENCE = 30;
/// How far the shortest flap lifts the chick.
constexpr float FLAP_RISE = 0.9f;

Player* FindControlled() {
    for (const PlayerType type : HEROES) {
        if (Player* hero = Player::Find(type); hero && hero->isActive()) return hero;
    }
    return nullptr;
}

// For steps that cannot go on without a hero. FindControlled answers null instead, which suits
// code that keeps polling.
Player& Controlled() {
    Player* hero = FindControlled();
    if (!hero) throw Failure("no hero is in control");
    return *hero;
}

// Being able to jump is not enough: something must also touch the hero from below. A wall's normal
// has a y near 0 and does not count, while a slope does up to about 72 degrees.
bool HasLanded(const Player& hero) {
    const auto isBelow = [](const Collision& touch) { return touch.normal.y > 0.3f; };
    return hero.controller().CanJump() && std::ranges::any_of(hero.controller().Rigidbody().Contacts(), isBelow);
}

/// Holds keys for the hero in control, and lets go of them when the step ends.
class Pilot {
public:
    // Keeps to the hero in control at this moment, even if control passes to another later.
    explicit Pilot(Session& session) : m_session(session), m_hero(Controlled()) {}
    // Runs also when a Failure ends the step, so no key stays down for the next command.
    ~Pilot() {
        Steer(0);
        HoldJump(false);
    }

    Player& Hero() const { return *m_hero; }
    void HoldJump(bool held) { Hold(Key::Space, m_jumping, held); }

    /// Runs until `x` is reached or passed, and keeps the key down.
    void RunTo(float x) {
        // The direction is fixed at the start. WayTo then gives 0 on arrival or the opposite sign
        // after an overshoot, and either one ends the run.
        const int way = WayTo(x);
        if (way == 0) return;
        Steer(way);
        Until([&] { return WayTo(x) != way; });
    }
    void WalkTo(float x) {
        RunTo(x);
        Steer(0);
        m_session.Wait(Time::STEP);
    }
    void JumpTo(float x) {
        // A jump goes through phases: wait until one is possible, hold the key until the take-off
        // shows, let go, and steer until landed. Without waiting for the take-off, HasLanded would
        // hold at once, with the hero still on the ground.
        Until([&] { return Hero().controller().CanJump(); });
        HoldJump(true);
        Until([&] {
            Steer(WayTo(x));
            return !Hero().controller().CanJump();
        });
        HoldJump(false);
        Until([&] {
            // The direction is worked out anew each frame, so the hero turns back in the air if it
            // flies past `x`.
            Steer(WayTo(x));
            return HasLanded(Hero());
        });
        // Covers whatever distance the landing left.
        WalkTo(x);
    }

    /// Also ends with the level, where the keys stop working.
    void Until(const std::function<bool()>& done) {
        // The end of the level is tested before the hero is touched, since the hero may be gone by
        // then. `done` comes before the count, so a goal reached on the last frame still passes.
        for (long frames = std::lround(STEP_PATIENCE * m_session.Settings().hz); !IsOver() && !done(); --frames) {
            const Vec2 at = Hero().Position();
            if (Hero().dead) throw Failure("the hero died at {:.2f} {:.2f}", at.x, at.y);
            if (frames == 0) throw Failure("the hero is stuck at {:.2f} {:.2f}", at.x, at.y);
            m_session.Frame();
        }
    }

private:
    bool IsOver() const { return !m_hero || (MainModel::levelResult && MainModel::levelResult->isFinish); }
    /// 0 when one more frame of walking would not bring it nearer.
    int WayTo(float x) const {
        if (IsOver()) return 0;
        // Counts the physics steps that one frame may hold, rounded up. If a step were 0.02 s, 20
        // Hz would give 3 and 60 Hz would give 1.
        const float stepsInFrame = std::ceil(1 / (Time::STEP * static_cast<float>(m_session.Settings().hz)));
        const float stride = Hero().controller().MaxVelocity() * Time::STEP * stepsInFrame;
        const float gap = x - Hero().Position().x;
        // Walking on helps only while the gap is more than half a stride. With a stride of 0.3 the
        // hero stops within 0.165: from 0.2 away one more frame leaves it 0.1 past, and there it
        // rests. The little above one half keeps it from stepping to and fro.
        return std::abs(gap) <= stride * 0.55f ? 0 : static_cast<int>(Sign(gap));
    }
    void Steer(int way) {
        Hold(Key::Left, m_left, way < 0);
        Hold(Key::Right, m_right, way > 0);
    }
    static void Hold(Key key, bool& isHeld, bool held) {
        // Posts an event only when the state changes, so Steer and HoldJump can be called every
        // frame.
        if (std::exchange(isHeld, held) != held) Input::PostKey(key, held);
    }

    Session& m_session;
    Ref<Player> m_hero;
    bool m_left = false;
    bool m_right = false;
    bool m_jumping = false;
};

float ReadLength(Words& words) {
    return static_cast<float>(words.Number());
}

/// Reads "x|y|angle OP N" and runs until that holds for the node that `find` answers.
void AwaitPose(Session& session, Words& words, const std::function<const Node*()>& find) {
    const std::string measure = words.Word();
    const std::string op = words.Word();
    const double bound = words.Number();
    if (measure != "x" && measure != "y" && measure != "angle") throw Failure("expected x, y or angle");
    // Outlives the wait so that the failure can tell the last value measured, or that no node was
    // ever found.
    std::optional<float> value;
    try {
        session.Until("it", [&] {
            const Node* node = find();
            // A node that is not there yet is waited for.
            if (!node) return false;
            const Vec2 at = node->Position();
            value = measure == "x" ? at.x : measure == "y" ? at.y : DeltaAngle(0, node->Angle());
            return Compare(*value, op, bound);
        });
    } catch (const Failure& failure) {
        throw Failure("{}; {}", failure.what(),
                      value ? fmt::format("{} is {:.2f}", measure, *value) : "there is no such node");
    }
}

const Command HERO("hero", [](Session& session, Words& words) {
    const std::map<std::string, std::pair<PlayerType, const char*>> choices{
        {"cow", {PlayerType::Cow, "press Q"}},
        {"pig", {PlayerType::Pig, "press W"}},
        {"chick", {PlayerType::Chick, "press E"}},
    };
    const auto choice = choices.find(words.Word());
    if (choice == choices.end()) throw Failure("expected cow, pig or chick");
    session.Run("until playing");
    session.Run(choice->second.second);
    // The key press alone proves nothing, as the game may refuse the switch.
    if (Controlled().playerType != choice->second.first) throw Failure("the game did not switch");
});

const Command WALK("walk", [](Session& session, Words& words) { Pilot(session).WalkTo(ReadLength(words)); });

const Command JUMP("jump", [](Session& session, Words& words) {
    // Without a number the hero jumps on the spot and comes back to the x it started from.
    Pilot(session).JumpTo(words.Empty() ? Controlled().Position().x : ReadLength(words));
});

const Command LEAP("leap", [](Session& session, Words& words) {
    Pilot pilot(session);
    // RunTo leaves the key down, so the hero takes off at a run. "leap 4 9" runs to x 4 and jumps
    // towards x 9.
    pilot.RunTo(ReadLength(words));
    pilot.JumpTo(ReadLength(words));
});

const Command SET_OFF("set off", [](Session& session, Words&) {
    session.Run("until playing");
    const std::string handler = MainModel::IsAdventure() ? "TabToJumpModeRunOnclick" : "TapStartFlappyChickOnclick";
    session.Run("until button " + handler);
    session.Run("tap " + handler);
});

const Command JUMP_AT("jump at", [](Session& session, Words& words) {
    const float x = ReadLength(words);
    // At the end of a flight the cow is not in control yet.
    if (MainModel::IsFlappyChick()) session.Until("the cow's run", [] { return MainModel::fakeMode; });
    Pilot pilot(session);
    const Player& hero = pilot.Hero();
    // Multiplying by the direction makes this work both ways. Heading right for x 5, the product
    // is -0.1 at 4.9 and 0.1 at 5.1; heading left, the signs swap. No arrow key is pressed here,
    // since the hero runs by itself.
    pilot.Until([&] { return (hero.Position().x - x) * static_cast<float>(hero.direction()) >= 0; });
    pilot.Until([&] { return hero.controller().CanJump(); });
    pilot.HoldJump(true);
    // The key is held until the hero is off the ground, and the Pilot's destructor then releases
    // it.
    pilot.Until([&] { return !hero.controller().CanJump(); });
});

const Command FLY("fly", [](Session& session, Words& words) {
    const Vec2 goal{ReadLength(words), ReadLength(words)};
    Pilot pilot(session);
    pilot.Until([&] {
        // It coasts on upward after the key is released.
        const Body& body = pilot.Hero().controller().Rigidbody();
        // The height still to be gained is v² / 2g. Rising at 6 under a pull of 15, it is 36 / 30
        // = 1.2. A falling chick has none, hence the floor of 0.
        const float rise = std::max(body.Velocity().y, 0.f);
        const float coast = rise * rise / (2 * -Physics::Gravity().y * body.GravityScale());
        // Even the shortest flap lifts by FLAP_RISE, so flapping begins half of that below the
        // goal and the flight swings evenly about it.
        pilot.HoldJump(body.Position().y + coast < goal.y - FLAP_RISE / 2);
        // Only x ends the flight. The height is aimed for but not checked.
        return body.Position().x >= goal.x;
    });
});

// Presses nothing, but still fails if the hero dies or takes longer than STEP_PATIENCE.
const Command UNTIL_LANDED("until landed", [](Session& session, Words&) {
    Pilot pilot(session);
    pilot.Until([&] { return HasLanded(pilot.Hero()); });
});

const Command UNTIL_HERO("until hero", [](Session& session, Words& words) {
    // Looks the hero up at each poll, so it follows a change of control.
    AwaitPose(session, words, [] { return FindControlled() ? &FindControlled()->GetNode() : nullptr; });
});

const Command UNTIL_NODE("until node", [](Session& session, Words& words) {
    const std::string path = words.Word();
    // Only the first slash splits the path: "gate/door/handle" finds the node "gate" and asks it
    // for the child "door/handle". Without a slash the whole path is the node's name.
    const size_t slash = path.find('/');
    AwaitPose(session, words, [&] {
        Node* first = Scenes::FindNode(path.substr(0, slash));
        return first && slash != std::string::npos ? first->FindChild(path.substr(slash + 1)) : first;
    });
});

}  // namespace
}  // namespace grove::playtest
