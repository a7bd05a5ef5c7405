// Starts the game as the player does: a node of its own carries the socket and the client, and a graph drives them
// from its first state.
#pragma once

#include <optional>
#include <string_view>

#include "client/game_client.h"
#include "support/flow/test_flow.h"

namespace Vantrel::Kestova {

/// As after a kill: the graph and the client of the run before are stopped and destroyed, a frame on, before the new
/// ones start, so that nothing of the old run hears the new one.
void StartGameAfresh(std::optional<TestFlow>& session, Ref<GameClient>& client, std::string_view graph);

}  // namespace Vantrel::Kestova
