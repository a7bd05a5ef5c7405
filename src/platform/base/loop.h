// The main loop's phases, work posted to the main thread, and timers.
#pragma once

#include <functional>

#include "platform/base/signal.h"

namespace Vantrel {

/// The steps of one frame, in order.
enum class Phase {
    Network,     ///< sockets and requests deliver what has arrived
    Posted,      ///< the dispatcher, finished loads and timers
    Input,       ///< pointer and key events reach the widgets
    Update,      ///< components start, then take their fixed steps and their frame
    Routines,    ///< routines resume
    Animation,   ///< tweens, animators and particles
    EndOfFrame,  ///< routines that waited for it; then destruction and scene loads
    Cleanup,
    Layout,  ///< rows, columns and texts take their places; the frame can then be drawn
};

namespace Loop {

/// Raised once a frame. A system joins with `Loop::On(Phase::Animation).Add(this, &Tweens::Step)`.
[[nodiscard]] Signal<>& On(Phase phase);

/// Runs one frame that lasted so long.
void Step(double realSeconds);

/// Asks for a frame within so many seconds of real time from now: something waits on the clock and would be late if
/// the loop paused longer. A window may leave more than a frame between its frames while nothing asks for one sooner;
/// the asks of a frame hold until the next starts.
void WantFrameWithin(double seconds);
/// Asks for the next frame without a pause: something moves or waits in a way that only stepping tells.
void WantNextFrame();
/// The soonest that the last frame asked for the next, in seconds of real time from that frame's start; infinite when
/// nothing asked.
[[nodiscard]] double FrameWantedWithin();

/// Something came from outside the frames (input, a message from the network, work posted from another thread): the
/// window steps at the next frame rather than after a pause. Any thread may call it.
void Wake();
/// The window's part of `Wake`: it must be safe to call from any thread. Empty to take it back.
void SetWaker(std::function<void()> waker);

void RequestQuit();
[[nodiscard]] bool QuitRequested();

}  // namespace Loop

namespace Dispatcher {

/// Runs `work` on the main thread in the next `Phase::Posted`, unless its owner is gone by then.
/// Any thread may post; work posted while the queue runs waits for the next frame.
void Post(Owner owner, std::function<void()> work);

}  // namespace Dispatcher

enum class Clock { Game, Real };

/// A call that comes later, once or repeatedly, and never after its owner is gone.
/// Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    static Timer After(Owner owner, double seconds, std::function<void()> call, Clock clock = Clock::Game);
    static Timer Every(Owner owner, double firstSeconds, double period, std::function<void()> call,
                       Clock clock = Clock::Game);

    void Cancel();
    [[nodiscard]] bool Pending() const;

    struct State;

private:
    std::weak_ptr<State> state_;
};

}  // namespace Vantrel
