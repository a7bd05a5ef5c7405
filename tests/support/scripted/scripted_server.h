// A game server in memory that says only what a test tells it to, over the real framing, packing and signing.
//
//     ScriptedServer server;                      // a member of an EngineTest
//     server.ConnectGameSocket();
//     server.Answer<model::RequestClaimMail>(Refused<model::ResponseClaimMail>("ERR_MAIL_NOT_FOUND"));
//     …
//     server.Settle();
//     EXPECT_EQ(server.Received<model::RequestClaimMail>().size(), 1);
#pragma once

#include <typeindex>

#include "core/model/message.h"
#include "core/net/game_socket.h"
#include "platform/net/net_server.h"

namespace Vantrel::Kestova {

template <class Reply>
std::shared_ptr<Reply> Refused(std::string_view status) {
    auto reply = std::make_shared<Reply>();
    reply->responseStatus = status;
    return reply;
}
template <class Reply>
std::shared_ptr<Reply> Succeeded() {
    return Refused<Reply>("SUCCESS");
}

/// A request that has no script is recorded and never answered.
class ScriptedServer : public Object {
public:
    static constexpr const char* kUrl = "http://scripted.test:3000";

    /// Listens, and cuts the process off from the real network.
    ScriptedServer();

    /// Makes the `GameSocket` if there is none, and steps until it is connected to this server.
    void ConnectGameSocket();
    /// Steps enough frames for what has been sent, and a follow-up or two, to be answered and delivered.
    static void Settle();

    /// Replaces the script for that class of request. A script that returns null does not answer.
    template <class Request>
    void On(std::function<ResponsePtr(const Request&)> script) {
        scripts_[typeid(Request)] = [script](const model::RequestMessage& request) {
            return script(*request.As<Request>());
        };
    }
    template <class Request>
    void Answer(ResponsePtr response) {
        On<Request>([response](const Request&) { return response; });
    }

    /// Both send at once, stamped with the server's clock.
    void Reply(const model::RequestMessage& request, const ResponsePtr& response);
    void Push(const ResponsePtr& response);

    /// Oldest first.
    template <class Request = model::RequestMessage>
    [[nodiscard]] std::vector<std::shared_ptr<Request>> Received() const {
        std::vector<std::shared_ptr<Request>> matching;
        for (const RequestPtr& request : requests) {
            if (const auto typed = model::As<Request>(request)) matching.push_back(typed);
        }
        return matching;
    }

    std::vector<RequestPtr> requests;
    /// How far the server's clock is ahead of the device's; none sends no time at all.
    std::optional<TimeSpan> clockOffset = TimeSpan::Zero();
    /// For trouble on the line, and for answering web requests.
    NetServer network;

private:
    void OnEvent(NetConnection& from, const std::string& event, const std::string& text);
    void Send(model::ResponseMessage& response, WireString requestID);

    std::map<std::type_index, std::function<ResponsePtr(const model::RequestMessage&)>> scripts_;
};

}  // namespace Vantrel::Kestova
