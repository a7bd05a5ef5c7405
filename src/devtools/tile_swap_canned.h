// The sandbox's canned match: four seats and the tile-swap reply, as the server would send them.
#pragma once

#include <array>
#include <string_view>

namespace Vantrel::Kestova::DevTools {

/// In seat order 0 to 3. Seat 0, "p00000", is the human and the only one that may swap.
extern const std::array<std::string_view, 4> kCannedSeats;
/// Each seat gives its three pre-seeded discards to the next one; the first turn goes to seat 0.
extern const std::string_view kCannedTileSwap;

}  // namespace Vantrel::Kestova::DevTools
