// The game's window on the desktop, and the main loop that runs behind it.
#pragma once

#include <string>

namespace Vantrel {

/// Shows a resizable window and steps the engine until it is closed or `Loop::RequestQuit` is called.
/// `Graphics::StartOnDesktop` must have succeeded. `iconKey` is a sprite's.
void RunInWindow(const std::string& title, const std::string& iconKey);

}  // namespace Vantrel
