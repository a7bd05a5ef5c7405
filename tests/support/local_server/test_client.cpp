/*
 * Opens a socket, sends requests and keeps each message it hears. Incoming text goes through Hear,
 * which appends it to one list and refreshes the latest player, config and match. A waiting
 * request is not handed its reply: it steps the loop and searches that list for its id.
 */
#include "support/local_server/test_client.h"

#include "core/codec/json_util.h"
#include "platform/device/device.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {

using namespace model;

TestClient::TestClient(const std::string& address) : socket(address) {
    socket.event.Add(this, [this](const std::string&, const std::string& text) { Hear(text); });
    socket.Open();
    EXPECT_TRUE(EngineTest::RunUntil([this] { return socket.IsOpen(); }));
}

std::shared_ptr<ResponseLogin> TestClient::LogIn(const std::string& guestID) {
    return Ask<ResponseLogin>(RequestLogin("GUEST", guestID, CodecUtil::Sha1(guestID), "Linux", "test", "test", {}));
}

std::string TestClient::Send(const RequestMessage& request) {
    const bool login = request.Is<RequestLogin>() || request.Is<RequestUnbindLogin>();
    const char* event = login                               ? "requestLogin"
                        : request.Is<RequestServerStatus>() ? "requestServerStatus"
                                                            : "requestMessage";
    // The copy leaves the caller's request untouched, so the same object can be sent again under
    // another id.
    const auto fresh = JsonUtil::CloneObject(request);
    fresh->requestID = Device::NewGuid();
    socket.Emit(event, RequestPacket(socket.Id(), *fresh).ToData());
    return fresh->requestID;
}

std::shared_ptr<ResponseMessage> TestClient::AwaitReply(const RequestMessage& request) {
    // The search starts at this index, so older messages are not looked at. An index stays good
    // while the list grows; an iterator might not.
    const size_t before = heard.size();
    const std::string id = Send(request);
    const auto find = [&] {
        return std::find_if(heard.begin() + before, heard.end(),
                            [&](const auto& message) { return message->requestID == id; });
    };
    if (!EngineTest::RunUntil([&] { return find() != heard.end(); }))
        throw std::runtime_error("No reply to " + request._class);
    return *find();
}

void TestClient::Hear(const std::string& text) {
    const auto message = heard.emplace_back(ResponsePacket::FromData(text)->GetMessage());
    // A refusal stays in the list but leaves the player, config and match as they were.
    if (!message->isResponseSuccess()) return;
    if (const auto reply = As<PlayerResponse>(message)) player = reply->responsePlayer;
    if (const auto join = As<ResponseJoinTable>(message)) match = join->responseMatch;
    if (const auto login = As<ResponseLogin>(message)) {
        player = Player::FromData(login->responsePlayerData);
        config = GameConfig::FromData(login->responseGameConfigData);
        // A login replaces the match as well, with whatever its reconnect data unpacks to.
        match = JsonUtil::DecompressJson<model::Match>(login->responseReconnectMatchData);
    }
}

}  // namespace Vantrel::Kestova
