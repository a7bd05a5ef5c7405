// What the benchmarks of frames share: a clock, the figures of many samples, and a scene to step.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace Vantrel::Bench {

/// Monday 2026-01-05 12:00 UTC, the date of the journeys.
inline constexpr int64_t kFirstDate = 1767614400000;

/// A steady clock, in seconds.
[[nodiscard]] double Seconds();
/// The seconds that every thread of the process has run.
[[nodiscard]] double ProcessCpuSeconds();

/// Durations in seconds, reported in milliseconds.
struct Samples {
    std::vector<double> values;

    void Add(double seconds) { values.push_back(seconds); }
    [[nodiscard]] double MeanMs() const;
    /// 100 is the longest.
    [[nodiscard]] double PercentileMs(double percent) const;
};

/// The desktop's windows when there is a display, and otherwise the offscreen ones. Answers which.
std::string_view StartGraphics();

/// A live copy of a layout written inline.
Ref<Node> Build(std::string_view layout);

/// Steps frames of a 60th of a second until the condition holds; throws after ten seconds of them.
void StepUntil(const std::function<bool()>& condition);

}  // namespace Vantrel::Bench
