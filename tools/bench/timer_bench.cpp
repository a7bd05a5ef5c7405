// How late the system wakes a thread that sleeps on a timer between frames: the floor under the gaps between the
// window's frames, which no program on this machine can come below. Run it on the cores that the window had, e.g. under
// `taskset -c 7` beside a window benchmark on one core.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include "frames.h"

namespace Vantrel {
namespace {

/// A frame's work, then the wait for the next as the window waits: on a timer of the system, in its event loop's poll.
constexpr double kWorkSeconds = 0.005, kWaitSeconds = 0.011;
constexpr int kFrames = 6000;
/// A wake later than this would take a frame of the window past its time, however early it asks.
constexpr double kStallSeconds = 0.0004;

void TimerWake(benchmark::State& state) {
    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (timer < 0) throw std::runtime_error("the system gives no timer");
    Bench::Samples late;
    int stalls = 0;
    for (auto _ : state) {
        const double start = Bench::Seconds();
        while (Bench::Seconds() - start < kWorkSeconds) benchmark::ClobberMemory();
        itimerspec when{};
        when.it_value.tv_nsec = static_cast<long>(kWaitSeconds * 1e9);
        const double due = Bench::Seconds() + kWaitSeconds;
        timerfd_settime(timer, 0, &when, nullptr);
        pollfd waiting{.fd = timer, .events = POLLIN, .revents = 0};
        uint64_t firings = 0;
        if (poll(&waiting, 1, -1) != 1 || read(timer, &firings, sizeof firings) != sizeof firings)
            throw std::runtime_error("the timer did not fire");
        const double lateness = Bench::Seconds() - due;
        late.Add(lateness);
        stalls += lateness > kStallSeconds ? 1 : 0;
    }
    close(timer);
    state.counters["late_p50_ms"] = late.PercentileMs(50);
    state.counters["late_p99_ms"] = late.PercentileMs(99);
    state.counters["late_p999_ms"] = late.PercentileMs(99.9);
    state.counters["late_max_ms"] = late.PercentileMs(100);
    state.counters["stalls"] = stalls;
}
BENCHMARK(TimerWake)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantrel
