// The game's window on the desktop, and the main loop that runs behind it.
#pragma once

#include <string>

#include "platform/base/signal.h"

namespace Vantrel {

/// One frame of the window: the loop's step and the painting, without the wait for the next frame.
struct ShownFrame {
    double workSeconds = 0;
    /// Of the work, painting the picture and showing it.
    double paintSeconds = 0;
    /// From the start of the frame before to the start of this one.
    double sinceLastSeconds = 0;
    /// The pixels of the picture that were painted anew; none when nothing changed.
    int64_t paintedPixels = 0;
    /// The frame before changed nothing but the poses of loops and nothing asked for a frame sooner, so this one came
    /// later on purpose: its gap is no stall.
    bool paced = false;
};

/// Raised after each frame that the window has run, for those who measure it.
[[nodiscard]] Signal<const ShownFrame&>& FrameShown();

/// Shows a resizable window and steps the engine until it is closed or `Loop::RequestQuit` is called.
/// `Graphics::StartOnDesktop` must have succeeded. `iconKey` is a sprite's.
void RunInWindow(const std::string& title, const std::string& iconKey);

}  // namespace Vantrel
