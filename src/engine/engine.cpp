#include "engine/engine.h"

#include "engine/base/faults.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace grove::Engine {

void Frame(double realSeconds, const FrameHooks& hooks) {
    Time::BeginFrame(realSeconds);
    if (hooks.pumpPlatform) Guarded("a platform callback", hooks.pumpPlatform);

    SceneTree::StartNewComponents();

    while (Time::NextStep()) {
        SceneTree::Run(Step::Physics);
        Routines::ResumeAfterPhysicsStep();
    }

    SceneTree::Run(Step::Update);

    Routines::ResumeInFrame();
    SceneTree::Run(Step::Animate);

    SceneTree::Run(Step::AfterUpdate);

    // Nothing is drawn before its start step has run.
    SceneTree::StartNewComponents();
    if (hooks.draw) hooks.draw();

    Routines::ResumeAtEndOfFrame();
    SceneTree::DestroyCondemned();
    Scenes::LoadRequested();
    Routines::Sweep();
}

void Pause(bool paused) {
    SceneTree::TellPause(paused);
}

void Quit() {
    SceneTree::TellQuit();
    Reset();
}

void Reset() {
    Scenes::Reset();
    Routines::Sweep();

    Library::Reset();
    Layers::Reset();
    Time::Reset();
}

}  // namespace grove::Engine
