// The inside of the server, which its dispatcher and its test controls share.
#pragma once

#include "localserver/example_mode.h"
#include "localserver/private_rooms.h"
#include "localserver/requests/router.h"
#include "localserver/server.h"
#include "localserver/sessions.h"
#include "localserver/web.h"

namespace Vantrel::Kestova::LocalServer {

struct Server::State : Object {
    explicit State(uint64_t seed);

    [[nodiscard]] bool ListenAgain();

    World world;
    Lounge lounge{world};
    PrivateRooms rooms{world, lounge.dealing};
    Sessions sessions{world, lounge, rooms};
    Router router;
    WebSite site{world.content};
    NetServer network;
    std::string address;

    bool maintenance = false;
    /// Set, the server speaks the example client's protocol instead of the game's.
    std::unique_ptr<ExampleMode> example;
    /// Each refuses one request, of the class that it names, or of any if it names none.
    struct PlannedRefusal {
        std::string status, requestClass;
    };
    std::vector<PlannedRefusal> refusals;
    /// Drops the connection that the next request of a class comes on: as it arrives, unread; once it has been carried
    /// out, with its answer withheld; or once its answer has gone.
    struct PlannedCut {
        enum class Moment { Arrived, Applied, Answered };
        std::string requestClass;
        Moment moment = Moment::Applied;
    };
    std::optional<PlannedCut> cut;
    Signal<const std::string&, const std::string&> requestReceived;

private:
    /// The record that the reply being made carries, as the accounts wrote it; null for a reply without one.
    const CodecUtil::CompressedPart* replyPlayer = nullptr;

    void OnEvent(NetConnection& from, const std::string& event, const std::string& text);
    void RefuseIfPlanned(const model::RequestMessage& request);
    /// The moment at which the connection of this request is to be cut, if it is.
    [[nodiscard]] std::optional<PlannedCut::Moment> TakeCut(const model::RequestMessage& request);
    /// False when the answer is a table's to give.
    bool Answer(NetConnection& from, const model::RequestMessage& request, model::ResponseMessage& reply);
    void AnswerPlayer(Account& account, const model::RequestMessage& request, model::ResponseMessage& reply);
};

}  // namespace Vantrel::Kestova::LocalServer
