// A local server in memory, and one guest who is logged in to it.
#pragma once

#include "localserver/server.h"
#include "support/engine_test.h"
#include "support/local_server/test_client.h"

namespace Vantrel::Kestova::LocalServer {

class ServerTest : public EngineTest {
protected:
    ServerTest() { Restart(); }

    /// As after a kill: only what is on the disk is left.
    void Restart() {
        ann.reset();
        server.emplace(7).ListenInMemory();
        ann.emplace(server->Address()).LogIn("ann");
    }
    void SitDown(model::Lobby::LobbyType type, int boost = 0) {
        ASSERT_EQ(StatusOf(model::RequestJoinTable(type, 1, boost, false, false)), "SUCCESS");
        ASSERT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 4));
    }
    /// Nobody moves, so the server plays for them.
    static std::shared_ptr<model::ResponseMatchEnd> AwaitEnd(TestClient& client) {
        for (int second = 0; second < 900 && client.Heard<model::ResponseMatchEnd>().empty(); ++second) RunFor(1, 0.25);
        return client.Heard<model::ResponseMatchEnd>().at(0);
    }
    std::string StatusOf(const model::RequestMessage& request) { return ann->Ask(request)->responseStatus; }
    const model::Player& Refreshed() {
        return *ann->Ask<model::PlayerResponse>(model::RequestPlayerGameData())->responsePlayer;
    }

    std::optional<Server> server;
    std::optional<TestClient> ann;
};

}  // namespace Vantrel::Kestova::LocalServer
