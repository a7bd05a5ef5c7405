/*
 * Times, summarises and drives the scenes that the frame benchmarks measure. Samples stay in
 * seconds until the two summaries multiply by 1000, and both answer 0 when there are none.
 */
#include "frames.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>
#include <stdexcept>

#include "platform/base/data.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/content/layout.h"
#include "platform/render/graphics.h"

namespace Vantrel::Bench {

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Samples::MeanMs() const {
    return values.empty() ? 0 : 1000 * std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// Takes the nearest rank without interpolating: of 200 samples, 99 gives the 198th smallest, and 0
// is clamped to the first. It sorts a copy because the table benchmark pairs the values of two
// Samples by index.
double Samples::PercentileMs(double percent) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(percent / 100 * sorted.size()));
    return 1000 * sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string_view StartGraphics() {
    if (!Graphics::StartOnDesktop()) Graphics::EnsureStarted();
    // Read once, after graphics have started; being static, the string outlives the view returned.
    static const std::string platform = QGuiApplication::platformName().toStdString();
    return platform;
}

Ref<Node> Build(std::string_view layout) {
    const Template blueprint(Data::Parse(layout, "inline"));
    const Ref<Node> node = blueprint.Instantiate(nullptr);
    node->SetName(blueprint.Root()->Name());
    return node;
}

void StepUntil(const std::function<bool()>& condition) {
    constexpr double kFrame = 1.0 / 60;
    // The limit is ten seconds of Time::RealNow, not 600 steps. The condition is tested first, so
    // one that already holds steps no frame.
    for (const double limit = Time::RealNow() + 10; !condition(); Loop::Step(kFrame)) {
        if (Time::RealNow() >= limit) throw std::runtime_error("the scene did not get ready in time");
    }
}

}  // namespace Vantrel::Bench
