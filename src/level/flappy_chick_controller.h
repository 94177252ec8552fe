/*
 * Turns static calls into events, so that the code that drives the flappy mode and the code that
 * reacts to it need not know each other. The exceptions carry state: the slow-motion call also
 * stores a flag that the hero's movement code reads directly, and the info call hands its figures
 * to `MainModel` without raising an event.
 */
#pragma once

#include "core/main_model.h"
#include "engine/base/event.h"
#include "engine/scene/layers.h"

namespace grove {

/// The events of the flappy mode.
class FlappyChickController {
public:
    FlappyChickController() = delete;

    static void InitModeFlappyChick() { initUIModeEvent.Raise(); }
    static void StartModeFlappyChick() { startModeEvent.Raise(); }
    static void StopModeFlappyChick() { stopModeEvent.Raise(); }
    static void ResumeModeFlappyChick() { resumeModeEvent.Raise(); }
    static void FinishModeFlappyChick(bool complete) { finishModeEvent.Raise(complete); }
    // Shares the finish event, so a listener tells a death from a win by the false argument alone.
    static void DeadModeFlappyChick() { FinishModeFlappyChick(false); }
    static void UpdateSpeedInfo() { updateSpeedModeEvent.Raise(); }
    static void GhostImmortal(float time) { onGhostImmortalEvent.Raise(time); }
    static void ShowTimeGhostImmortal(bool active) { onActiveTimeGhostEvent.Raise(active); }
    static void IgnoreMaskGhostImmortal(LayerMask mask) { onIgnoreGhostImmortalEvent.Raise(mask); }
    static void CompleteToHome() { updateCompleteHomeEvent.Raise(); }
    static void UpdateVelocityChick(float maxVelocity) { updateMaxVelocityChickEvent.Raise(maxVelocity); }
    static void SlowMotion(bool slow) {
        // Stored before the raise, so that a listener that reads the flag already sees the new
        // value.
        slowMotion = slow;
        onSlowMotion.Raise(slow);
    }
    static void UpdateFlappyChickInfo(float ratio, float time, float speed) {
        MainModel::UpdateInfoLevelFlappyChick(ratio, time, speed);
    }

    // Static, so it outlives a level. `GameController::Init` clears it, or the next level would
    // begin at a fifth of the running speed.
    static inline bool slowMotion = false;

    static inline Event<> initUIModeEvent;
    static inline Event<> startModeEvent;
    static inline Event<> stopModeEvent;
    static inline Event<> resumeModeEvent;
    static inline Event<bool> finishModeEvent;  ///< True at the pig, false on a deadly contact.
    static inline Event<> updateSpeedModeEvent;
    static inline Event<bool> onSlowMotion;
    static inline Event<float> onGhostImmortalEvent;  ///< Seconds.
    static inline Event<bool> onActiveTimeGhostEvent;
    static inline Event<LayerMask> onIgnoreGhostImmortalEvent;
    static inline Event<> updateCompleteHomeEvent;
    static inline Event<float> updateMaxVelocityChickEvent;
};

}  // namespace grove
