#pragma once

#include "engine/base/event.h"
#include "engine/rig/rig_data.h"

namespace grove {

/// How far a clip has got. A rig and the entries that it has handed out share it.
struct Playback {
    const RigData::Clip& clip;
    bool loops = false;
    float seconds = 0;  ///< Into the present pass.
    float age = 0;      ///< Seconds since it began, counted until its fade is done.
    size_t nextCue = 0;
    bool hasCompleted = false;
    bool over = false;  ///< Played out or replaced.
    Event<> completed;

    float Progress() const { return seconds / clip.seconds; }
    /// How much of the clip before it has given way.
    float Weight() const { return age < clip.fade ? age / clip.fade : 1; }
    void End() {
        over = true;
        completed.Clear();
    }
};

}  // namespace grove
