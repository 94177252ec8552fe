/*
 * Runs coroutines on behalf of components. Start runs a routine at once up to its first wait; the
 * two resume functions then continue those whose wait is over, and Sweep frees the dead ones. A
 * wait reports itself through Suspend to whichever routine is current, so waits work only inside a
 * routine resumed from here.
 */
#include "engine/time/routine.h"

#include <memory>
#include <vector>

#include "engine/base/faults.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace grove {

class RunningRoutine final : public Object {
public:
    // The first frame to resume is read from m_routine, not from the moved parameter, so m_routine
    // must stay declared before m_next.
    RunningRoutine(Component& owner, Routine routine)
        : m_owner(owner), m_epoch(owner.m_routineEpoch), m_routine(std::move(routine)), m_next(m_routine.m_frame) {}

    // Changing the owner's epoch ends all routines it started earlier at once.
    bool IsAlive() const { return !m_stopped && m_owner && m_owner->m_routineEpoch == m_epoch; }
    // Only marks. The frame stays until Sweep, so a routine can stop itself while it runs.
    void Stop() { m_stopped = true; }

    void Resume() {
        // Saved and restored because a running routine may start another, which resumes inside
        // this call.
        RunningRoutine* const outer = std::exchange(s_current, this);
        m_wait = nullptr;
        Guarded(m_owner->TypeName(), [this] { m_next.resume(); });
        s_current = outer;
        // Still null means that no wait was reached: the routine ended or threw.
        if (!m_wait) Stop();
    }

    static void Suspend(const Wait& wait, std::coroutine_handle<> frame) {
        s_current->m_wait = &wait;
        // May belong to an inner routine. Resuming it directly is enough, as its end hands control
        // back to its caller.
        s_current->m_next = frame;
        s_current->m_since = wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
        s_current->m_sinceFrame = Time::FrameCount();
    }

    bool WaitsFor(Wait::Kind kind) const { return m_wait && m_wait->kind == kind; }

    bool IsDueInFrame() const {
        // Waits are given in floats and time is summed in doubles; without this 0.1 s would last a frame too long.
        constexpr double TOLERANCE = 1e-6;
        const auto frames = static_cast<double>(Time::FrameCount() - m_sinceFrame);
        // Nothing is due in the frame it began in, so even Frames(0) lasts until the next one.
        if (!m_wait || frames == 0) return false;
        switch (m_wait->kind) {
            case Wait::Kind::Seconds:
                return Time::Now() - m_since + TOLERANCE >= m_wait->amount;
            case Wait::Kind::RealSeconds:
                return Time::RealNow() - m_since + TOLERANCE >= m_wait->amount;
            case Wait::Kind::Frames:
                return frames >= m_wait->amount;
            case Wait::Kind::Condition:
                return m_wait->condition();
            default:
                return false;
        }
    }

private:
    static inline RunningRoutine* s_current = nullptr;

    Ref<Component> m_owner;
    unsigned m_epoch;
    Routine m_routine;
    std::coroutine_handle<> m_next;  ///< The innermost of the routines that await each other.
    const Wait* m_wait = nullptr;    ///< Lives in the suspended frame.
    double m_since = 0;
    std::int64_t m_sinceFrame = 0;
    bool m_stopped = false;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> g_routines;

/// Routines started on the way are left for the next round.
template <class IsDue>
void ResumeEach(IsDue isDue) {
    // The routines are held by pointer, so the reference below stays valid when a nested Start
    // makes the vector grow.
    for (size_t i = 0, count = g_routines.size(); i < count; ++i) {
        RunningRoutine& routine = *g_routines[i];
        Guarded("a routine's condition", [&] {
            // The check for life comes first, because Resume dereferences the owner.
            if (routine.IsAlive() && isDue(routine)) routine.Resume();
        });
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> frame) {
    RunningRoutine::Suspend(*this, frame);
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : m_routine(routine) {}

RoutineHandle::operator bool() const {
    return m_routine && m_routine->IsAlive();
}

void RoutineHandle::Stop() const {
    if (m_routine) m_routine->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // Stored before it runs, so a routine started from within it is placed behind it.
    RunningRoutine& running = *g_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void Routines::ResumeInFrame() {
    ResumeEach([](const RunningRoutine& routine) { return routine.IsDueInFrame(); });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeEach([](const RunningRoutine& routine) { return routine.WaitsFor(Wait::Kind::EndOfFrame); });
}

void Routines::Sweep() {
    // Destroys the coroutine frames too, so it must not be called while a routine is running.
    std::erase_if(g_routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace grove
