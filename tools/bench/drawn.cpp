#include "bench/drawn.h"

#include "bench/game.h"
#include "bench/measure.h"
#include "engine/window/window.h"

namespace grove::bench {
namespace {

Wait Clocks() {
    return {WallMs(), MainThreadMs()};
}

class DrawnGame : public Game {
public:
    DrawnGame() { m_window.SetVerticalSync(false); }

    /// Runs `play` and shows a frame now and then, so that the driver has seen all that comes before a measurement.
    void Skim(const std::function<void()>& play) {
        session.draw = [this, frame = 0]() mutable {
            if (frame++ % (HZ / 2) == 0) Show();
        };
        play();
    }

    /// Runs `play` and shows every `stride`th frame.
    void Time(int stride, const std::function<void()>& play) {
        const int shownInSecond = HZ / stride;
        Moment lastFrame = Moment::Now();
        Moment second;
        int frames = 0;
        session.draw = [&] {
            if (++frames % stride == 0) {
                Show();
                second.wallMs += WallMs() - lastFrame.wallMs;
                second.processorMs += ProcessorMs() - lastFrame.processorMs;
            }
            if (frames % HZ == 0) {
                const double rate = 1000 * shownInSecond / second.wallMs;
                result.framesPerSecond = frames == HZ ? rate : std::min(result.framesPerSecond, rate);
                result.processorMs = std::max(result.processorMs, second.processorMs / shownInSecond);
                second = {};
            }
            lastFrame = Moment::Now();
        };
        play();
        session.draw = nullptr;
    }

    void Show() {
        m_window.PumpEvents();
        m_window.Present();
    }

    Drawing result;

private:
    struct Moment {
        static Moment Now() { return {WallMs(), ProcessorMs()}; }

        double wallMs = 0;
        double processorMs = 0;
    };

    Window m_window{"Topple Grove", WIDTH, HEIGHT};
};

/// From the loading scene into the level, so that nothing of it has been seen before. Answers how long it took from
/// the loading scene's last frame.
Wait EnterLevel(DrawnGame& game, const std::string& layout) {
    Wait loadingEnded;
    game.session.draw = [&, frame = 0]() mutable {
        const bool inLevel = game.session.Scene() == "level";
        if (inLevel || frame++ % HZ == 0) game.Show();
        if (!inLevel) loadingEnded = Clocks();
    };
    game.Play("level " + layout);
    return Clocks() - loadingEnded;
}

}  // namespace

Wait OpenLevel(const std::string& layout) {
    DrawnGame game;
    return EnterLevel(game, layout);
}

Drawing DrawLevel(const std::string& layout) {
    constexpr int STRIDE = 6;
    DrawnGame game;
    game.result.opening = EnterLevel(game, layout);
    game.Time(STRIDE, [&] { game.Play("solve"); });
    return game.result;
}

Drawing DrawStore() {
    DrawnGame game;
    game.Skim([&] { game.EnterHome(); });
    // The store grows out of nothing and fills itself meanwhile, so the slowest of those frames counts.
    Wait lastFrame = Clocks();
    game.session.draw = [&] {
        game.Show();
        const Wait now = Clocks();
        const Wait frame = now - std::exchange(lastFrame, now);
        Wait& slowest = game.result.opening;
        slowest = {std::max(slowest.wallMs, frame.wallMs), std::max(slowest.mainThreadMs, frame.mainThreadMs)};
    };
    game.Play("tap ShopOnclick\nwait 0.5");
    game.Time(1, [&] { game.BrowseStore(); });
    return game.result;
}

}  // namespace grove::bench
