#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "core/enums.h"
#include "core/main_model.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "game/level/screen_shapes.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"
#include "level/landscape/terrain.h"
#include "objects/effects/object_hint.h"
#include "objects/pickups/object_star.h"
#include "objects/switches/object_switch.h"
#include "objects/switches/object_switch_press.h"
#include "platform/files.h"
#include "playtest/session.h"

namespace grove {
namespace {

/// How far from the hero in control things are what the player works with.
constexpr float REACH = 5;
/// Things further below its feet are a storey down, and the camera goes down with the hero that drops to them.
constexpr float DEPTH = 2.5f;
/// Of the earth that covers hollows.
constexpr int COVER_ORDER = 500;
/// The camera keeps what it shows this far clear of each part of the HUD.
constexpr float SIGHT_MARGIN = 0.1f;
/// How far a jump from the ground lifts a hero, as the level guide measures it.
constexpr float JUMP = 2.45f;
/// The camera's own framing lets a hero that stands high within its slack jump a little way under the top of the HUD,
/// but one that goes in further is seen to be under it.
constexpr float DEEP = 0.5f;

/// The box around every drawable at or under the node that is part of the picture.
std::optional<Rect> Drawn(const Node& node) {
    std::optional<Rect> box;
    node.ForEach<Drawable>([&](Drawable& drawable) {
        if (!drawable.GetNode().IsActive() || !drawable.IsEnabled()) return;
        const Rect bounds = drawable.WorldBounds();
        box = box ? Rect{box->Including(bounds.min).Including(bounds.max)} : bounds;
    });
    return box;
}

struct Seen {
    std::string what;
    Rect box;
};

/// What the HUD puts over the level: every button that shows, and the title board with the timer under it.
std::vector<Seen> HudOver(bool withSign) {
    std::vector<Seen> hud;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->GetNode().IsActive() || canvas->View() != Screen::View()) continue;
        canvas->GetNode().ForEach<Button>([&](Button& button) {
            const Node& node = button.GetNode();
            const auto* widget = node.Get<Widget>();
            if (widget && IsShown(node) && button.IsInteractable()) hud.push_back({node.name, widget->WorldBounds()});
        });
        if (withSign) {
            if (const Node* sign = canvas->GetNode().FindChild("hud/sign"); sign && IsShown(*sign)) {
                for (const char* path : {"board", "timer/plate"}) {
                    const Node* part = sign->FindChild(path);
                    if (part && IsShown(*part)) hud.push_back({path, part->Get<Widget>()->WorldBounds()});
                }
            }
        }
    }
    return hud;
}

/// Of the HUD over the level, the parts at the top of the screen.
std::vector<Seen> HudAtTop() {
    std::vector<Seen> top = HudOver(true);
    std::erase_if(top, [view = Screen::View()](const Seen& part) { return part.box.Centre().y < view.Centre().y; });
    return top;
}

/// The star that the hero gathers, not its glow: the glow swells and shrinks, and may lie under the HUD.
std::optional<Rect> StarBody(const Node& star) {
    const auto* body = star.Get<Collider>();
    return body ? std::optional(body->Bounds()) : Drawn(star);
}

/// A moment of play: where the camera looked and where the hero in control was.
struct Moment {
    double seconds = 0;
    float cameraY = 0;
    PlayerType hero = PlayerType::Cow;
    bool standing = false;
    float feetY = 0;
    /// As high as its feet are on their way to, at the speed at which they rise.
    float topY = 0;
    /// The camera is on its way to a new hero in control, or has just come to show it.
    bool reaching = false;
    /// What the hero in control stands on, and the height at which that is drawn. Only told apart from others: the
    /// level is gone by the time that the moments are read.
    const Node* ground = nullptr;
    float groundY = 0;
};

/// How much higher a hero in the air will rise, at the speed at which it rises now.
float RiseAhead(const Player& hero) {
    const Body& body = hero.controller().Rigidbody();
    const float up = body.Velocity().y;
    const float pull = -Physics::Gravity().y * body.GravityScale();
    return hero.isGrounded() || up <= 0 || pull <= 0 ? 0 : up * up / (2 * pull);
}

/// A bob is a swing of the camera's centre up or down by SWING or more, from rest or from where it has come to show a
/// new hero in control, that comes back to within RETURN of where it began within BOB_SECONDS, while the same hero
/// stays in control, stands, whenever it stands, within BAND of the height at which it stood when the swing began, and
/// never strays, nor is on its way to stray, further from it than the camera lets it stray. Jumps on the spot do not
/// count as a change of height: the camera is not meant to follow them.
constexpr float SWING = 0.5f;
constexpr float RETURN = 0.2f;
constexpr float BAND = 0.25f;
constexpr float STRAY = 4;
constexpr double BOB_SECONDS = 2.5;
/// Units a second.
constexpr float AT_REST = 0.5f;

/// A ride is a stretch of at least RIDE_SECONDS in which the hero in control stands on the same thing while that moves
/// up or down at RIDE_SPEED or more, each speed measured over SPAN. Wherever the lift has kept one speed for SETTLE,
/// time enough for the camera to take it up, the camera moves at that speed too, within EVEN of it.
constexpr double RIDE_SECONDS = 1;
constexpr float RIDE_SPEED = 0.5f;
constexpr double SPAN = 0.1;
constexpr double SETTLE = 0.6;
constexpr float EVEN = 0.25f;

struct Jolt {
    double seconds = 0;
    float lift = 0;    ///< Units a second, up.
    float camera = 0;  ///< The same.
};

/// Counts the rides, and the moments at which the camera moves unevenly on one.
std::vector<Jolt> Jolts(std::span<const Moment> moments, int& rides) {
    std::vector<Jolt> jolts;
    rides = 0;
    if (moments.size() < 2) return jolts;
    const double frame = moments[1].seconds - moments[0].seconds;
    const auto span = static_cast<size_t>(std::lround(SPAN / frame));
    const auto settle = static_cast<size_t>(std::lround(SETTLE / frame));
    const auto speed = [&](size_t k, float Moment::*of) {
        return static_cast<float>((moments[k].*of - moments[k - span].*of) /
                                  (moments[k].seconds - moments[k - span].seconds));
    };
    const auto riding = [&](size_t k) {
        if (k < span) return false;
        for (size_t j = k - span; j <= k; ++j) {
            const Moment& now = moments[j];
            if (!now.standing || !now.ground || now.ground != moments[k].ground || now.hero != moments[k].hero) {
                return false;
            }
        }
        return std::abs(speed(k, &Moment::groundY)) >= RIDE_SPEED;
    };
    size_t since = 0;  // The first frame of the ride that goes on.
    for (size_t k = 0; k < moments.size(); ++k) {
        if (!riding(k)) {
            since = 0;
            continue;
        }
        if (since == 0) since = k;
        if (moments[k].seconds - moments[since].seconds < RIDE_SECONDS &&
            moments[k].seconds - moments[since].seconds + frame >= RIDE_SECONDS) {
            ++rides;
        }
        const float lift = speed(k, &Moment::groundY);
        bool steady = k >= since + settle;
        for (size_t j = k - std::min(k, settle); steady && j <= k; ++j) {
            steady = riding(j) && std::abs(speed(j, &Moment::groundY) - lift) <= 0.1f * std::abs(lift);
        }
        const float camera = speed(k, &Moment::cameraY);
        if (steady && std::abs(camera - lift) > EVEN * std::abs(lift))
            jolts.push_back({moments[k].seconds, lift, camera});
    }
    return jolts;
}

struct Bob {
    double seconds = 0;
    float swing = 0;
};

std::vector<Bob> Bobs(std::span<const Moment> moments) {
    std::vector<Bob> bobs;
    for (size_t i = 1; i < moments.size();) {
        const Moment& from = moments[i];
        const double step = from.seconds - moments[i - 1].seconds;
        const bool resting = std::abs(from.cameraY - moments[i - 1].cameraY) <= AT_REST * step;
        float swing = 0;
        size_t back = 0;
        for (size_t j = i + 1; from.standing && (resting || from.reaching) && j < moments.size(); ++j) {
            const Moment& now = moments[j];
            const float rise = std::max(std::abs(now.feetY - from.feetY), now.topY - from.feetY);
            if (now.seconds - from.seconds > BOB_SECONDS || now.hero != from.hero || rise > STRAY ||
                (now.standing && rise > BAND)) {
                break;
            }
            const float off = std::abs(now.cameraY - from.cameraY);
            swing = std::max(swing, off);
            if (swing >= SWING && off <= RETURN) {
                back = j;
                break;
            }
        }
        if (back == 0) {
            ++i;
            continue;
        }
        bobs.push_back({from.seconds, swing});
        i = back;
    }
    return bobs;
}

/// Runs a level's opening and its solution at one shape of screen, and keeps every moment at which the HUD covers
/// something that the player must see or reach.
class HudClearance : public testing::TestWithParam<std::tuple<std::string, Shape>> {
protected:
    HudClearance()
        : session({.assets = platform::BesideProgram("assets"),
                   .width = std::get<1>(GetParam()).width,
                   .height = std::get<1>(GetParam()).height}) {
        // The camera's own framing, before it sinks to show something: 1 above a line that moves when the hero in
        // control stands more than 1.1 from it, or is anywhere more than 4 from it.
        GameController::updateCameraTargetEvent.Add(session, [this](Node& target) {
            if (!followed) line = target.Position().y;
            followed = target;
        });
        GameController::updateTargetYCameraEvent.Add(session, [this](float y) {
            if (std::abs(y - line) > 1.1f) line = y;
        });
        GameController::updateRevivalCameraEvent.Add(session, [this](Vec2 savePoint) { line = savePoint.y; });
    }

    void Look(double seconds) {
        const Player* active = nullptr;
        PlayerType activeType = PlayerType::Cow;
        for (const PlayerType type : {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick}) {
            if (const Player* hero = Player::Find(type); hero && hero->isActive()) {
                active = hero;
                activeType = type;
            }
        }
        if (!active) return;
        // What a hero in the air passes is not yet where it works, but a bubble is read at any time.
        const bool standing = active->isGrounded();
        const Rect view = Screen::View();
        const Vec2 feet = active->GetNode().Position();
        const Rect hero = active->Skeleton().WorldBounds();
        // After a change of hero the camera is on its way to the new one until that shows whole, and that moment
        // counts.
        const bool changed = !moments.empty() && moments.back().hero != activeType;
        if (changed) reaching = true;
        const bool reached = hero.min.x >= view.min.x && hero.max.x <= view.max.x;
        Node* under = nullptr;
        for (const Collision& touch : active->controller().Rigidbody().Contacts()) {
            if (standing && touch.normal.y > 0.5f) {
                under = &touch.other.BodyNode();
                break;
            }
        }
        moments.push_back({seconds, view.Centre().y, activeType, standing, feet.y, feet.y + RiseAhead(*active),
                           reaching, under, under ? under->DrawTransform().origin.y : 0});
        if (reached) reaching = false;
        if (followed && std::abs(followed->DrawTransform().origin.y - line) > 4)
            line = followed->DrawTransform().origin.y;
        // How far the camera stands below its own framing: by its sink, or above it while it smooths its way down.
        const bool resting = std::abs(view.Centre().y - lastCameraY) * static_cast<float>(session.Settings().hz) < 0.5f;
        const float sunk = OwnFraming(view) - view.Centre().y;
        const float climb = (view.Centre().y - lastCameraY) * static_cast<float>(session.Settings().hz);
        lastCameraY = view.Centre().y;
        // Where it stands, the player jumps. A camera that sinks must not put the hero at the top of its jump under the
        // title, the timer or the buttons at the top, where its own framing would not.
        const Rect leapt = hero.Shifted({0, JUMP});
        const char* const name = ForHero<const char* const>(activeType, "cow", "pig", "chick");
        if (standing && resting) {
            for (const Seen& over : HudAtTop()) {
                if (over.box.Overlaps(leapt) && !over.box.Overlaps(leapt.Shifted({0, -sunk}))) {
                    auto [fault, _] = faults.try_emplace(
                        fmt::format("the {} at the top of its jump under {}", name, over.what), Fault{seconds});
                    fault->second.frames++;
                }
            }
        }
        // Wherever the camera stands when the hero leaves the ground, the whole rise, a jump or a throw, must stay
        // clear of the top as far as the camera's own framing would keep it so, clear of it where the map's top holds
        // the camera, and never go far under it. A camera on its way up to its framing then, or on its way to a new
        // hero, has yet to frame it.
        if (changed || standing) rise.reset();
        if (!standing && moments.size() > 1 && moments[moments.size() - 2].standing && !changed && !rise &&
            !moments.back().reaching && climb <= AT_REST) {
            rise = Rise{std::max(sunk, 0.f), OwnFraming(view) < line + 1 - SIGHT_MARGIN};
        }
        if (rise) {
            for (const Seen& over : HudAtTop()) {
                if (over.box.min.x >= hero.max.x || over.box.max.x <= hero.min.x) continue;
                const float depth = hero.max.y - over.box.min.y;
                const char* why = rise->held && depth > SIGHT_MARGIN ? ", where the map's top holds the camera"
                                  : std::min(depth, rise->sunk) > SIGHT_MARGIN ? ", where the camera had sunk"
                                  : depth > DEEP                               ? ""
                                                                               : nullptr;
                if (!why) continue;
                auto [fault, _] = faults.try_emplace(fmt::format("the {} in its rise under {}{}", name, over.what, why),
                                                     Fault{seconds, 0, true});
                fault->second.frames++;
            }
        }
        // Earth drawn in front of everything hides a hollow until a hero finds it.
        std::vector<Rect> covers;
        SceneTree::Top().ForEach<Terrain>([&](Terrain& earth) {
            if (earth.GetNode().IsActive() && earth.SortingOrder() >= COVER_ORDER && earth.GetColor().a > 0.5f) {
                covers.push_back(earth.WorldBounds());
            }
        });
        const auto near = [&](const Rect& box) {
            const auto hidden = [&](const Rect& cover) { return cover.Contains(box.Centre()); };
            return standing && std::abs(box.Centre().x - feet.x) <= REACH && box.max.y >= feet.y - DEPTH &&
                   std::ranges::none_of(covers, hidden);
        };
        // From its own framing, how far the camera could sink before the hero at the top of its jump went under the
        // top.
        float heroRoom = std::numeric_limits<float>::max();
        for (const Seen& over : HudAtTop()) {
            if (over.box.min.x < leapt.max.x && over.box.max.x > leapt.min.x) {
                heroRoom = std::min(heroRoom, over.box.min.y - (leapt.max.y - sunk));
            }
        }
        // What the camera keeps in sight is held to what its sink can do, from its own framing. It never rises above
        // that framing, so at the top of the screen only what the sink brings under the HUD counts, but for a star that
        // a jump reaches: whatever frames it there, the level must not hide it under the HUD. At the bottom, what
        // is clear from there is under a button only while the camera smooths its way down; and the hero in control
        // comes first: what would take a deeper sink than the hero at the top of its jump leaves room for is let be.
        const auto covered = [&](const std::string& what, const Rect& box, bool bySign, bool inSight) {
            if (!box.Overlaps(view)) return;
            for (const Seen& over : HudOver(bySign)) {
                if (!over.box.Overlaps(box)) continue;
                const Rect framed = box.Shifted({0, -sunk});
                if (inSight && over.box.Centre().y > view.Centre().y &&
                    (!resting || (!bySign && over.box.Overlaps(framed))))
                    continue;
                const float need = over.box.max.y - framed.min.y;
                if (inSight && over.box.Centre().y < view.Centre().y &&
                    (need <= 0 || need + 2 * SIGHT_MARGIN > heroRoom))
                    continue;
                auto [fault, _] = faults.try_emplace(what + " under " + over.what, Fault{seconds});
                fault->second.frames++;
            }
        };
        const auto place = [](const Node& node) {
            return fmt::format("at {:.1f}, {:.1f}", node.Position().x, node.Position().y);
        };
        SceneTree::Top().ForEach<ObjectSwitchPress>([&](ObjectSwitchPress& plate) {
            if (auto box = Drawn(plate.GetNode()); box && near(*box))
                covered("the plate " + place(plate.GetNode()), *box, false, true);
        });
        SceneTree::Top().ForEach<ObjectSwitch>([&](ObjectSwitch& lever) {
            if (auto box = Drawn(lever.GetNode()); box && near(*box))
                covered("the lever " + place(lever.GetNode()), *box, false, true);
        });
        SceneTree::Top().ForEach<ObjectStar>([&](ObjectStar& star) {
            if (!star.GetNode().IsActive()) return;
            // One that a jump reaches must not hide under the title or the timer either.
            if (auto box = StarBody(star.GetNode()); box && near(*box))
                covered("the star " + place(star.GetNode()), *box, box->min.y <= leapt.max.y, true);
        });
        SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& hint) {
            const Node* bubble = hint.GetNode().FindChild("bubble");
            if (!bubble || !bubble->IsActive()) return;
            if (auto box = Drawn(*bubble); box && std::abs(box->Centre().x - feet.x) <= REACH)
                covered("the hint " + place(hint.GetNode()), *box, true, false);
        });
    }

    /// Plays the solution from the end of the opening, looking at every frame.
    void PlaySolution() {
        double seconds = 0;
        session.draw = [&] {
            seconds += 1.0 / session.Settings().hz;
            Look(seconds);
        };
        session.RunScript("solve", "solution");
        session.draw = nullptr;
    }

    /// The height of the camera's centre by its own rules: 1 above its line, within the map's borders.
    float OwnFraming(const Rect& view) const {
        const LayerMask borders = LayerMask::Of({"border"});
        const float half = view.Size().y / 2;
        float framing = line + 1;
        if (const auto top = Physics::CastRay(view.Centre(), {0, 1}, Physics::UNLIMITED, borders)) {
            framing = std::min(framing, top->point.y - half);
        }
        if (const auto bottom = Physics::CastRay(view.Centre(), {0, -1}, Physics::UNLIMITED, borders)) {
            framing = std::max(framing, bottom->point.y + half);
        }
        return framing;
    }

    struct Fault {
        double first = 0;  ///< Seconds into the play.
        int frames = 0;
        bool atOnce = false;  ///< A fault in any frame: a rise is brief by nature.
    };

    /// From the moment that the hero in control leaves the ground until it stands again.
    struct Rise {
        float sunk = 0;     ///< How far below its own framing the camera stood then.
        bool held = false;  ///< The map's top held the camera below its framing then.
    };

    playtest::Session session;
    std::map<std::string, Fault> faults;  ///< By what lies under which part of the HUD.
    std::vector<Moment> moments;          ///< Of the solution, frame by frame.
    Ref<Node> followed;                   ///< By the camera.
    float line = 0;                       ///< The height that the camera keeps 1 above.
    float lastCameraY = 0;
    bool reaching = false;  ///< The camera is on its way to a new hero in control.
    std::optional<Rise> rise;
};

/// What still lies under a button at some shape of screen, and takes its level redrawn to clear: stars higher than a
/// jump from the floor, under the top buttons; a star below a castle whose plate the camera would push under the
/// timer if it sank; a plate on a pool's bed that the cow sinks to faster than the camera follows.
const std::set<std::pair<std::string_view, std::string_view>> STILL_COVERED{
    {"level-03", "the star at 29.0, 6.0"},        {"level-06-boss", "the star at 62.4, -2.4"},
    {"level-07", "the star at 65.4, 24.5"},       {"level-08", "the star at 19.4, 6.9"},
    {"level-12-boss", "the plate at 32.0, -4.0"},
};

TEST_P(HudClearance, WhatMattersIsClearOfTheHud) {
    const std::string& layout = std::get<0>(GetParam());
    session.RunScript("level " + layout + "\nuntil playing", "opening");
    // The opening's framing is what the player studies first.
    Look(0);
    for (auto& [what, fault] : faults) fault.frames = std::numeric_limits<int>::max();
    PlaySolution();

    const int brief = session.Settings().hz / 4;
    for (const auto& [what, fault] : faults) {
        const std::string_view thing = std::string_view(what).substr(0, what.find(" under "));
        if (fault.frames > (fault.atOnce ? 0 : brief) && !STILL_COVERED.contains({layout, thing})) {
            ADD_FAILURE() << what << ", first after " << fault.first << " s, " << fault.frames << " frames";
        }
    }
}

TEST_P(HudClearance, TheCameraHoldsStillWhileTheHeroKeepsItsHeight) {
    session.RunScript("level " + std::get<0>(GetParam()) + "\nuntil playing", "opening");
    PlaySolution();

    const std::vector<Bob> bobs = Bobs(moments);
    std::string told;
    for (const Bob& bob : bobs) told += fmt::format(" by {:.2f} after {:.1f} s;", bob.swing, bob.seconds);
    RecordProperty("bobs", static_cast<int>(bobs.size()));
    fmt::print("camera bobs: {} {} {}{}\n", std::get<0>(GetParam()), std::get<1>(GetParam()).name, bobs.size(), told);
    EXPECT_TRUE(bobs.empty()) << "the camera swings" << told;
}

/// The levels in which a hero rides a lift up or down.
const std::string WITH_LIFTS[] = {"level-12-boss", "level-14", "level-16-run", "level-21", "level-23-boss"};

using LiftRides = HudClearance;

TEST_P(LiftRides, TheCameraMovesEvenlyWithTheLift) {
    session.RunScript("level " + std::get<0>(GetParam()) + "\nuntil playing", "opening");
    PlaySolution();

    int rides = 0;
    const std::vector<Jolt> jolts = Jolts(moments, rides);
    EXPECT_GT(rides, 0) << "no hero rode a lift";
    std::string told;
    for (const Jolt& jolt : jolts) {
        told += fmt::format(" after {:.2f} s at {:.2f} a second on a lift at {:.2f};", jolt.seconds, jolt.camera,
                            jolt.lift);
    }
    EXPECT_TRUE(jolts.empty()) << jolts.size() << " frames:" << told;
}

INSTANTIATE_TEST_SUITE_P(Levels, LiftRides, testing::Combine(testing::ValuesIn(WITH_LIFTS), testing::ValuesIn(SHAPES)),
                         ShapeCaseName);

INSTANTIATE_TEST_SUITE_P(Levels, HudClearance,
                         testing::Combine(testing::ValuesIn(Layouts()), testing::ValuesIn(SHAPES)), ShapeCaseName);

using FlightClearance = HudClearance;

TEST_P(FlightClearance, TheChickThatRisesAllTheWayStaysBelowTheTitle) {
    session.RunScript("level " + std::get<0>(GetParam()) + "\nset off\ndown Space", "flight");
    float highest = 0;
    std::string covered;
    for (int frame = 0; frame < session.Settings().hz * 3 / 2 && covered.empty(); ++frame) {
        session.Frame();
        const Rect chick = Player::Find(PlayerType::Chick)->Skeleton().WorldBounds();
        highest = std::max(highest, chick.max.y);
        for (const Seen& over : HudOver(true)) {
            if (over.box.Overlaps(chick)) covered = fmt::format("{}, at a height of {:.2f}", over.what, chick.max.y);
        }
    }
    session.Run("up Space");
    EXPECT_EQ(covered, "");
    EXPECT_GT(highest, 8) << "it never reached the top";
}

INSTANTIATE_TEST_SUITE_P(Levels, FlightClearance,
                         testing::Combine(testing::ValuesIn(Layouts("-fly")), testing::ValuesIn(SHAPES)),
                         ShapeCaseName);

class HintBubbles : public testing::TestWithParam<std::string> {
protected:
    playtest::Session session{{.assets = platform::BesideProgram("assets")}};
};

TEST_P(HintBubbles, AreDrawnBehindTheHeroes) {
    session.RunScript("level " + GetParam() + "\nuntil playing", "opening");
    SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& hint) {
        hint.GetNode().ForEach<Drawable>([&](Drawable& part) {
            for (const PlayerType type : {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick}) {
                if (const Player* hero = Player::Find(type)) {
                    EXPECT_LT(part.SortingOrder(), hero->Skeleton().SortingOrder()) << part.GetNode().name;
                }
            }
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Levels, HintBubbles, testing::ValuesIn(Layouts("level-")), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace grove
