/*
 * Stops the old graph before destroying its client, lets a frame pass, then adds the socket ahead
 * of the client and starts the new graph last.
 */
#include "support/client/game_start.h"

#include "core/net/game_socket.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {

void StartGameAfresh(std::optional<TestFlow>& session, Ref<GameClient>& client, std::string_view graph) {
    session.reset();
    if (client) client->GetNode()->Destroy();
    EngineTest::Step();
    const auto node = Node::Create("Persistent");
    node->AddComponent<GameSocket>();
    client = node->AddComponent<GameClient>();
    session.emplace(graph);
}

}  // namespace Vantrel::Kestova
