// Starting the toolkit that paints.
#pragma once

namespace Vantrel::Graphics {

/// Starts it without a display, unless it runs already. It must come before the first socket or request.
void EnsureStarted();

/// Starts it on the desktop; false when there is no display to connect to.
[[nodiscard]] bool StartOnDesktop();

}  // namespace Vantrel::Graphics
