/*
 * Gives each test its own engine and moves its clock by hand, by a count of frames, by seconds or
 * until a condition holds. A log sink keeps each line for later counting and turns an unexpected
 * error into a test failure. The destructor settles the other half: an error that was announced
 * but never logged fails the test too.
 */
#include "support/engine_test.h"

#include <chrono>

#include "platform/base/qt_runtime.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/content/layout.h"

namespace Vantrel {

EngineTest::EngineTest() {
    engine_.emplace();
    Time::SetUnixMilliseconds(kStartMilliseconds);
    // A fixed seed, like the fixed date, lets a test see the same values on each run.
    Random::Shared() = Random(1);
    Log::AddSink(&logOwner_, [this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        if (std::getenv("KESTOVA_LOG")) fmt::print("{}\n", line);
        const auto matches = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (level == LogLevel::Error && std::none_of(expectedErrors_.begin(), expectedErrors_.end(), matches)) {
            ADD_FAILURE() << "Logged error: " << line;
        }
    });
}

// The test's listeners go first, while the engine still stands. The expected errors are counted
// last, so one logged during the teardown still counts.
EngineTest::~EngineTest() {
    scope.Reset();
    engine_.reset();
    for (const std::string& text : expectedErrors_) EXPECT_GT(Logged(text), 0) << "Expected an error: " << text;
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) Loop::Step(kFrame);
}

void EngineTest::RunFor(double seconds, double frame) {
    // Rounding keeps a quotient that lands just below a whole number from losing a frame.
    for (auto frames = std::llround(seconds / frame); frames > 0; --frames) Loop::Step(frame);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const double limit = Time::RealNow() + seconds; !condition(); Step()) {
        if (Time::RealNow() >= limit) return false;
    }
    return true;
}

bool EngineTest::RunLiveUntil(const std::function<bool()>& condition, double seconds) {
    auto last = std::chrono::steady_clock::now();
    for (const double limit = Time::RealNow() + seconds; !condition();) {
        if (Time::RealNow() >= limit) return false;
        QtRuntime::Pump(5);
        const auto now = std::chrono::steady_clock::now();
        // Each step lasts as long as the wall clock has moved since the previous one; exchange
        // hands over the old mark while storing the new.
        Loop::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    return true;
}

Ref<Node> EngineTest::Build(std::string_view layout, const Ref<Node>& parent) {
    const Template blueprint(Data::Parse(layout, "inline"));
    const Ref<Node> node = blueprint.Instantiate(parent);
    node->SetName(blueprint.Root()->Name());
    return node;
}

void EngineTest::ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::count_if(
        log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace Vantrel
