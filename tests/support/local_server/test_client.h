// A bare client of the local server: it speaks the protocol and keeps what it hears, with no game around it.
//
//     LocalServer::Server server{7};              // members of an EngineTest
//     server.ListenInMemory();
//     TestClient ann(server.Address());
//     ann.LogIn("ann");
//     EXPECT_EQ(ann.Ask(model::RequestClaimMail("nothing"))->responseStatus, "ERR_MAIL_NOT_FOUND");
//
// The server carries out a request id once on a connection, so each sending takes a fresh one.
#pragma once

#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "platform/net/socket_io_client.h"

namespace Vantrel::Kestova {

class TestClient : public Object {
public:
    /// Steps until it is connected.
    explicit TestClient(const std::string& address);

    /// As the guest with this id.
    std::shared_ptr<model::ResponseLogin> LogIn(const std::string& guestID);

    /// As the game does, with a fresh id each time. Answers that id.
    std::string Send(const model::RequestMessage& request);
    /// Steps until the reply has come; throws if none does, or if it is of another class.
    template <class Reply = model::ResponseMessage>
    std::shared_ptr<Reply> Ask(const model::RequestMessage& request) {
        const auto reply = model::As<Reply>(AwaitReply(request));
        if (!reply) throw std::runtime_error("The reply to " + request._class + " is of another class");
        return reply;
    }

    /// Oldest first.
    template <class Message>
    [[nodiscard]] std::vector<std::shared_ptr<Message>> Heard() const {
        std::vector<std::shared_ptr<Message>> matching;
        for (const auto& message : heard) {
            if (const auto typed = model::As<Message>(message)) matching.push_back(typed);
        }
        return matching;
    }

    SocketIoClient socket;
    std::vector<std::shared_ptr<model::ResponseMessage>> heard;
    /// The latest of each that the server sent.
    std::shared_ptr<model::Player> player;
    std::shared_ptr<model::GameConfig> config;
    std::shared_ptr<model::Match> match;

private:
    std::shared_ptr<model::ResponseMessage> AwaitReply(const model::RequestMessage& request);
    void Hear(const std::string& text);
};

}  // namespace Vantrel::Kestova
