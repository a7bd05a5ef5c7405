// The network's twin in memory. A `NetServer` that listens there is reached by its ordinary address, through the
// ordinary clients, and its traffic moves only when frames are stepped.
#pragma once

namespace Vantrel::MemoryNetwork {

/// While isolated, an address at which nobody listens in memory is refused instead of tried on the real network.
/// (An address at which somebody once listened in memory always is.)
void SetIsolated(bool isolated);

}  // namespace Vantrel::MemoryNetwork
