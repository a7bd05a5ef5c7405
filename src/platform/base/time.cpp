/*
 * Keeps game time and real time side by side. Advance alone moves them, and each call counts as
 * one frame, so readers between two calls see the same values. Unix time comes from the system
 * clock until it is set, and from then on follows the real time added up by Advance.
 */
#include "platform/base/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/base/engine_local.h"

namespace Vantrel::Time {
namespace {

constexpr double kLongestGameFrame = 1.0 / 3;

struct Clocks {
    double delta = 0;
    double realDelta = 0;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
    float scale = 1;
    // The Unix time that matches realNow = 0; empty until it is set.
    std::optional<int64_t> unixAtStart;

    int64_t RealMilliseconds() const { return std::llround(realNow * 1000); }
};
EngineLocal<Clocks> clocks;

}  // namespace

float Delta() { return static_cast<float>(clocks->delta); }
float RealDelta() { return static_cast<float>(clocks->realDelta); }
double Now() { return clocks->now; }
double RealNow() { return clocks->realNow; }
int64_t Frame() { return clocks->frame; }
float Scale() { return clocks->scale; }
void SetScale(float scale) { clocks->scale = scale; }

int64_t UnixMilliseconds() {
    if (clocks->unixAtStart) return *clocks->unixAtStart + clocks->RealMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Takes off the real time already passed, so reading back gives `now` at once: 5000 set at realNow
// = 2 stores 3000, and a second later reads as 6000.
void SetUnixMilliseconds(int64_t now) { clocks->unixAtStart = now - clocks->RealMilliseconds(); }

void Advance(double realSeconds) {
    Clocks& c = *clocks;
    c.realDelta = realSeconds;
    // The cap comes before the scale and spares real time: a 0.5 s frame at scale 2 adds 2/3 s of
    // game time and 0.5 s of real time.
    c.delta = std::min(realSeconds, kLongestGameFrame) * c.scale;
    c.realNow += c.realDelta;
    c.now += c.delta;
    ++c.frame;
}

}  // namespace Vantrel::Time
