/*
 * Measures the game without a window: speed, idle allocations, draw lists, bundle loading, heap
 * growth and the cost of many objects. Each measurement builds a Game of its own, brings it to the
 * right scene by script, and reads clocks, session statistics or the heap around the part that
 * counts. Work within single frames is observed through the session's draw hook.
 */
#include "bench/headless.h"

#include "bench/game.h"
#include "bench/measure.h"
#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "level/hero/player.h"
#include "level/map_config.h"

namespace grove::bench {
namespace {

using playtest::Session;

constexpr int IDLE_SECONDS = 10;
/// Long enough for the opening's message to have gone and the offer to skip the level to have come.
constexpr int SETTLING_SECONDS = 20;

double TimesRealTime(const Session::Stats& stats) {
    return static_cast<double>(stats.frames) / HZ / stats.cpuSeconds;
}

/// Differs between two frames when something has appeared or gone, a figure has changed its clip or a sound has
/// started.
auto Happenings() {
    std::vector<std::pair<const Component*, bool>> components;
    std::vector<std::string> clips;
    SceneTree::Top().ForEach<Component>([&](const Component& each) { components.emplace_back(&each, each.IsLive()); });
    SceneTree::Top().ForEach<Rig>([&](const Rig& rig) { clips.emplace_back(rig.Current().Name()); });
    return std::tuple(components, clips, Audio::Recent());
}

Idling Idle(Session& session) {
    session.Wait(SETTLING_SECONDS);
    Idling idling;
    for (int frame = 0; frame < IDLE_SECONDS * HZ; ++frame) {
        const auto before = Happenings();
        session.TakeStats();
        session.Frame();
        // A frame in which something happened counts in neither figure, so `frames` can end below
        // the 600 that were run.
        if (Happenings() != before) continue;
        ++idling.frames;
        idling.allocations += session.TakeStats().allocations;
    }
    return idling;
}

// Takes the vertices three at a time as triangles and adds up their areas, half the cross product
// of two sides whatever the winding. Corners at (0, 0), (1280, 0) and (0, 720) give 460800 pixels,
// or 0.5 screenfuls. Overlapping triangles count each time, so a frame can exceed 1.
double BlendedScreenfuls(const DrawList& list) {
    double pixels = 0;
    for (const Batch& batch : list.Batches()) {
        for (auto corner = batch.vertices.begin(); corner != batch.vertices.end(); corner += 3) {
            const Vec2 origin = corner[0].position;
            pixels += std::abs(Cross(corner[1].position - origin, corner[2].position - origin)) / 2;
        }
    }
    return pixels / (WIDTH * HEIGHT);
}

/// Makes the draw list of every `stride`th frame of `play`.
Workload Watch(Session& session, int stride, const std::function<void()>& play) {
    Workload workload;
    int frames = 0;
    int lists = 0;
    session.draw = [&] {
        // Counts before it decides, so the first frame is taken: a stride of 4 takes frames 0, 4,
        // 8 and so on. The mean below needs at least one list.
        if (frames++ % stride != 0) return;
        const DrawList& list = Render::DrawWorld();
        workload.drawCalls = std::max(workload.drawCalls, list.DrawCalls());
        workload.screenfuls += BlendedScreenfuls(list);
        ++lists;
    };
    play();
    // The hook refers to this function's locals and must not outlive them.
    session.draw = nullptr;
    workload.screenfuls /= lists;
    return workload;
}

// Goes to whichever of the two scenes is not showing, so repeated calls alternate between them.
void ChangeScene(Session& session) {
    const bool toHome = session.Scene() != "home";
    toHome ? GameAssetManager::api->OpenSceneMain() : GameAssetManager::api->OpenSceneLevel();
    session.Run(toHome ? "until scene home" : "until scene level");
    if (toHome) MainController::OpenPopup(PopupType::Store, true);
    session.Wait(0.5);
    Render::DrawWorld();
}

}  // namespace

Simulation SimulateLevel(const std::string& layout) {
    Game game;
    Simulation simulation;
    double loadingEnded = 0;
    // Overwritten at each frame outside the level, so what remains is the time of the last frame
    // before the level's scene.
    game.session.draw = [&] {
        if (game.session.Scene() != "level") loadingEnded = ProcessorMs();
    };
    game.Play("level " + layout);
    simulation.loadMs = ProcessorMs() - loadingEnded;
    game.session.draw = nullptr;
    game.session.TakeStats();
    game.Play("solve");
    simulation.timesRealTime = TimesRealTime(game.session.TakeStats());
    return simulation;
}

double SimulateStore() {
    Game game;
    game.EnterStore();
    game.session.TakeStats();
    game.BrowseStore();
    return TimesRealTime(game.session.TakeStats());
}

Idling IdleInLevel(const std::string& layout) {
    Game game;
    game.Play("level " + layout);
    return Idle(game.session);
}

Idling IdleInStore() {
    Game game;
    game.EnterStore();
    return Idle(game.session);
}

Workload WorkloadOfLevel(const std::string& layout) {
    constexpr int STRIDE = 4;
    Game game;
    game.Play("level " + layout);
    return Watch(game.session, STRIDE, [&] { game.Play("solve"); });
}

Workload WorkloadOfPopup(PopupType type) {
    Game game;
    game.EnterHome();
    // The popups that sum up an adventure ask which one it was.
    MainModel::mapLevelAdventure = 1;
    return Watch(game.session, 1, [&] {
        MainController::OpenPopup(type, true);
        game.session.Wait(3);
        if (type == PopupType::Store) game.BrowseStore();
    });
}

double BundleMs() {
    Game game;
    bool built = false;
    // Listens before the launch, so that an early completion is not missed.
    GameAssetManager::completeEvent.Add(game.session, [&] { built = true; });
    const double start = ProcessorMs();
    game.session.Launch();
    game.session.Until("the bundles", [&] { return built; });
    return ProcessorMs() - start;
}

long GrowthBytes(const std::string& layout, int sceneChanges) {
    constexpr int WARM_UP = 20;
    Game game;
    game.Play("level " + layout);
    const auto heapAfter = [&](int changes) {
        for (int i = 0; i < changes; ++i) ChangeScene(game.session);
        game.session.ForgetAnalyticsEvents();
        return HeapBytes();
    };
    // The warm-up lets caches and pools fill before the first reading. Both readings should be in
    // the same scene: 20 changes from the level end in the level, and so does any even
    // `sceneChanges`.
    const long before = heapAfter(WARM_UP);
    return heapAfter(sceneChanges) - before;
}

double CrowdMs(const std::string& layout, int copies) {
    constexpr int COLUMNS = 4;
    constexpr Vec2 SPACING{400, 100};
    Game game;
    game.Play("level " + layout + "\nwait 2");
    const double start = ProcessorMs();
    // Starts at 1 because the level that is already playing is the first copy. The others form a
    // grid of four columns: copy 5 is in column 1, row 1, at (400, 100). Their map configuration
    // and hero are switched off, which leaves those of the playing level in charge.
    for (int copy = 1; copy < copies; ++copy) {
        Instantiate(Library::Get(layout), nullptr, [&](Node& root) {
            const int column = copy % COLUMNS;
            const int row = copy / COLUMNS;
            root.SetLocalPosition(SPACING * Vec2{static_cast<float>(column), static_cast<float>(row)});
            root.Get<MapConfig>()->SetEnabled(false);
            root.ForEach<Player>([](Player& hero) { hero.GetNode().SetActive(false); });
        });
    }
    game.session.draw = Render::DrawWorld;
    game.session.Wait(3);
    return ProcessorMs() - start;
}

}  // namespace grove::bench
