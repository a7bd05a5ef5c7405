/*
 * Plays the server's side: it records each request, looks up the script for its class and sends
 * what the script returns. Replies and pushes leave through the same Send, a push with an empty
 * request id.
 */
#include "support/scripted/scripted_server.h"

#include "core/model/login.h"
#include "platform/net/memory_network.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {

ScriptedServer::ScriptedServer() {
    MemoryNetwork::SetIsolated(true);
    EXPECT_TRUE(network.ListenInMemory(kUrl));
    network.event.Add(this, &ScriptedServer::OnEvent);
}

void ScriptedServer::ConnectGameSocket() {
    if (!GameSocket::Current) Node::Create("Game Socket")->AddComponent<GameSocket>();
    GameSocket::Current->CreateGameSocket(network.Address());
    GameSocket::Current->Connect();
    ASSERT_TRUE(EngineTest::RunUntil([] { return GameSocket::Current->Connected(); }));
}

void ScriptedServer::Settle() { EngineTest::Step(6); }

void ScriptedServer::Reply(const model::RequestMessage& request, const ResponsePtr& response) {
    Send(*response, request.requestID);
}

void ScriptedServer::Push(const ResponsePtr& response) { Send(*response, {}); }

void ScriptedServer::OnEvent(NetConnection& from, const std::string&, const std::string& text) {
    const auto packet = model::RequestPacket::FromData(text);
    // The signature is checked against this connection's id, before the request is recorded.
    ASSERT_TRUE(packet && packet->IsSignatureValid(from.Id()));
    const RequestPtr request = requests.emplace_back(packet->GetMessage());
    const model::RequestMessage& message = *request;
    // Applied to a reference, typeid gives the object's real class, the key under which On stored
    // the script.
    const auto script = scripts_.find(typeid(message));
    if (script == scripts_.end()) return;
    if (const ResponsePtr response = script->second(message)) Reply(message, response);
}

void ScriptedServer::Send(model::ResponseMessage& response, WireString requestID) {
    // This writes into the caller's object, so a response that a script returns again is stamped
    // anew at each sending.
    response.requestID = std::move(requestID);
    // With an offset of one hour the reply carries the device's time plus an hour.
    response.responseServerTime = clockOffset ? DateTime::Now() + *clockOffset : DateTime::MinValue();
    const auto event =
        response.Is<model::ResponseLogin>() ? SocketEvent::kResponseLogin : SocketEvent::kResponseMessage;
    const std::string text = model::ResponsePacket(response).ToData();
    // Each connection gets the message, even when it answers a request from one of them.
    for (const Ref<NetConnection>& connection : network.Connections()) connection->Emit(event, text);
}

}  // namespace Vantrel::Kestova
