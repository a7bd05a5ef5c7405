/*
 * Holds the single plug that the process shares: a later one replaces it, and `EventControllers`
 * returns null before the first.
 */
#include "client/event_controllers.h"

namespace Vantrel::Kestova {

namespace {
std::shared_ptr<IEventControllers>& Plug() {
    static std::shared_ptr<IEventControllers> plug;
    return plug;
}
}  // namespace

void PlugEventControllers(std::shared_ptr<IEventControllers> plug) { Plug() = std::move(plug); }

IEventControllers* EventControllers() { return Plug().get(); }

}  // namespace Vantrel::Kestova
