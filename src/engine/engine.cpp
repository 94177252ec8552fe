/*
 * Runs a frame as one fixed sequence: time and input, physics steps, updates, animation, layout
 * and drawing, then the destruction of condemned nodes and the loading of scenes. Nodes condemned
 * earlier in the frame therefore stay until drawing is over. Quit tells the components before
 * Reset takes them away.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/faults.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace grove::Engine {

void Frame(double realSeconds, const FrameHooks& hooks) {
    Time::BeginFrame(realSeconds);
    if (hooks.pumpPlatform) Guarded("a platform callback", hooks.pumpPlatform);
    Input::BeginFrame();
    Ui::HandleInput();

    SceneTree::StartNewComponents();

    // Runs no times or several in a frame. EndPhysicsStep belongs inside the loop, or a second
    // step would see the same press again.
    while (Time::NextStep()) {
        SceneTree::Run(Step::Physics);
        Physics::Step();
        Input::EndPhysicsStep();
    }

    SceneTree::Run(Step::Update);

    Routines::ResumeInFrame();
    Tweens::Update();
    Physics::SettleFrame();
    SceneTree::Run(Step::Animate);

    SceneTree::Run(Step::AfterUpdate);
    Physics::SettleFrame();

    // Nothing is drawn before its start step has run.
    SceneTree::StartNewComponents();
    Ui::LayOut();
    if (hooks.draw) hooks.draw();

    Routines::ResumeAtEndOfFrame();
    SceneTree::DestroyCondemned();
    Scenes::LoadRequested();
    Routines::Sweep();
}

void Pause(bool paused) {
    Audio::SetInBackground(paused);
    SceneTree::TellPause(paused);
}

void Quit() {
    SceneTree::TellQuit();
    Reset();
    Audio::CloseDevice();
}

void Reset() {
    // Colliders still reach the physics world in OnDestroy, so nodes have to go before
    // Physics::Reset.
    Scenes::Reset();
    Routines::Sweep();
    Tweens::Reset();
    Physics::Reset();
    Input::Reset();
    Ui::Reset();
    Audio::Reset();

    Library::Reset();
    Layers::Reset();
    Time::Reset();
}

}  // namespace grove::Engine
