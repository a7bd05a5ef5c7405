// Routines: coroutines that the main loop resumes, and that end with their owner.
//
//     Routine Table::Deal() {
//         co_await Seconds(0.5f);
//         co_await Flip();                          // another routine
//         co_await Until([&] { return landed; });
//     }
//     StartRoutine(Deal());
//
// Two traps: take parameters by value, and never write a routine as a lambda with captures (they die before it does).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/base/loop.h"

namespace Vantrel {

struct RunningRoutine;

/// A routine that has not begun. Start it, or await it from another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Something that a routine can `co_await`.
class [[nodiscard]] RoutineWait {
public:
    /// Resumes in the first `phase` at which `ready` holds, and at once if it already does and `mayPass` is set.
    RoutineWait(std::function<bool()> ready, bool mayPass, Phase phase = Phase::Routines);
    /// Resumes in a later frame, once the clock reads `due` (`Time::Now` or `Time::RealNow`).
    RoutineWait(double (*clock)(), double due);
    RoutineWait(RoutineWait&&) noexcept;
    ~RoutineWait();

    bool await_ready() const;
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    std::function<bool()> ready_;
    bool mayPass_;
    Phase phase_;
    double (*clock_)() = nullptr;
    double due_ = 0;
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
/// Both last at least until the next frame.
RoutineWait Seconds(double gameSeconds);
RoutineWait RealSeconds(double seconds);

/// Does not wait when the condition already holds.
template <class F>
RoutineWait Until(F condition) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "g++ 12 destroys captures twice in a co_await: capture by reference");
    return RoutineWait(condition, true);
}

/// A started routine. Dropping the handle does not stop it; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    void Stop() const;
    [[nodiscard]] bool Running() const;
    RoutineWait operator co_await() const;

private:
    friend RoutineHandle StartRoutine(Owner owner, Routine routine);
    std::weak_ptr<RunningRoutine> running_;
};

/// Runs the routine up to its first wait. An exception that escapes it is logged.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

}  // namespace Vantrel
