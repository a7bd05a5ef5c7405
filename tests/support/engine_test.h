// The fixture of every test that needs a scene: a fresh engine on a stepped clock, in which a logged error is a
// failure.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/base/log.h"
#include "platform/content/engine.h"
#include "platform/scene/node.h"

namespace Vantrel {

class EngineTest : public testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// Monday 2026-01-05 12:00 UTC, the date at which each test starts.
    static constexpr int64_t kStartMilliseconds = 1767614400000;

    static void Step(int frames = 1);
    static void RunFor(double seconds, double frame = kFrame);
    /// Steps until the condition holds; false when it does not within so many seconds of the stepped clock.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same in real time, delivering what real sockets receive.
    [[nodiscard]] static bool RunLiveUntil(const std::function<bool()>& condition, double seconds = 20);

    /// A live copy of a layout written inline. Register its components first.
    static Ref<Node> Build(std::string_view layout, const Ref<Node>& parent = nullptr);

    /// Errors that contain this text are no failure, and at least one must come.
    void ExpectError(std::string text);
    /// How many lines of any level contained this text.
    [[nodiscard]] int Logged(std::string_view text) const;

protected:
    EngineTest();
    ~EngineTest() override;

    /// Owns a test's listeners: `signal.Add(&scope, …)`.
    Scope scope;

private:
    Scope logOwner_;
    std::vector<std::string> log_;
    std::vector<std::string> expectedErrors_;
    std::optional<Engine> engine_;
};

}  // namespace Vantrel
