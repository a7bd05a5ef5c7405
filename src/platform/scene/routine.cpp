/*
 * Runs coroutines from one list, which a scheduler walks in two phases of the main loop.
 * StartRoutine lists a routine and runs it to its first wait; the wait leaves its condition, phase
 * and clock in the RunningRoutine, and the scheduler resumes the routine once the condition holds
 * in that phase. Awaiting another routine only pushes its frame on the same call stack, so caller
 * and callee share one wait. Stopping merely sets a flag, and the next pass drops the routine and
 * its frames.
 */
#include "platform/scene/routine.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace Vantrel {

struct RunningRoutine {
    Owner owner;
    // Declared before calls, whose initialiser reads its frame.
    Routine outermost;
    /// The routines that await each other, innermost last. Each is owned by the frame before it.
    std::vector<Routine::Frame> calls = {outermost.frame_};
    std::function<bool()> ready;
    Phase phase = Phase::Routines;
    /// For a wait on a clock, the clock and when it ends; without one, the wait is told only by asking in each frame.
    double (*clock)() = nullptr;
    double due = 0;
    bool stopped = false;

    bool Live() const { return !stopped && owner.Alive(); }

    /// Runs until something is waited for, or to the end.
    void Resume() {
        ready = nullptr;
        while (Live() && !ready) {
            const Routine::Frame frame = calls.back();
            // The awaiters reach this state through the caller's promise, so it is set before each
            // resume, for nested frames too.
            frame.promise().running = this;
            frame.resume();
            // Not done means that the frame set ready, which ends the loop, or pushed a routine,
            // which the loop runs next.
            if (!frame.done()) continue;
            // The caller resumes at once, and its await_resume rethrows what the ended routine
            // threw.
            calls.pop_back();
            if (!calls.empty()) continue;
            stopped = true;
            LogIfThrows("a routine", [&] { outermost.await_resume(); });
        }
    }
};

namespace {

constexpr double kTolerance = 1e-6;

class Scheduler : public Object {
public:
    Scheduler() {
        for (const Phase phase : {Phase::Routines, Phase::EndOfFrame}) {
            Loop::On(phase).Add(this, [this, phase] { ResumeReady(phase); });
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> routines;

private:
    void ResumeReady(Phase phase) {
        // Routines started during the pass are appended and have already run to their first wait,
        // so they are left for a later pass; the index survives the list's growth.
        for (size_t i = 0, count = routines.size(); i < count; ++i) {
            RunningRoutine& routine = *routines[i];
            if (!routine.Live() || routine.phase != phase) continue;
            try {
                if (routine.ready()) routine.Resume();
            } catch (...) {
                routine.stopped = true;
                Log::CurrentException("a routine's condition");
            }
        }
        // A frame's destructors may start routines, so the ended ones die after the list is whole again.
        const auto all = routines;
        std::erase_if(routines, [](const auto& routine) { return !routine->Live(); });
        for (const auto& routine : routines) AskForFrame(*routine);
    }

    static void AskForFrame(const RunningRoutine& routine) {
        if (!routine.clock) return Loop::WantNextFrame();
        const double seconds = routine.due - routine.clock();
        if (routine.clock == &Time::RealNow || seconds <= 0) return Loop::WantFrameWithin(seconds);
        // Game seconds become real ones: 3 at a scale of 0.5 take 6. At scale 0 the game clock
        // stands still, so no frame is asked for.
        if (Time::Scale() > 0) Loop::WantFrameWithin(seconds / Time::Scale());
    }
};
EngineLocal<Scheduler> scheduler;

RoutineWait WaitOn(double (*now)(), double seconds) { return {now, now() + seconds - kTolerance}; }

}  // namespace

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::await_suspend(Frame caller) const { caller.promise().running->calls.push_back(frame_); }

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

RoutineWait::RoutineWait(std::function<bool()> ready, bool mayPass, Phase phase)
    : ready_(std::move(ready)), mayPass_(mayPass), phase_(phase) {}
// The frame test alone holds back NextFrame, whose due time has already passed when it is made.
RoutineWait::RoutineWait(double (*clock)(), double due)
    : ready_([clock, due, frame = Time::Frame()] { return Time::Frame() > frame && clock() >= due; }),
      mayPass_(false),
      phase_(Phase::Routines),
      clock_(clock),
      due_(due) {}
RoutineWait::RoutineWait(RoutineWait&&) noexcept = default;
RoutineWait::~RoutineWait() = default;

bool RoutineWait::await_ready() const { return mayPass_ && ready_(); }

void RoutineWait::await_suspend(Routine::Frame caller) {
    RunningRoutine& running = *caller.promise().running;
    running.ready = ready_;
    running.phase = phase_;
    running.clock = clock_;
    running.due = due_;
}

RoutineWait NextFrame() { return Seconds(0); }
RoutineWait EndOfFrame() {
    return {[] { return true; }, false, Phase::EndOfFrame};
}
RoutineWait Seconds(double gameSeconds) { return WaitOn(Time::Now, gameSeconds); }
RoutineWait RealSeconds(double seconds) { return WaitOn(Time::RealNow, seconds); }

void RoutineHandle::Stop() const {
    if (const auto routine = running_.lock()) routine->stopped = true;
}

bool RoutineHandle::Running() const {
    const auto routine = running_.lock();
    return routine && routine->Live();
}

RoutineWait RoutineHandle::operator co_await() const {
    // An empty or expired handle counts as not running, so awaiting it passes at once.
    return {[handle = *this] { return !handle.Running(); }, true};
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    const std::shared_ptr<RunningRoutine> running(new RunningRoutine{owner, std::move(routine)});
    // Listed before it first runs, so that StopRoutines called from its first steps finds it.
    scheduler->routines.push_back(running);
    running->Resume();
    RoutineHandle handle;
    handle.running_ = running;
    return handle;
}

void StopRoutines(Owner owner) {
    for (const auto& routine : scheduler->routines) {
        if (routine->owner == owner) routine->stopped = true;
    }
}

}  // namespace Vantrel
