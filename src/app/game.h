// Starting the game in a running engine, with or without a window.
#pragma once

#include "app/options.h"

namespace Vantrel::Kestova {

/// Applies the options, registers everything, and has the first scene load in the next frame.
/// An empty `profile` leaves the engine's temporary one. False when the scene cannot be loaded.
[[nodiscard]] bool StartGame(const Options& options);

}  // namespace Vantrel::Kestova
