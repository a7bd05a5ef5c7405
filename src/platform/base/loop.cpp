/*
 * Runs a frame as a row of signals, one per phase, with posted work and timers run just before the
 * `Posted` signal. Along the way, timers and other callers ask for the next frame through
 * `WantFrameWithin`, and the earliest ask wins. The loop owns the state of each timer, while a
 * `Timer` handle only watches it.
 */
#include "platform/base/loop.h"

#include <array>
#include <limits>
#include <mutex>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace Vantrel {

struct Timer::State {
    Owner owner;
    Clock clock;
    double due;
    double period;
    std::function<void()> call;
    bool over = false;
};

namespace {

// `Layout` must stay the last phase, or those after it would have no signal and never run.
constexpr int kPhaseCount = static_cast<int>(Phase::Layout) + 1;
constexpr double kOnce = -1;
/// Frame lengths add up with rounding errors; without this a timer would be a frame late at random.
constexpr double kTolerance = 1e-6;

struct LoopState {
    std::array<Signal<>, kPhaseCount> phases;
    std::mutex postedMutex;
    std::vector<std::pair<Owner, std::function<void()>>> posted;
    // No lock guards the timers, unlike the posted work and the waker.
    std::vector<std::shared_ptr<Timer::State>> timers;
    /// The real time by which the frame's asks want the next frame.
    double wantedBy = std::numeric_limits<double>::infinity();
    std::mutex wakerMutex;
    std::function<void()> waker;
    bool quit = false;
};
EngineLocal<LoopState> loop;

double NowOn(Clock clock) { return clock == Clock::Game ? Time::Now() : Time::RealNow(); }

/// The real seconds from now until a timer is due; game time moves at its scale, and not at all at a scale of 0.
double RealSecondsUntil(const Timer::State& timer) {
    // Three game seconds at a scale of 2 are 1.5 real ones.
    const double seconds = timer.due - NowOn(timer.clock);
    if (timer.clock == Clock::Real || seconds <= 0) return seconds;
    return Time::Scale() > 0 ? seconds / Time::Scale() : std::numeric_limits<double>::infinity();
}

void RunPosted() {
    decltype(loop->posted) batch;
    {
        const std::scoped_lock lock(loop->postedMutex);
        // The work runs after the lock is released, so it may post more without a deadlock; that
        // lands in the emptied queue and waits for the next frame.
        batch.swap(loop->posted);
    }
    for (const auto& [owner, work] : batch) {
        if (owner.Alive()) LogIfThrows("posted work", work);
    }
}

void RunTimers() {
    auto& timers = loop->timers;
    // The count is fixed beforehand, so timers added by a call wait for the next frame. Such
    // additions may move the vector's elements, but not the states they point to, so `timer` stays
    // valid.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer::State& timer = *timers[i];
        if (!timer.owner.Alive()) timer.over = true;
        if (timer.over || NowOn(timer.clock) + kTolerance < timer.due) continue;
        // Set before the call, so that a one-off timer is no longer pending inside it.
        timer.over = timer.period == kOnce;
        // Counting from the due time keeps the rhythm: due at 1.0 with period 0.5 and run at 1.02,
        // it is next due at 1.5. After a long frame, `max` drops the missed calls instead of
        // running them in a burst.
        timer.due = std::max(timer.due + timer.period, NowOn(timer.clock));
        LogIfThrows("a timer", timer.call);
    }
    std::erase_if(timers, [](const auto& timer) { return timer->over; });
    for (const auto& timer : timers) Loop::WantFrameWithin(RealSecondsUntil(*timer));
}

}  // namespace

Signal<>& Loop::On(Phase phase) { return loop->phases[static_cast<int>(phase)]; }

void Loop::Step(double realSeconds) {
    Time::Advance(realSeconds);
    // Forgets the last frame's asks; whatever still waits has to ask again during this one.
    loop->wantedBy = std::numeric_limits<double>::infinity();
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (static_cast<Phase>(phase) == Phase::Posted) {
            RunPosted();
            RunTimers();
        }
        loop->phases[phase].Raise();
    }
    const std::scoped_lock lock(loop->postedMutex);
    if (!loop->posted.empty()) WantNextFrame();
}

void Loop::WantFrameWithin(double seconds) {
    loop->wantedBy = std::min(loop->wantedBy, Time::RealNow() + std::max(seconds, 0.0));
}

void Loop::WantNextFrame() { WantFrameWithin(0); }

double Loop::FrameWantedWithin() { return std::max(loop->wantedBy - Time::RealNow(), 0.0); }

void Loop::Wake() {
    const std::scoped_lock lock(loop->wakerMutex);
    if (loop->waker) loop->waker();
}

void Loop::SetWaker(std::function<void()> waker) {
    // Shares the lock with `Wake`, so the old waker is not running once this returns. A waker must
    // not call either function, as this mutex is not recursive.
    const std::scoped_lock lock(loop->wakerMutex);
    loop->waker = std::move(waker);
}

void Loop::RequestQuit() { loop->quit = true; }

bool Loop::QuitRequested() { return loop->quit; }

void Dispatcher::Post(Owner owner, std::function<void()> work) {
    {
        const std::scoped_lock lock(loop->postedMutex);
        loop->posted.emplace_back(owner, std::move(work));
    }
    Loop::Wake();
}

Timer Timer::After(Owner owner, double seconds, std::function<void()> call, Clock clock) {
    return Every(owner, seconds, kOnce, std::move(call), clock);
}

Timer Timer::Every(Owner owner, double firstSeconds, double period, std::function<void()> call, Clock clock) {
    Timer timer;
    const auto& state =
        loop->timers.emplace_back(new State{owner, clock, NowOn(clock) + firstSeconds, period, std::move(call)});
    timer.state_ = state;
    Loop::WantFrameWithin(RealSecondsUntil(*state));
    return timer;
}

void Timer::Cancel() {
    // Only marks the timer, since a call may cancel while `RunTimers` walks the list; the entry is
    // erased there later.
    if (const auto state = state_.lock()) state->over = true;
}

bool Timer::Pending() const {
    const auto state = state_.lock();
    return state && !state->over && state->owner.Alive();
}

}  // namespace Vantrel
