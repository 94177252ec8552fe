// For those who make levels.

#include "playtest/level_commands.h"
#include "core/main_model.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/window/screenshot.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/landscape/background_parallax.h"
#include "playtest/session.h"

namespace grove::playtest {
namespace {

/// Leaves a first-time player 50 s of the timer to think.
constexpr double LONGEST_SOLUTION = 70;

/// Solves the level and holds the solution to the campaign's standard.
const Command PROVE("prove", [](Session& session, Words&) {
    // The handlers write to this call's locals by reference, so they are added under `watcher`, an
    // object that lives no longer than the call. The ready event sets `start` again, so the time
    // before the level is ready doesn't count towards the solution.
    const Object watcher;
    double start = Time::Now();
    double seconds = 0;
    size_t starsLeft = 0;
    bool died = false;
    GameController::readyEvent.Add(watcher, [&] { start = Time::Now(); });
    // `died` is gathered with `|=`, so a later success can't wipe out an earlier loss: one fatal
    // hit, or a finish with `complete` false in either mode, marks the whole run.
    GameController::ballHurtEvent.Add(watcher, [&](bool fatal, PlayerType) { died |= fatal; });
    GameController::finishModeAdventureEvent.Add(watcher, [&](bool complete) { died |= !complete; });
    FlappyChickController::finishModeEvent.Add(watcher, [&](bool complete) { died |= !complete; });
    GameController::finishEvent.Add(watcher, [&](Vec2) {
        seconds = Time::Now() - start;
        // Counted at the finish, because `solve` returns only once the home scene is there, and by
        // then a search would look through the wrong scene.
        starsLeft = Scenes::FindTagged("star").size();
    });
    session.Run("solve");

    // `seconds` stays 0 unless the finish event came. This is tested first because `starsLeft` is
    // set in the same handler and means nothing without it.
    if (seconds == 0) throw Failure("the level was left, not won");
    if (died) throw Failure("a life was lost");
    if (starsLeft > 0) throw Failure("{} stars were left", starsLeft);
    if (seconds > LONGEST_SOLUTION) throw Failure("it took {:.1f} s", seconds);
    return fmt::format(R"({{"seconds": {:.1f}, "health": {}, "levelCoin": {}}})", seconds, MainModel::health,
                       MainModel::levelCoin);
});

/// Draws the level from border to border, or from one x to another, without the HUD and the backdrop.
const Command OVERVIEW("overview", [](Session& session, Words& words) {
    constexpr float MOST_PIXELS = 2400;
    const std::string file = words.Word();
    Rect area = MapArea();
    area.min.x = static_cast<float>(words.NumberOr(area.min.x));
    area.max.x = static_cast<float>(words.NumberOr(area.max.x));
    if (area.max.x <= area.min.x) throw Failure("the range is empty");
    // The longer side gets 2400 pixels and the other keeps the proportion: an area of 48 by 12
    // gives 2400 by 600.
    const Vec2 pixels = area.Size() * (MOST_PIXELS / std::max(area.Size().x, area.Size().y));

    const Node& top = SceneTree::Top();
    const auto showBackdrop = [&](bool shown) {
        top.ForEach<BackgroundParallax>([=](BackgroundParallax& layer) { layer.SetEnabled(shown); });
    };
    // The canvas takes its scale back at the next layout.
    Canvas::All().back()->GetNode().SetLocalScale(0);
    showBackdrop(false);
    Node& eye = Node::Create("overview");
    eye.SetPosition(area.Centre());
    // The camera is given only its height. Its width fits the area because the screen gets the
    // same proportions on the next line.
    eye.Add<Camera>().SetHalfHeight(area.Size().y / 2);
    Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));

    const Screenshot picture = Screenshot::Take();

    // The picture is already taken, so the screen and the backdrop are put back before the file is
    // written. A write that throws then leaves the session at its own size.
    Screen::SetSize(session.Settings().width, session.Settings().height);
    eye.SetActive(false);
    eye.Destroy();
    showBackdrop(true);
    picture.SavePng(file);
});

}  // namespace

const char* NameOfHero(PlayerType hero) {
    return ForHero<const char* const>(hero, "cow", "pig", "chick");
}

Rect MapArea() {
    // One missing border is enough to conclude that no level is running.
    const auto placeOf = [](std::string_view border) {
        const Node* node = Scenes::FindNode(border);
        if (!node) throw Failure("no level is running");
        return node->Position();
    };
    return {{placeOf("left-border").x, placeOf("bottom-border").y},
            {placeOf("right-border").x, placeOf("top-border").y}};
}

}  // namespace grove::playtest
