#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/screen_shapes.h"
#include "level/hero/player.h"
#include "level/scene/hud_cover.h"
#include "objects/common/hero_contact.h"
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
/// A step on the screen, in units from one frame to the next, longer than this that turns back from the last step of
/// at least STIR is a turn; a third turn within BACK_AND_FORTH seconds of each of the two before is a shake. A hero
/// that stops or turns round, or a glide that ends as the camera pans, takes its bubble back once or twice on the
/// screen.
constexpr float JOLT = 0.03f;
constexpr float STIR = 0.005f;
constexpr double BACK_AND_FORTH = 0.2;
/// For how long in all, in seconds, a bubble may be seen to shake. A glide that starts or ends while the camera pans
/// turns back a few times on the screen.
constexpr double SHAKEN = 0.7;
/// A piece of the HUD may lie over a bubble's words for this long, in seconds, as it slides in or the camera brings it
/// on, while the bubble makes way.
constexpr double MAKING_WAY = 0.4;
/// A bubble moves, beside its speaker, when it shifts by more than this from one frame to the next; a move ends once
/// it has held still for SETTLED seconds.
constexpr float SHIFT = 0.01f;
constexpr double SETTLED = 0.1;
/// While its speaker walks or stands, a bubble moves at most once in this many seconds.
constexpr double SELDOM = 2;
/// A move that ends at least this far from where it began, beside its speaker, takes the bubble to a new place.
constexpr float PLACE = 1;
/// A hero that lands higher or lower than this takes its bubble with it: that is no move of the bubble's own.
constexpr float STEP = 0.25f;
constexpr double LANDING = 0.4;

/// What the HUD draws over the level, by path under the canvas: the buttons come on their own.
constexpr const char* HUD_PIECES[] = {
    "hud/sign/board",
    "hud/sign/timer/plate",
    "hud/text-guide",
    "hud/board-coins/board-coin",
    "hud/board-coins/board-coinx2",
    "hud/avatar",
    "hud/point",
    "hud/door-keys",
    "hud/treasure-keys",
    "hud/adventure-stars",
    "hud/magnet",
    "input/zoom-guide",
};

struct Piece {
    std::string what;
    Rect box;
};

/// Every piece of the HUD that is drawn over the level now, with every button that shows.
std::vector<Piece> HudPieces() {
    std::vector<Piece> pieces;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->GetNode().IsActive()) continue;
        for (const char* path : HUD_PIECES) {
            if (const Node* node = canvas->GetNode().FindChild(path)) {
                if (auto box = HudCover::Drawn(*canvas, *node)) pieces.push_back({path, *box});
            }
        }
        canvas->GetNode().ForEach<Button>([&](Button& button) {
            const Node& node = button.GetNode();
            if (!IsShown(node) || !button.IsInteractable()) return;
            if (auto box = HudCover::Drawn(*canvas, node)) pieces.push_back({node.name, *box});
        });
    }
    return pieces;
}

/// Whether any of the box lies in the ground, where no hero stands in for it.
bool InTheEarth(const Rect& box) {
    constexpr float TOUCH = 0.02f;
    for (const Physics::Hit& hit : Physics::OverlapBox(box.Grown(-TOUCH), LayerMask::Of({"ground"}))) {
        if (!hit.collider->IsTrigger() && !IsHeroPart(*hit.collider)) return true;
    }
    return false;
}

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
    double coveredAt = 0;  ///< When the longest of those ended.
    int offRun = 0;
    int worstOff = 0;
    int stackedRun = 0;
    int worstStacked = 0;  ///< Frames on end for which another bubble lay over its words.
    float fastest = 0;     ///< Units a second.
    bool shown = false;
    Vec2 last;

    Vec2 onScreen;                             ///< Where it was in the view, in the last frame.
    Vec2 stepped;                              ///< How far it moved there, along each axis, in its last step of note.
    std::array<double, 2> turned{-100, -100};  ///< When it last turned back on the screen, and before that.
    int shaken = 0;                            ///< Frames in which it turned back on the screen soon after it last did.
    int hudRun = 0;
    int hudFrames = 0;
    int worstHud = 0;      ///< Frames on end for which a piece of the HUD lay over its words.
    std::string underHud;  ///< That piece.
    std::optional<PlayerType> speaker;
    Vec2 beside;       ///< Where it stood from its speaker's standing place, in the last frame.
    float travel = 0;  ///< Units it moved beside its speaker, all told.
    int still = 0;     ///< Frames for which it has held still beside its speaker.
    bool moving = false;
    std::vector<double> moves;        ///< When each move began that began while its speaker walked or stood.
    int soon = 0;                     ///< Of those moves, how many began within SELDOM of the one before.
    std::vector<double> soonAt;       ///< When each of those began.
    bool counting = false;            ///< Whether the move it is making is one of those.
    Vec2 movedFrom;                   ///< Where that move began, beside its speaker.
    std::vector<double> places;       ///< When each of those moves began that took it to a new place.
    std::vector<double> soonPlaceAt;  ///< Of those, when each began that began within SELDOM of the one before.
    float deepest = 0;                ///< How far into the earth below its speaker's feet it reached.
    double deepestAt = 0;
    double spokenTo = -100;  ///< When it began to speak to the hero it speaks to.
};

/// Where a hero stands: where its feet are drawn, at the height of the ground it last stood on.
struct Standing {
    Vec2 at;
    bool grounded = false;
    double landed = -100;  ///< When it last came down on ground higher or lower than where it stood before.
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
        seconds += frame;
        for (const PlayerType type : HEROES) {
            const Player* hero = Player::Find(type);
            if (!hero || !hero->GetNode().IsActive()) continue;
            // Drawn from its feet, which do not bob as its body does in a walk.
            const Vec2 feet = hero->GetNode().DrawTransform().origin;
            Standing& standing = stands[static_cast<int>(type)];
            if (hero->isGrounded()) {
                // Or it is taken there at once, through a door.
                if (std::abs(feet.y - standing.at.y) > STEP) standing.landed = seconds;
                standing.at.y = feet.y;
            }
            standing.at.x = feet.x;
            standing.grounded = hero->isGrounded();
        }
        const std::vector<Piece> hud = HudPieces();
        const Vec2 view = Screen::View().Centre();
        SceneTree::Top().ForEach<ObjectHint>([&](ObjectHint& hint) {
            Watch& watch = watches[&hint];
            const Node* bubble = hint.GetNode().FindChild("bubble");
            // What is out of view, the player does not see.
            if (!bubble || !bubble->IsActive() || !bubble->Get<Drawable>()->WorldBounds().Overlaps(Screen::View())) {
                watch.shown = false;
                watch.coveredRun = watch.offRun = watch.stackedRun = watch.hudRun = 0;
                watch.speaker.reset();
                return;
            }
            const bool seen = watch.shown;
            if (watch.what.empty()) {
                watch.what =
                    fmt::format("the hint at {:.1f}, {:.1f}", hint.GetNode().Position().x, hint.GetNode().Position().y);
            }
            if (watch.shown)
                watch.fastest = std::max(watch.fastest, (bubble->Position() - watch.last).Length() / frame);
            watch.shown = true;
            watch.last = bubble->Position();

            // On the screen, it goes one way or holds still: a step back, from one frame to the next, is a shake.
            const Vec2 onScreen = bubble->Position() - view;
            if (seen) {
                const Vec2 step = onScreen - watch.onScreen;
                bool back = false;
                for (const auto axis : {&Vec2::x, &Vec2::y}) {
                    if (std::abs(step.*axis) < STIR) continue;
                    back = back || (std::abs(step.*axis) > JOLT && step.*axis * watch.stepped.*axis < 0);
                    watch.stepped.*axis = step.*axis;
                }
                if (back) {
                    if (seconds - watch.turned[1] <= BACK_AND_FORTH &&
                        watch.turned[1] - watch.turned[0] <= BACK_AND_FORTH)
                        watch.shaken++;
                    watch.turned = {watch.turned[1], seconds};
                }
            } else {
                watch.stepped = {};
            }
            watch.onScreen = onScreen;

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
            if (watch.coveredRun > watch.worstCovered) {
                watch.worstCovered = watch.coveredRun;
                watch.coveredAt = seconds;
            }

            // Every piece of the HUD hides what lies under it.
            const auto over = std::ranges::find_if(hud, [&](const Piece& piece) { return Covers(piece.box, words); });
            watch.hudRun = over != hud.end() ? watch.hudRun + 1 : 0;
            watch.hudFrames += over != hud.end() ? 1 : 0;
            if (watch.hudRun > watch.worstHud) {
                watch.worstHud = watch.hudRun;
                watch.underHud = fmt::format("{} at {:.1f} s", over->what, seconds);
            }

            // Beside the hero it speaks to, it rides along with it: what it moves beyond that is its own.
            const std::optional<PlayerType> speaking = hint.Speaking();
            if (speaking) {
                const Standing& standing = stands[static_cast<int>(*speaking)];
                const Vec2 beside = bubble->Position() - standing.at;
                if (seen && watch.speaker == speaking) {
                    const float shift = (beside - watch.beside).Length();
                    watch.travel += shift;
                    if (shift > SHIFT) {
                        if (!watch.moving && standing.grounded && seconds - standing.landed > LANDING) {
                            if (!watch.moves.empty() && seconds - watch.moves.back() < SELDOM) {
                                watch.soon++;
                                watch.soonAt.push_back(seconds);
                            }
                            watch.moves.push_back(seconds);
                            watch.counting = true;
                            watch.movedFrom = watch.beside;
                        }
                        watch.moving = true;
                        watch.still = 0;
                    } else if (++watch.still * frame >= SETTLED) {
                        if (watch.moving && watch.counting && (beside - watch.movedFrom).Length() >= PLACE) {
                            if (!watch.places.empty() && watch.moves.back() - watch.places.back() < SELDOM)
                                watch.soonPlaceAt.push_back(watch.moves.back());
                            watch.places.push_back(watch.moves.back());
                        }
                        watch.moving = watch.counting = false;
                    }
                }
                watch.beside = beside;
                // Where its speaker stands on the ground, it keeps out of the earth below its feet; a hero that has
                // just come down higher up, or a new speaker, takes a moment to bring it there.
                if (watch.speaker != speaking) watch.spokenTo = seconds;
                const bool settled = seconds - std::max(standing.landed, watch.spokenTo) > LANDING;
                if (standing.grounded && settled && body.min.y < standing.at.y &&
                    InTheEarth({body.min, {body.max.x, std::min(body.max.y, standing.at.y)}}) &&
                    standing.at.y - body.min.y > watch.deepest) {
                    watch.deepest = standing.at.y - body.min.y;
                    watch.deepestAt = seconds;
                }
            }
            watch.speaker = speaking;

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
    std::array<Standing, 3> stands;
    double seconds = 0;  ///< Of the solution, up to this frame.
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
    // At 16:9, when the cow on the upper ledge takes over, the title and the timer leave less room over her head than
    // the bubble needs, and it may not leave her side: it waits at the ledge's edge, where her hooves brush the top of
    // its words while she stands.
    {"level-02", "the hint at 47.5, 0.0"},
    // At 4:3 the chick walks in at the view's left edge under the bubble, which must stay in view: it slides over her
    // before it finds room beside her.
    {"level-15", "the hint at 12.0, 0.0"},
    // During the cow's first leap, over the spikes, the bubble ahead of her at her height must give way: with the HUD
    // above, the nearest way is down, where she lands.
    {"level-08", "the hint at 13.3, 0.0"},
    // At 21:9 the cow jumps up onto the ledge under the bubble, which lies between it and the title, and her head
    // passes through its words.
    {"level-14", "the hint at 42.0, -2.0"},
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
            EXPECT_LE(watch.worstCovered, brief) << watch.what << " lies under a hero at " << watch.coveredAt << " s";
        }
        EXPECT_LE(watch.worstStacked, brief) << watch.what << " lies under another bubble";
        EXPECT_LE(watch.fastest, GLIDE) << watch.what << " leaps";
        EXPECT_LE(watch.worstOff, brief) << watch.what << " points away from its speaker";
        EXPECT_LE(watch.shaken / static_cast<double>(session.Settings().hz), SHAKEN) << watch.what << " shakes";
        EXPECT_LE(watch.worstHud, MAKING_WAY * session.Settings().hz) << watch.what << " lies under " << watch.underHud;
        // How far it moves beside its speaker, how often it moves again within SELDOM (and how often to a new place),
        // how deep it goes into the earth under its speaker, and how long a hero stays over its words: measured, not
        // yet held to a bound.
        std::cout << fmt::format(
            "figures {} {} | {} | shake {:.2f} s | hud {} frames, {} on end ({}) | travel {:.1f} | moves {}, {} soon | "
            "under feet {:.2f} at {:.1f} s | covered {} frames at {:.1f} s | soon at {:.1f} | places {}, {} soon, at "
            "{:.1f}\n",
            layout, std::get<1>(GetParam()).name, watch.what, watch.shaken / static_cast<double>(session.Settings().hz),
            watch.hudFrames, watch.worstHud, watch.underHud, watch.travel, watch.moves.size(), watch.soon,
            watch.deepest, watch.deepestAt, watch.worstCovered, watch.coveredAt, fmt::join(watch.soonAt, " "),
            watch.places.size(), watch.soonPlaceAt.size(), fmt::join(watch.soonPlaceAt, " "));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintBubble,
                         testing::Combine(testing::ValuesIn(LayoutsWithHints()), testing::ValuesIn(SHAPES)),
                         ShapeCaseName);

}  // namespace
}  // namespace grove
