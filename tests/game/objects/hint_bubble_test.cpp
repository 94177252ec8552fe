#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_tree.h"
#include "game/level/screen_shapes.h"
#include "level/hero/player.h"
#include "objects/effects/object_hint.h"
#include "platform/files.h"
#include "playtest/session.h"

namespace grove {
namespace {

namespace fs = std::filesystem;

constexpr PlayerType HEROES[] = {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick};

/// Faster than this, in units a second, a bubble is seen to leap rather than glide.
constexpr float GLIDE = 24;
/// A hero may pass over a bubble's edge, or a tail swing late, for this long, in seconds.
constexpr double BRIEF = 0.25;
/// How far round its speaker a tail may point and still be read as pointing at it.
constexpr float AIM = 0.3f;

/// The shipped layouts with a solution and hint bubbles.
std::vector<std::string> LayoutsWithHints() {
    std::vector<std::string> layouts = Layouts();
    std::erase_if(layouts, [](const std::string& layout) {
        std::ifstream map(fs::path(SOURCE_DIR) / "content/levels" / (layout + ".tmj"));
        std::stringstream text;
        text << map.rdbuf();
        return text.str().find("\"type\": \"hint\"") == std::string::npos;
    });
    return layouts;
}

bool Covers(const Rect& a, const Rect& b) {
    constexpr float TOUCH = 0.02f;
    return a.min.x < b.max.x - TOUCH && a.max.x > b.min.x + TOUCH && a.min.y < b.max.y - TOUCH &&
           a.max.y > b.min.y + TOUCH;
}

/// Whether the ray from `from` along `direction` passes through the box.
bool Hits(Vec2 from, Vec2 direction, const Rect& box) {
    float near = 0;
    float far = 100;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float start = from.*axis;
        const float step = direction.*axis;
        if (std::abs(step) < 1e-6f) {
            if (start < box.min.*axis || start > box.max.*axis) return false;
            continue;
        }
        float a = (box.min.*axis - start) / step;
        float b = (box.max.*axis - start) / step;
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
    }
    return near <= far;
}

/// Of one bubble over a whole play, while it is in view: for how long at most a hero stood over its words, or its tail
/// pointed away from the hero it speaks to, and its fastest move from one frame to the next.
struct Watch {
    std::string what;
    int coveredRun = 0;
    int worstCovered = 0;
    int offRun = 0;
    int worstOff = 0;
    int stackedRun = 0;
    int worstStacked = 0;  ///< Frames on end for which another bubble lay over its words.
    float fastest = 0;     ///< Units a second.
    bool shown = false;
    Vec2 last;
};

/// Plays a level's solution at one shape of screen and watches every hint bubble that shows.
class HintBubble : public testing::TestWithParam<std::tuple<std::string, Shape>> {
protected:
    HintBubble()
        : session({.assets = platform::BesideProgram("assets"),
                   .width = std::get<1>(GetParam()).width,
                   .height = std::get<1>(GetParam()).height}) {}

    void Look() {
        const float frame = 1.f / static_cast<float>(session.Settings().hz);
        SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& hint) {
            Watch& watch = watches[&hint];
            const Node* bubble = hint.GetNode().FindChild("bubble");
            // What is out of view, the player does not see.
            if (!bubble || !bubble->IsActive() || !bubble->Get<Drawable>()->WorldBounds().Overlaps(Screen::View())) {
                watch.shown = false;
                watch.coveredRun = watch.offRun = watch.stackedRun = 0;
                return;
            }
            if (watch.what.empty()) {
                watch.what =
                    fmt::format("the hint at {:.1f}, {:.1f}", hint.GetNode().Position().x, hint.GetNode().Position().y);
            }
            if (watch.shown)
                watch.fastest = std::max(watch.fastest, (bubble->Position() - watch.last).Length() / frame);
            watch.shown = true;
            watch.last = bubble->Position();

            const Rect body = bubble->Get<Drawable>()->WorldBounds();
            const Rect zone = hint.GetNode().Get<Collider>()->Bounds();
            const Rect words = bubble->FindChild("words")->Get<Drawable>()->WorldBounds();
            bool covered = false;
            const Player* speaker = nullptr;
            for (const PlayerType type : HEROES) {
                const Player* hero = Player::Find(type);
                if (!hero || !hero->GetNode().IsActive()) continue;
                const Rect box = hero->Skeleton().WorldBounds();
                covered = covered || Covers(box, words);
                // It speaks to the hero in control while that stands in its zone.
                const auto* trunk = hero->GetNode().Get<Collider>();
                if (hero->isActive() && trunk && Covers(trunk->Bounds(), zone)) speaker = hero;
            }
            watch.coveredRun = covered ? watch.coveredRun + 1 : 0;
            watch.worstCovered = std::max(watch.worstCovered, watch.coveredRun);

            // Nor does another bubble lie over its words.
            bool stacked = false;
            SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& other) {
                const Node* over = other.GetNode().FindChild("bubble");
                if (&other != &hint && over && over->IsActive() && Covers(over->Get<Drawable>()->WorldBounds(), words))
                    stacked = true;
            });
            watch.stackedRun = stacked ? watch.stackedRun + 1 : 0;
            watch.worstStacked = std::max(watch.worstStacked, watch.stackedRun);

            // The tail is drawn pointing down its own y axis.
            const Node& tail = *bubble->FindChild("tail");
            // A speaker over the bubble itself leaves its tail nothing to point at.
            const bool off = speaker && !Covers(speaker->Skeleton().WorldBounds(), body) &&
                             !Hits(tail.Position(), -tail.Up(), speaker->Skeleton().WorldBounds().Grown(AIM));
            watch.offRun = off ? watch.offRun + 1 : 0;
            watch.worstOff = std::max(watch.worstOff, watch.offRun);
        });
    }

    playtest::Session session;
    std::map<const ObjectHint*, Watch> watches;
};

/// Where a hero still passes over a bubble's words for longer at some shape of screen, and why no place near is free.
const std::set<std::pair<std::string_view, std::string_view>> STILL_UNDER{
    // Two bubbles show at once beside the stacked heroes, and at 4:3 the room that keeps them apart leaves this one
    // none that a hero does not cross for a moment.
    {"level-01", "the hint at 42.5, 0.0"},
    // The pig walks in under it and jumps beside the cow resting on the ledge over it: every free place near enough
    // to belong to the pig lies on the far side of the cow.
    {"level-03", "the hint at 20.7, 0.0"},
    // The pig stands on the ledge just over the resting cow and chick: above it is the HUD, below it those two.
    {"level-04", "the hint at 41.8, 0.1"},
    // The pig rides on the cow as it walks, a stack nearly as tall as the room under the HUD: the bubble beside it
    // brushes the pig for a frame or two longer.
    {"level-07", "the hint at 21.2, 6.5"},
    // The camera follows the chick away, down and left, while the pig and the cow rest in the zone: at the view's
    // edge, between them, the floor and the HUD, nothing near is free.
    {"level-10", "the hint at 29.8, 1.5"},
};

TEST_P(HintBubble, StandsBesideItsSpeakerClearOfEveryHeroAndGlides) {
    const std::string& layout = std::get<0>(GetParam());
    session.RunScript("level " + layout + "\nuntil playing", "opening");
    session.draw = [&] { Look(); };
    session.RunScript("solve", "solution");
    session.draw = nullptr;

    const int brief = static_cast<int>(BRIEF * session.Settings().hz);
    for (const auto& [hint, watch] : watches) {
        if (watch.what.empty()) continue;
        if (!STILL_UNDER.contains({layout, watch.what})) {
            EXPECT_LE(watch.worstCovered, brief) << watch.what << " lies under a hero";
        }
        EXPECT_LE(watch.worstStacked, brief) << watch.what << " lies under another bubble";
        EXPECT_LE(watch.fastest, GLIDE) << watch.what << " leaps";
        EXPECT_LE(watch.worstOff, brief) << watch.what << " points away from its speaker";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintBubble,
                         testing::Combine(testing::ValuesIn(LayoutsWithHints()), testing::ValuesIn(SHAPES)),
                         ShapeCaseName);

}  // namespace
}  // namespace grove
