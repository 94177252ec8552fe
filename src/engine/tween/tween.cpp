/*
 * Runs tweens and sequences from one list that owns their states. A Tween handle only points at a
 * TweenState; its setters change that state in place and return the handle, so calls can be
 * chained. Update drives the top-level states through Advance, and a sequence in turn moves the
 * tweens nested in it. Killed states stay listed until the end of Update, so callbacks may kill or
 * make tweens during the pass.
 */
#include "engine/tween/tween.h"

#include <memory>

#include "engine/base/faults.h"
#include "engine/time/time.h"
#include "engine/tween/tween_state.h"

namespace grove {
namespace {

// Held by pointer, so that a state stays put when a callback makes a tween and the vector grows in
// the middle of Update.
std::vector<std::unique_ptr<TweenState>> g_tweens;

TweenState& NewTween(Owner target) {
    TweenState& state = *g_tweens.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    return state;
}

void AddItem(TweenState& sequence, TweenState::Item item, double length) {
    sequence.duration = std::max(sequence.duration, item.start + length);
    // Lands behind items with the same start, so they keep the order they were added in.
    const auto place = std::ranges::upper_bound(sequence.items, item.start, {}, &TweenState::Item::start);
    sequence.items.insert(place, std::move(item));
}

void Nest(TweenState& sequence, double start, TweenState* tween) {
    if (!tween) return;
    tween->nested = true;
    tween->sequence = sequence;
    // An endless tween would make the sequence's duration infinite, so in here it runs once.
    if (tween->loops == Tween::FOREVER) tween->loops = 1;
    // The delay becomes part of the start: joined at 2 with a delay of 0.5, the tween starts at
    // 2.5. Delay and length are read now, so changing them later does not move the item.
    AddItem(sequence, {start + tween->delay, tween, {}}, tween->Length());
}

}  // namespace

Tween::Tween(TweenState& state) : m_state(state) {}

Tween::operator bool() const {
    return m_state && m_state->IsAlive();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (*this) change(*m_state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return With([&](TweenState& state) {
        state.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.loopKind = kind;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::InRealTime() const {
    return With([](TweenState& state) { state.realTime = true; });
}

Tween Tween::Keep() const {
    return With([](TweenState& state) { state.kept = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnRewind(Callback<> callback) const {
    return With([&](TweenState& state) { state.onRewind = std::move(callback); });
}

Tween Tween::OnRemove(Callback<> callback) const {
    return With([&](TweenState& state) { state.onRemove = std::move(callback); });
}

Tween Tween::Play() const {
    return With([](TweenState& state) {
        // Without a duration, position and length are both 0, so it is `begun` that lets such a
        // tween play the first time.
        state.playing = state.backward ? state.position > 0 : !state.begun || state.position < state.Length();
    });
}

Tween Tween::PlayForward() const {
    return With([](TweenState& state) { state.backward = false; }).Play();
}

Tween Tween::PlayBackward() const {
    return With([](TweenState& state) { state.backward = true; }).Play();
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.playing = false; });
}

Tween Tween::Restart() const {
    return With([](TweenState& state) {
        // Puts the start value back without callbacks. A tween that has not begun is left alone,
        // as MoveTo would read its start value before the delay is over.
        if (state.begun) state.MoveTo(0, false);
        state.waited = 0;
        state.backward = false;
        state.playing = true;
    });
}

Tween Tween::Seek(double seconds) const {
    return With([&](TweenState& state) {
        // Counts the delay as served, so that a later Play goes on from here at once. The kill on
        // completion is in Advance, so seeking to the end leaves the tween there.
        state.waited = state.delay;
        state.playing = false;
        state.MoveTo(std::clamp(seconds, 0.0, state.Length()), false);
    });
}

void Tween::Kill() const {
    if (m_state) m_state->Kill();
}

bool Tween::IsPlaying() const {
    return *this && m_state->playing;
}

bool Tween::IsBackward() const {
    return *this && m_state->backward;
}

double Tween::Duration() const {
    return *this ? m_state->duration : 0;
}

Tween Tween::Append(Tween tween) const {
    return With([](TweenState& state) { state.lastAppend = state.duration; }).Join(tween);
}

Tween Tween::Join(Tween tween) const {
    return With([&](TweenState& state) { Nest(state, state.lastAppend, tween.m_state); });
}

Tween Tween::AppendInterval(float seconds) const {
    // From a duration of 2, an interval of 0.5 gives a lastAppend of 2 and a duration of 2.5, so a
    // Join after it runs alongside the interval.
    return With([&](TweenState& state) { state.lastAppend = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::AppendCallback(Callback<> callback) const {
    // Leaves lastAppend as it is, so a later Join still starts with the tween or interval appended
    // before.
    return With([&](TweenState& state) { AddItem(state, {state.duration, nullptr, std::move(callback)}, 0); });
}

Tween Tweens::Run(Owner target, float seconds, std::function<Applier()> begin) {
    TweenState& state = NewTween(target);
    state.duration = std::max(seconds, 0.f);
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Tweens::Sequence(Owner target) {
    // An ease on a sequence bends the clock its items run on, so the default for single tweens is
    // replaced.
    return Tween(NewTween(target)).SetEase(Ease::Linear);
}

Tween Tweens::After(Owner target, float seconds, std::function<void()> call) {
    return Sequence(target).AppendInterval(seconds).OnComplete({target, std::move(call)});
}

void Tweens::Kill(const Object* target) {
    for (size_t i = 0, count = g_tweens.size(); i < count; ++i) {
        // Nested tweens are left to their sequence, even when they have this target themselves.
        if (g_tweens[i]->target.Is(target) && !g_tweens[i]->nested) g_tweens[i]->Kill();
    }
}

void Tweens::KillAll() {
    for (size_t i = 0, count = g_tweens.size(); i < count; ++i) g_tweens[i]->Kill();
}

void Tweens::Update() {
    // The count is taken first, so tweens made by callbacks wait for the next call.
    for (size_t i = 0, count = g_tweens.size(); i < count; ++i) {
        TweenState& state = *g_tweens[i];
        if (state.nested || !state.playing || !state.IsAlive()) continue;
        const double seconds = (state.realTime ? Time::RealDelta() : Time::Delta()) * state.timeScale;
        // While scaled time stands still there is no step at all, and so no OnUpdate either.
        if (seconds > 0) Guarded("a tween", [&] { state.Advance(seconds); });
    }
    std::erase_if(g_tweens, [](const auto& state) { return !state->IsAlive(); });
}

void Tweens::Reset() {
    // Does not go through Kill, so no OnRemove callback runs.
    g_tweens.clear();
}

}  // namespace grove
