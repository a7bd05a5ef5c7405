// The toolkit's application object and its event queue, for programs that have no window loop of their own.
#pragma once

namespace Vantrel::QtRuntime {

/// Makes sure that there is an application object, which sockets need. The renderer makes one that can also paint;
/// in a program that does both, it must come first.
void Ensure();

/// Delivers the events that are ready (socket traffic, mostly), waiting up to so long for the first.
void Pump(int waitMilliseconds = 0);

}  // namespace Vantrel::QtRuntime
