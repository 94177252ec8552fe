// Players who do not think: one who only rushes right, and one who stumbles about. A level must stand up to both.

#include "core/main_model.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/input_controller.h"
#include "level/panels/panel_story.h"
#include "objects/gate/object_home.h"
#include "playtest/level_commands.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

/// A revived hero is held in the air for half a second, and then has two to come to harm.
constexpr double REVIVAL_WATCH = 2.5;
/// How far into a solid thing a hero may be pressed, and for how many seconds further than that.
constexpr float SQUEEZE_DEPTH = 0.3f;
constexpr double SQUEEZE_SECONDS = 1.5;

bool IsWon() {
    return MainModel::levelResult && MainModel::levelResult->isFinish;
}

/// Terrain, a door or ice. Heroes pass through decks and clouds from below, and shake off what is loose.
const Collider* SolidAround(const Player& hero) {
    const Rect body = hero.controller().BodyCollider().Bounds();
    const Rect core = body.Grown(-std::min(SQUEEZE_DEPTH, body.Size().y / 3));
    const auto layers = LayerMask::Of({"ground", "physic-object"});
    for (const Physics::Hit& hit : Physics::OverlapBox(core, layers)) {
        const std::string& tag = hit.collider->Tag();
        const bool passable = tag == GameConstant::TAG_CLOUD || tag == GameConstant::TAG_ELEVATOR;
        const Body* owner = hit.collider->GetBody();
        const bool loose = owner && owner->Type() == BodyType::Dynamic;
        if (!hit.collider->IsTrigger() && !passable && !loose) return hit.collider;
    }
    return nullptr;
}

/// Runs a level, and fails when a hero leaves the map, is stuck inside something, or is revived into harm.
class Referee final : public Object {
public:
    explicit Referee(Session& session) : m_session(session), m_map(MapArea()) {
        SceneTree::Top().ForEach<PanelStory>([this](PanelStory& panel) { m_story = panel; });
        GameController::ballHurtEvent.Add(this, [this](bool fatal, PlayerType hero) {
            m_lastHurt = hero;
            m_died |= fatal;
        });
    }

    /// Ends early with the level or once `done` holds, or after seeing a death through to the revival. The keys are
    /// then up.
    void Play(double seconds, const std::function<bool()>& done = {}) {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !IsWon() && !m_died;) {
            if (done && done()) return;
            Frame();
        }
        if (m_died) SeeRevival();
    }

private:
    void Frame() {
        m_session.Frame();
        if (m_story && m_story->IsLive()) PageOn();
        for (const PlayerType type : HEROES) {
            if (const Player* hero = Player::Find(type); hero && !hero->dead) Check(*hero);
        }
    }

    void PageOn() {
        for (const auto& target : Ui::TapTargets()) {
            if (target.handler != "NextOnclick") continue;
            m_session.Run("tap NextOnclick");
            return;
        }
    }

    void Check(const Player& hero) {
        const Vec2 at = hero.Position();
        if (at.x < m_map.min.x || at.x > m_map.max.x || at.y < m_map.min.y) Fail(hero, "has left the map");
        // A lift draws a rider who overhangs its deck past a ledge, and out on the other side.
        const bool riding = hero.GetNode().Parent() != hero.parent.Get();
        const Collider* solid = hero.controller().Rigidbody().IsSimulated() && !riding ? SolidAround(hero) : nullptr;
        double& squeezed = m_squeezed[static_cast<size_t>(hero.playerType)];
        squeezed = solid ? squeezed + Time::Delta() : 0;
        if (squeezed > SQUEEZE_SECONDS) Fail(hero, "is stuck in " + solid->BodyNode().name);
    }

    void SeeRevival() {
        Input::PostReleaseAll();
        const Player& fallen = *Player::Find(MainModel::playerRevive);
        m_session.Until("the revival", [&] { return !fallen.dead; });
        m_died = false;
        m_lastHurt.reset();
        for (const double end = Time::RealNow() + REVIVAL_WATCH; Time::RealNow() < end && !IsWon();) {
            Frame();
            if (m_lastHurt) Fail(*Player::Find(*m_lastHurt), "was revived into harm");
        }
    }

    [[noreturn]] static void Fail(const Player& hero, std::string_view what) {
        throw Failure("the {} {} at {:.2f} {:.2f}", NameOfHero(hero.playerType), what, hero.Position().x,
                      hero.Position().y);
    }

    Session& m_session;
    Rect m_map;
    Ref<PanelStory> m_story;
    std::array<double, HEROES.size()> m_squeezed{};  ///< Seconds, by hero.
    std::optional<PlayerType> m_lastHurt;
    bool m_died = false;
};

/// Whether the hero in control stands in a gate's yard, where it counts as home.
bool IsAtGate() {
    const Player* hero = nullptr;
    for (const PlayerType type : HEROES) {
        if (const Player* found = Player::Find(type); found && found->isActive()) hero = found;
    }
    if (!hero) return false;
    const Rect body = hero->controller().BodyCollider().Bounds();
    bool inside = false;
    SceneTree::Top().ForEach<ObjectHome>([&](const ObjectHome& gate) {
        if (const BoxCollider* yard = gate.Get<BoxCollider>()) inside |= yard->Bounds().Overlaps(body);
    });
    return inside;
}

/// Holds Right with each hero in turn, and jumps to a beat, as far as a gate's yard, where that hero waits as a
/// player would. Fails if that wins the level.
const Command RUSH("rush", [](Session& session, Words& words) {
    constexpr double JUMP_HOLD = 0.1;
    const double seconds = words.Number();
    const double turn = words.Number();
    const double beat = words.Number();
    std::vector<std::string> order;
    while (!words.Empty()) order.push_back(words.Word());
    if (order.empty() || turn <= 0) throw Failure("expected seconds, a turn's seconds, a beat and the heroes' keys");

    Referee referee(session);
    const double end = Time::RealNow() + seconds;
    for (size_t count = 0; Time::RealNow() < end && !IsWon(); ++count) {
        session.Run("press " + order[count % order.size()]);
        const double over = Time::RealNow() + turn;
        while (Time::RealNow() < over && !IsWon() && !IsAtGate()) {
            Input::PostKey(Key::Right, true);
            referee.Play(std::max(beat - JUMP_HOLD, 0.0), IsAtGate);
            if (IsAtGate()) break;
            Input::PostKey(Key::Space, true);
            referee.Play(JUMP_HOLD, IsAtGate);
            Input::PostKey(Key::Space, false);
        }
        Input::PostReleaseAll();
        referee.Play(std::max(over - Time::RealNow(), 0.0));
    }
    // The gate takes a moment to count them.
    referee.Play(2);
    if (IsWon()) throw Failure("the level was won");
});

/// Walks, jumps and changes hero at random.
const Command STUMBLE("stumble", [](Session& session, Words& words) {
    const double end = Time::RealNow() + words.Number();
    RandomStream random(static_cast<std::uint64_t>(words.NumberOr(1)) * 7919 +
                        static_cast<unsigned>(Time::FrameCount()));
    Referee referee(session);
    while (Time::RealNow() < end && !IsWon()) {
        if (random.Value() < 0.15f) session.Run("press Tab");
        const float way = random.Value();
        Input::PostKey(Key::Left, way < 0.38f);
        Input::PostKey(Key::Right, way > 0.48f);
        for (int strides = random.Range(1, 5); strides > 0; --strides) {
            Input::PostKey(Key::Space, random.Value() < 0.35f);
            referee.Play(random.Range(0.05f, 0.6f));
        }
        Input::PostReleaseAll();
    }
});

/// Loses a life where the heroes are now, just as when the time runs out.
const Command DIE("die", [](Session& session, Words&) {
    Input::PostReleaseAll();
    Referee referee(session);
    session.Until("the end of a flinch", [] { return !MainModel::playerImmortal; });
    if (!IsWon()) GameController::UpdateHealth(-MainModel::health, InputController::instance->GetPlayerType());
    referee.Play(0);
});

}  // namespace
}  // namespace grove::playtest
