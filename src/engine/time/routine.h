#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/object.h"

namespace grove {

class Component;

/// A member function of a component that can wait. Run it with `StartRoutine`, or `co_await` it from another.
/// Take parameters by value, and hold nodes in `Ref`s across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, RealSeconds, Frames, Condition, EndOfFrame };

    Wait(Kind waitKind, double waitAmount) : kind(waitKind), amount(waitAmount) {}
    explicit Wait(std::function<bool()> isOver) : kind(Kind::Condition), condition(std::move(isOver)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}

    Kind kind;
    double amount = 0;
    std::function<bool()> condition;
};

/// Scaled time. Always lasts at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
/// Asked at once and then every frame. Capture by reference or `this`: g++ 12 destroys a lambda's copied
/// captures twice inside a `co_await` expression.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}
Wait While(std::function<bool()> condition);

class RunningRoutine;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    /// True while the routine has neither ended nor been stopped.
    explicit operator bool() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> m_routine;
};

/// For the engine.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void ResumeInFrame();
void ResumeAtEndOfFrame();
/// Frees the routines that have ended or lost their owner.
void Sweep();

}  // namespace Routines
}  // namespace grove
