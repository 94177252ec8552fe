#pragma once

#include <functional>

/// The frame loop. There is one world in a process, and it runs on one thread.
namespace grove::Engine {

/// What the program around the engine does within a frame. Either may be empty.
struct FrameHooks {
    std::function<void()> pumpPlatform;  ///< First of all.
    std::function<void()> draw;          ///< After layout.
};

void Frame(double realSeconds, const FrameHooks& hooks = {});
/// The application goes to the background or comes back.
void Pause(bool paused);
/// Tells every component that the application quits, then resets.
void Quit();
/// Destroys every node and forgets all content.
void Reset();

}  // namespace grove::Engine
