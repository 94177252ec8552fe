/*
 * Works out where a tween stands at a given time. Advance serves the delay and finds the new time;
 * MoveTo turns it into a loop and an eased part of that loop, then applies a value or sweeps the
 * items of a sequence, which calls MoveTo on the nested tweens. Callbacks may kill or restart the
 * tween on the way, so its state is checked again after them.
 */
#include "engine/tween/tween_state.h"

#include <limits>

namespace grove {

double TweenState::Length() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : duration * loops;
}

double TweenState::LoopAt(double time) const {
    if (duration <= 0) return 0;
    // With a duration of 2 and 3 loops, time 4 is in loop 2, and so is time 6, where the division
    // alone would give 3.
    return time >= Length() ? loops - 1 : std::floor(time / duration);
}

bool TweenState::RunsReversed(double loop) const {
    return loopKind == LoopKind::Yoyo && std::fmod(loop, 2) == 1;
}

void TweenState::Advance(double seconds) {
    // Durations are given in floats and summed in doubles; without this a tween could last a frame too long.
    constexpr double TOLERANCE = 1e-6;
    if (!backward && waited < delay) {
        waited += seconds;
        if (waited + TOLERANCE < delay) return;
        // The rest of the frame goes into the tween: with a delay of 0.5, 0.49 waited and a frame
        // of 0.02, it moves by 0.01.
        seconds = std::max(waited - delay, 0.0);
        waited = delay;
    }
    const double time = backward ? position - seconds : position + seconds;
    const bool ends = backward ? time <= TOLERANCE : time + TOLERANCE >= Length();
    // Stopped first, so that a callback may set it going again.
    if (ends) playing = false;
    MoveTo(ends ? (backward ? 0 : Length()) : time, true);
    // Spared if a callback set it playing or moved it off the end. Coming last, OnRemove follows
    // OnComplete.
    if (ends && !playing && !kept && position >= Length()) Kill();
}

void TweenState::MoveTo(double time, bool notify) {
    const bool first = !std::exchange(begun, true);
    if (first) {
        if (notify) onStart();
        if (!IsAlive()) return;
        if (begin) apply = begin();
    }

    const double from = std::exchange(position, time);
    const double oldLoop = LoopAt(from);
    const double loop = LoopAt(time);
    const double part = duration > 0 && time < Length() ? time / duration - loop : 1;
    // In a yoyo of duration 2 and 2 loops, time 3.5 is in loop 1 at part 0.75, which gives a
    // forwardPart of 0.25.
    const double forwardPart = RunsReversed(loop) ? 1 - part : part;
    const float progress = Eased(ease, static_cast<float>(forwardPart));

    if (apply) {
        apply(loopKind == LoopKind::Incremental ? progress + static_cast<float>(loop) : progress);
    } else {
        // Finishes the old loop on the side it is left by, then silently sets the items to the
        // side where the new one is entered. The -1 puts callbacks at 0 ahead again.
        if (loop != oldLoop) {
            const bool leavesAtEnd = (loop > oldLoop) != RunsReversed(oldLoop);
            Sweep(leavesAtEnd ? duration : 0, notify);
            const bool entersAtEnd = (loop < oldLoop) != RunsReversed(loop);
            Sweep(entersAtEnd ? duration : -1, false);
        }
        Sweep(duration * (ease == Ease::Linear ? forwardPart : progress), notify);
    }

    if (!notify || !IsAlive()) return;
    onUpdate();
    // Completes on arrival, not while resting at the end. A nested tween without duration is held
    // to that too, as neighbouring sweeps can both touch it.
    const bool completes = time >= Length() && (from < time || first || (duration <= 0 && !nested));
    if (completes && IsAlive()) onComplete();
    if (time <= 0 && from > 0 && IsAlive()) onRewind();
}

void TweenState::Sweep(double time, bool notify) {
    const double from = std::exchange(m_cursor, time);
    const bool forward = time >= from;
    const auto [low, high] = std::minmax(from, time);
    for (size_t i = 0; i < items.size() && IsAlive(); ++i) {
        // Backwards the last item goes first, so where two tweens set the same thing, the earlier
        // one has the final say.
        const Item& item = items[forward ? i : items.size() - 1 - i];
        TweenState* tween = item.tween;
        if (item.start > high) continue;
        if (!tween) {
            // The low end is left out, so a callback at 1 runs in a sweep from 0.9 to 1 and not
            // again in one from 1 to 1.1.
            if (notify && forward && item.start > low) item.call();
        } else if (tween->IsAlive() && item.start + tween->Length() >= low) {
            const bool past = time >= item.start + tween->Length();
            tween->MoveTo(past ? tween->Length() : std::max(time - item.start, 0.0), notify && forward);
        }
    }
}

void TweenState::Kill() {
    if (!IsAlive()) return;
    // Set before the callback, so that a Kill from inside it returns at once.
    killed = true;
    onRemove();
}

}  // namespace grove
