/*
 * Adds GameSocket and ServerEnvironment to the given registry in one chained call.
 */
#include "core/net/register.h"

#include "core/net/game_socket.h"
#include "core/net/server_environment.h"

namespace Vantrel::Kestova {

void RegisterNet(Registry& registry) { registry.Add<GameSocket>().Add<ServerEnvironment>(); }

}  // namespace Vantrel::Kestova
