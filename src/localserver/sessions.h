// Who is logged in on which connection, and the way by which messages reach them.
#pragma once

#include <deque>

#include "core/model/login.h"
#include "localserver/lounge.h"
#include "localserver/private_rooms.h"
#include "platform/net/net_server.h"

namespace Vantrel::Kestova::LocalServer {

/// Trouble that a test can put on the line. A push is a message that answers no request.
struct LineFaults {
    double delaySeconds = 0;
    int pushesToLose = 0;
    int pushesToRepeat = 0;
};

class Sessions : public Object {
public:
    Sessions(World& world, Lounge& lounge, PrivateRooms& rooms);

    /// Null while nobody is logged in there.
    [[nodiscard]] Account* AccountOn(const NetConnection& connection) const;
    /// A login with an unknown id makes a new account, while there is room for one. A bind adds a login to the one that
    /// is logged in.
    void LogIn(NetConnection& connection, const model::RequestLogin& request, model::ResponseLogin& reply);
    void Unbind(NetConnection& connection, const model::RequestUnbindLogin& request);
    void LogOut(const NetConnection& connection);

    /// Stamps the message with an id, a status and the time, where it has none, and sends it. `player`, when given, is
    /// its player's record written and compressed already, which the message then carries as it stands.
    void Send(NetConnection& connection, model::ResponseMessage& message,
              const CodecUtil::CompressedPart* player = nullptr);
    /// As `Send`, but the message is only remembered as its request's answer, as if it were lost on the way.
    void Withhold(NetConnection& connection, model::ResponseMessage& message,
                  const CodecUtil::CompressedPart* player = nullptr);
    /// True for a request id that the player logged in there (or else the connection) has used lately, on this
    /// connection or an earlier one: its first answer is sent again, or will come. Otherwise the id is remembered, and
    /// the first answer that carries it.
    [[nodiscard]] bool Repeats(NetConnection& connection, const std::string& requestID);
    /// Forgets what the connection remembers, and what players remember from longer ago than they may.
    void Forget(const NetConnection& connection);

    LineFaults faults;
    /// Raised before the new player is told anything.
    Signal<Account&> enrolled;

private:
    struct Delayed {
        double due;
        Ref<NetConnection> to;
        std::string event, text;
    };

    /// A request id and the first answer that carried it, once there is one.
    struct Remembered {
        std::string requestID;
        double at = 0;
        std::optional<Delayed> answer;
    };

    Account& Identify(const model::RequestLogin& request);
    /// Whose memory of requests a request on the connection goes to: the player's, or the connection's own.
    [[nodiscard]] std::string RemembererOf(const NetConnection& connection) const;
    /// Stamps the message, and remembers it as its request's answer.
    Delayed Pack(NetConnection& connection, model::ResponseMessage& message, const CodecUtil::CompressedPart* player);
    void Post(Delayed packet, int times = 1);
    Account& Bind(NetConnection& connection, const model::RequestBindLogin& request);
    void SendDue();

    World& world_;
    Lounge& lounge_;
    PrivateRooms& rooms_;
    /// By player id: an account has one connection at a time.
    std::map<std::string, Ref<NetConnection>> connections_;
    std::deque<Delayed> outbox_;
    /// By `RemembererOf`, the latest first.
    std::map<std::string, std::deque<Remembered>> remembered_;
};

}  // namespace Vantrel::Kestova::LocalServer
