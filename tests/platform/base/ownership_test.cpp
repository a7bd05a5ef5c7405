/*
 * Checks who may still be called and when: handles to deleted objects, signals, posted work,
 * timers and routines that belong to an owner, and how soon the loop wants its next frame. Most
 * callbacks here are tied to the fixture's scope, whose reset stands for the death of their owner.
 */
#include <atomic>
#include <limits>
#include <thread>

#include "platform/base/signal.h"
#include "platform/base/time.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    int total = 0;
};

using Ownership = EngineTest;

TEST_F(Ownership, AHandleTestsFalseAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const Ref<Object> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(base == nullptr);
    EXPECT_THROW(ref->Tick(), std::logic_error);
}

// The write comes after the wait, so the flag tells whether the routine was resumed in a later
// frame. The pointer must stay valid until then.
Routine SetLater(bool* ran) {
    co_await NextFrame();
    *ran = true;
}

TEST_F(Ownership, NothingRunsForADeadOwner) {
    bool ran = false;
    const auto run = [&] { ran = true; };
    Signal<> signal;
    signal.Add(&scope, run);
    const auto guarded = Guard(&scope, run);
    Dispatcher::Post(&scope, run);
    Timer::After(&scope, 0, run);
    Timer::Every(&scope, 0, 0.01, run, Clock::Real);
    StartRoutine(&scope, SetLater(&ran));

    // Everything above is still pending here. Raising, calling and stepping afterwards gives each
    // of them its chance to run.
    scope.Reset();
    signal.Raise();
    guarded();
    Step(3);
    EXPECT_FALSE(ran);
}

TEST_F(Ownership, RegistrationsAreCounted) {
    Counter counter;
    Signal<int> signal;
    // Add is registered twice and so runs twice, and Tick takes part without using the argument:
    // 10 + 10 + 1 = 21. Removing Add once takes away one registration, so the next raise adds 100
    // + 1 and gives 122.
    signal.Add(&counter, &Counter::Add);
    signal.Add(&counter, &Counter::Add);
    signal.Add(&counter, &Counter::Tick);
    signal.Raise(10);
    EXPECT_EQ(counter.total, 21);
    signal.Remove(&counter, &Counter::Add);
    signal.Raise(100);
    EXPECT_EQ(counter.total, 122);
}

TEST_F(Ownership, ARaiseSurvivesWhateverItsListenersDo) {
    ExpectError("boom");
    auto signal = std::make_unique<Signal<>>();
    std::string order;
    // The listener added during the raise is not part of it, the exception is logged and skipped,
    // and the third deletes the signal itself. The last one must still run, so a raise can't
    // depend on the signal staying alive.
    signal->Add(&scope, [&] { signal->Add(&scope, [&] { order += "added "; }); });
    signal->Add(&scope, [] { throw std::runtime_error("boom"); });
    signal->Add(&scope, [&] { signal.reset(); });
    signal->Add(&scope, [&] { order += "last"; });
    signal->Raise();
    EXPECT_EQ(order, "last");
}

TEST_F(Ownership, WorkPostedWhileTheQueueRunsWaitsAFrame) {
    int runs = 0;
    Dispatcher::Post(&scope, [&] { Dispatcher::Post(&scope, [&] { ++runs; }); });
    Step();
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(Ownership, FramesAreAskedForByTheSoonestTimerInRealTimeAndByWorkPostedForTheNext) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    Step();
    EXPECT_EQ(Loop::FrameWantedWithin(), kNever);
    Timer::After(&scope, 0.5, [] {});
    // Due sooner than the timer in game time, so this one sets the wait until it is cancelled.
    Timer soon = Timer::After(
        &scope, 0.2, [] {}, Clock::Real);
    EXPECT_NEAR(Loop::FrameWantedWithin(), 0.2, 1e-9);
    Step();
    EXPECT_NEAR(Loop::FrameWantedWithin(), 0.2 - kFrame, 1e-9);
    soon.Cancel();
    Time::SetScale(0.25);
    Step();
    // The remaining timer has used one frame at full speed and one at a quarter, 1.25 frames of
    // its 0.5 s. What is left passes four times slower in real time, hence the division by 0.25.
    EXPECT_NEAR(Loop::FrameWantedWithin(), (0.5 - 1.25 * kFrame) / 0.25, 1e-6);
    // Stopped, game time asks for nothing.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Loop::FrameWantedWithin(), kNever);
    // The inner post is made while the queue runs, so after the first step it waits for the next
    // frame and that frame is wanted at once.
    Dispatcher::Post(&scope, [&] { Dispatcher::Post(&scope, [] {}); });
    Step();
    EXPECT_EQ(Loop::FrameWantedWithin(), 0);
    Step();
    EXPECT_EQ(Loop::FrameWantedWithin(), kNever);
}

TEST_F(Ownership, WorkPostedFromAnyThreadWakesTheWindow) {
    std::atomic<int> wakes = 0;
    Loop::SetWaker([&] { ++wakes; });
    // The count is right after the join without any step, so the waker is called within Post, on
    // the posting thread. That is why the counter is atomic.
    std::thread([&] { Dispatcher::Post(&scope, [] {}); }).join();
    EXPECT_EQ(wakes, 1);
    // The waker holds a reference to the local counter, so it must be taken out before the test
    // ends.
    Loop::SetWaker({});
    Dispatcher::Post(&scope, [] {});
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace Vantrel
