#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/main_model.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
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

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width;
    int height;
};

/// How far from the hero in control things are what the player works with.
constexpr float REACH = 5;
/// Things further below its feet are a storey down, and the camera goes down with the hero that drops to them.
constexpr float DEPTH = 2.5f;
/// Of the earth that covers hollows.
constexpr int COVER_ORDER = 500;

constexpr Shape SHAPES[] = {{"wide", 1920, 1080}, {"square", 1440, 1080}, {"widest", 2520, 1080}};

/// The shipped layouts whose names hold that part.
std::vector<std::string> Layouts(std::string_view part = "") {
    std::vector<std::string> layouts;
    for (const auto& file : fs::directory_iterator(fs::path(SOURCE_DIR) / "content/levels")) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() == ".play" && name.find(part) != std::string::npos) layouts.push_back(name);
    }
    std::ranges::sort(layouts);
    return layouts;
}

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

/// Runs a level's opening and its solution at one shape of screen, and keeps every moment at which the HUD covers
/// something that the player must see or reach.
class HudClearance : public testing::TestWithParam<std::tuple<std::string, Shape>> {
protected:
    HudClearance()
        : session({.assets = platform::BesideProgram("assets"),
                   .width = std::get<1>(GetParam()).width,
                   .height = std::get<1>(GetParam()).height}) {}

    void Look(double seconds) {
        const Player* active = nullptr;
        for (const PlayerType type : {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick}) {
            if (const Player* hero = Player::Find(type); hero && hero->isActive()) active = hero;
        }
        if (!active) return;
        // What a hero in the air passes is not yet where it works, but a bubble is read at any time.
        const bool standing = active->isGrounded();
        const Rect view = Screen::View();
        const Vec2 feet = active->GetNode().Position();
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
        const auto covered = [&](const std::string& what, const Rect& box, bool bySign) {
            if (!box.Overlaps(view)) return;
            for (const Seen& over : HudOver(bySign)) {
                if (over.box.Overlaps(box)) {
                    auto [fault, _] = faults.try_emplace(what + " under " + over.what, Fault{seconds});
                    fault->second.frames++;
                }
            }
        };
        const auto place = [](const Node& node) {
            return fmt::format("at {:.1f}, {:.1f}", node.Position().x, node.Position().y);
        };
        SceneTree::Top().ForEach<ObjectSwitchPress>([&](ObjectSwitchPress& plate) {
            if (auto box = Drawn(plate.GetNode()); box && near(*box))
                covered("the plate " + place(plate.GetNode()), *box, false);
        });
        SceneTree::Top().ForEach<ObjectSwitch>([&](ObjectSwitch& lever) {
            if (auto box = Drawn(lever.GetNode()); box && near(*box))
                covered("the lever " + place(lever.GetNode()), *box, false);
        });
        SceneTree::Top().ForEach<ObjectStar>([&](ObjectStar& star) {
            if (!star.GetNode().IsActive()) return;
            if (auto box = Drawn(star.GetNode()); box && near(*box))
                covered("the star " + place(star.GetNode()), *box, false);
        });
        SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& hint) {
            const Node* bubble = hint.GetNode().FindChild("bubble");
            if (!bubble || !bubble->IsActive()) return;
            if (auto box = Drawn(*bubble); box && std::abs(box->Centre().x - feet.x) <= REACH)
                covered("the hint " + place(hint.GetNode()), *box, true);
        });
    }

    struct Fault {
        double first = 0;  ///< Seconds into the play.
        int frames = 0;
    };

    playtest::Session session;
    std::map<std::string, Fault> faults;  ///< By what lies under which part of the HUD.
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
    double seconds = 0;
    session.draw = [&] {
        seconds += 1.0 / session.Settings().hz;
        Look(seconds);
    };
    session.RunScript("solve", "solution");
    session.draw = nullptr;

    const int brief = session.Settings().hz / 4;
    for (const auto& [what, fault] : faults) {
        const std::string_view thing = std::string_view(what).substr(0, what.find(" under "));
        if (fault.frames > brief && !STILL_COVERED.contains({layout, thing})) {
            ADD_FAILURE() << what << ", first after " << fault.first << " s, " << fault.frames << " frames";
        }
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<std::string, Shape>>& info) {
    std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, HudClearance,
                         testing::Combine(testing::ValuesIn(Layouts()), testing::ValuesIn(SHAPES)), CaseName);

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
                         testing::Combine(testing::ValuesIn(Layouts("-fly")), testing::ValuesIn(SHAPES)), CaseName);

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
