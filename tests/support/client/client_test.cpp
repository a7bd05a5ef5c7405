/*
 * Prepares the registry, the server's records and the scripted connection, and only then creates
 * the client, which finds all of them ready when it first steps. LogIn then sends the login and
 * waits until the player exists.
 */
#include "support/client/client_test.h"

#include "client/register.h"
#include "core/codec/json_util.h"
#include "platform/graph/register.h"

namespace Vantrel::Kestova {

ClientTest::ClientTest() {
    RegisterGraph(Registry::Current());
    RegisterClient(Registry::Current());

    config->configMain = std::make_shared<model::ConfigMain>();
    config->configCurrency = std::make_shared<model::ConfigCurrency>();
    config->configEvent = std::make_shared<model::ConfigEvent>();
    for (const char* type : {"WEEKDAY_CHAMPION_WEEK", "BAWANG", "BOSS", "BOSS_CHALLENGE"}) {
        auto& event = config->configEvent->configEvents[type];
        event = std::make_shared<model::Event>();
        event->eventType = type;
    }

    config->configBoss = JsonUtil::FromJson<model::ConfigBoss>(R"({'configBossProperties': {'1': {'bossHP': 5000}},
        'configBossChallengeProperties': {'1': {'bossRequirement': 3000}}})");

    // The reply is built when a login arrives, so changes that a test makes to `player` or
    // `config` before LogIn are included.
    server.On<model::RequestLogin>([this](const auto&) { return LoginReply(); });
    server.ConnectGameSocket();
    client = Node::Create("Game Client")->AddComponent<GameClient>();
    Step();
}

std::shared_ptr<model::ResponseLogin> ClientTest::LoginReply() const {
    const auto reply = Succeeded<model::ResponseLogin>();
    reply->responsePlayerData = JsonUtil::CompressJsonAsString(*player);
    reply->responseGameConfigData = JsonUtil::CompressJsonAsString(*config);
    return reply;
}

void ClientTest::LogIn() {
    // A failed ASSERT leaves only this function; the calling test goes on, without a logged-in
    // player.
    ASSERT_TRUE(client->DoLogin("guest-id", "guest", ""));
    server.Settle();
    ASSERT_TRUE(client->Player);
}

}  // namespace Vantrel::Kestova
