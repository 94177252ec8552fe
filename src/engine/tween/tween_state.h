#pragma once

#include "engine/tween/tween.h"

namespace grove {

/// A tween or a sequence, behind its `Tween` handles.
struct TweenState final : Object {
    struct Item {
        double start;
        Ref<TweenState> tween;
        Callback<> call;
    };

    bool IsAlive() const { return !killed && target.IsAlive() && sequence.IsAlive(); }
    /// Over all loops.
    double Length() const;
    /// Moves by one frame's time.
    void Advance(double seconds);
    void MoveTo(double time, bool notify);
    void Kill();

    Owner target;
    std::function<Tweens::Applier()> begin;  ///< Empty for a sequence.
    Tweens::Applier apply;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    Ease ease = Ease::OutQuad;
    float timeScale = 1;
    bool realTime = false;
    bool kept = false;

    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onRewind;
    Callback<> onRemove;

    std::vector<Item> items;  ///< By start time.
    double lastAppend = 0;
    Owner sequence;  ///< The one that drives it, when `nested`.
    bool nested = false;

    double waited = 0;
    double position = 0;
    bool begun = false;
    bool playing = true;
    bool backward = false;
    bool killed = false;

private:
    /// Which loop `time` is in. The very end belongs to the last loop.
    double LoopAt(double time) const;
    bool RunsReversed(double loop) const;
    /// Takes a sequence's items from `m_cursor` to `time` within one loop.
    void Sweep(double time, bool notify);

    /// Below 0 before a pass, so that what stands at 0 is still ahead.
    double m_cursor = -1;
};

}  // namespace grove
