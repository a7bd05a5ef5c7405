// The close that a small results screen counts down by itself, for the time that its option gives.
#pragma once

#include <functional>

#include "platform/base/loop.h"

namespace Vantrel::Kestova {

/// Cancels the close that `timer` counts down, and counts one down afresh unless `seconds` is 0 or less.
inline void RestartSelfDismiss(Timer& timer, Owner owner, float seconds, std::function<void()> close) {
    timer.Cancel();
    if (seconds > 0) timer = Timer::After(owner, seconds, std::move(close));
}

}  // namespace Vantrel::Kestova
