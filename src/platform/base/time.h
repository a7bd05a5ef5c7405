// The clocks. They move only when the main loop advances them, so a test can play an hour in a moment.
#pragma once

#include <cstdint>

namespace Vantrel::Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame in game time (scaled, and cut short after a stall) and in real time, in seconds.
[[nodiscard]] float Delta();
[[nodiscard]] float RealDelta();
/// Seconds from the engine's start to the start of this frame, in game time and in real time.
[[nodiscard]] double Now();
[[nodiscard]] double RealNow();
[[nodiscard]] int64_t Frame();

[[nodiscard]] float Scale();
void SetScale(float scale);

/// The device's date: the system clock, unless `SetUnixMilliseconds` has tied it to the frames.
[[nodiscard]] int64_t UnixMilliseconds();
void SetUnixMilliseconds(int64_t now);

/// Starts the next frame. Only the main loop calls this.
void Advance(double realSeconds);

}  // namespace Vantrel::Time
