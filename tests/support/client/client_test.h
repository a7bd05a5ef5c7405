// The fixture of tests that need a game client: it is connected to a scripted server, and the actions are registered.
#pragma once

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "support/scripted/scripted_server.h"

namespace Vantrel::Kestova {

class ClientTest : public EngineTest {
protected:
    ClientTest();

    /// What the server says to a login unless the test scripts otherwise: `player` and `config` as they are by then.
    [[nodiscard]] std::shared_ptr<model::ResponseLogin> LoginReply() const;
    /// Logs in as a guest, and steps until that has been applied.
    void LogIn();
    /// A successful reply that carries `player`.
    template <class Reply>
    [[nodiscard]] std::shared_ptr<Reply> WithPlayer() const {
        const auto reply = Succeeded<Reply>();
        reply->responsePlayer = player;
        return reply;
    }

    ScriptedServer server;
    Ref<GameClient> client;
    /// The server's records; the client only ever gets copies. The configuration starts with its main, currency and
    /// event sections, the four events that the client expects, without dates, and one level of each boss table.
    std::shared_ptr<model::Player> player = std::make_shared<model::Player>("a1b2c3", "Ann", "avatar_1");
    std::shared_ptr<model::GameConfig> config = std::make_shared<model::GameConfig>();
};

}  // namespace Vantrel::Kestova
