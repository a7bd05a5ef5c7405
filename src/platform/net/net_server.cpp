/*
 * Serves socket connections and web requests from a port, once per frame in the Network phase.
 * Poll passes its limits to the port, takes over the new channels and inquiries, admits or answers
 * them, and then reads every connection. Dropping a connection only resets its channel and leaves
 * connections_ unchanged while it is being walked; ForgetClosed removes the closed ones at the end
 * and raises `disconnected`.
 */
#include "platform/net/net_server.h"

#include <sys/resource.h>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/net/socket_io_frame.h"
#include "platform/net/transport.h"

namespace Vantrel {
namespace {

using Kind = SocketIoFrame::Kind;

/// A long frame is this process's own stall, or a test skipping ahead: not a silence of the client.
constexpr float kLongestCountedFrame = 0.25f;

EngineLocal<int> connectionsMade;

}  // namespace

NetConnection::NetConnection(std::string id, std::unique_ptr<Transport::Channel> channel)
    : id_(std::move(id)), channel_(std::move(channel)) {}

NetConnection::~NetConnection() = default;

void NetConnection::Emit(std::string_view event, std::string_view argument) {
    SendRaw(SocketIoFrame{Kind::Event, std::string(event), std::string(argument)}.Encode());
}

void NetConnection::SendRaw(const std::string& text) {
    if (channel_) channel_->Send(text);
}

void NetConnection::Kick() {
    // The client is told before the channel goes; a plain Drop sends no such frame.
    SendRaw(SocketIoFrame{Kind::Disconnect}.Encode());
    Drop();
}

void NetConnection::Drop() { channel_.reset(); }

NetServer::NetServer() { Loop::On(Phase::Network).Add(this, &NetServer::Poll); }

NetServer::~NetServer() = default;

bool NetServer::ListenOnLoopback(int port) {
    Stop();
    // Each socket takes up a file of the process, so the limit on open files, less a reserve,
    // bounds the connections. The std::min keeps a limit below the reserve from wrapping around
    // and gives 0. With no limit, or when the call fails, only mostConnections counts.
    rlimit files{};
    filesForConnections_ = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                               ? static_cast<size_t>(files.rlim_cur) - std::min<size_t>(files.rlim_cur, kReservedFiles)
                               : SIZE_MAX;
    port_ = Transport::ListenOnLoopback(port);
    return port_ != nullptr;
}

bool NetServer::ListenInMemory(std::string_view url) {
    Stop();
    filesForConnections_ = SIZE_MAX;
    if (const auto address = Url::Parse(url)) port_ = Transport::ListenInMemory(*address);
    return port_ != nullptr;
}

void NetServer::Stop() {
    // The dropped connections stay listed until the next Poll, which calls ForgetClosed even
    // without a port, so `disconnected` is still raised for them.
    DropAll();
    unanswered_.clear();
    port_.reset();
}

std::string NetServer::Address() const { return port_ ? port_->url : ""; }

std::vector<Ref<NetConnection>> NetServer::Connections() const {
    std::vector<Ref<NetConnection>> open;
    for (const auto& connection : connections_) {
        // A connection closed since the last ForgetClosed is still in the list and is left out
        // here.
        if (connection->channel_) open.emplace_back(connection.get());
    }
    return open;
}

void NetServer::DropAll() {
    for (const auto& connection : connections_) connection->Drop();
}

size_t NetServer::ConnectionLimit() const { return std::min(mostConnections, filesForConnections_); }

void NetServer::Poll() {
    // While silent, nothing is read and no quiet time is counted either, so connections do not
    // time out.
    if (port_ && !silent_) {
        const size_t open = connections_.size();
        const size_t most = ConnectionLimit();
        // The sizes are unsigned, so the comparison matters: with a limit of 100 and 97 open there
        // is room for 3, and with the limit lowered to 90 there is room for 0, not a huge number.
        port_->room = most > open ? most - open : 0;
        port_->handshakeSeconds = handshakeSeconds;
        port_->largestMessage = largestMessage;
        port_->Poll();
        auto newcomers = std::exchange(port_->channels, {});
        // Inquiries left from earlier polls go ahead of the new ones, which keeps them in order of
        // arrival.
        auto inquiries = std::exchange(unanswered_, {});
        for (auto& inquiry : port_->inquiries) inquiries.push_back(std::move(inquiry));
        port_->inquiries.clear();
        for (auto& channel : newcomers) Admit(std::move(channel));
        for (auto& inquiry : inquiries) {
            // Without an `answer` function every request gets a 404. An empty result means not
            // yet: the inquiry is kept and asked again in the next poll.
            const std::optional<HttpResponse> response =
                answer ? answer(inquiry->request) : HttpResponse{.status = 404};
            if (response) {
                inquiry->Answer(*response);
            } else {
                unanswered_.push_back(std::move(inquiry));
            }
        }
        for (const auto& connection : connections_) Read(*connection);
    }
    ForgetClosed();
}

void NetServer::Admit(std::unique_ptr<Transport::Channel> channel) {
    const std::string id = fmt::format("connection-{}", ++*connectionsMade);
    NetConnection& connection = *connections_.emplace_back(std::make_unique<NetConnection>(id, std::move(channel)));
    // Both opening frames go out before `connected` is raised, so whatever a handler emits reaches
    // the client after them.
    connection.SendRaw(SocketIoFrame{Kind::Open, id, "", pingIntervalMs, pingTimeoutMs}.Encode());
    connection.SendRaw(SocketIoFrame{Kind::Connect}.Encode());
    connected.Raise(connection);
}

void NetServer::Read(NetConnection& connection) {
    // A frame that took 10 seconds adds only 0.25 to the silence.
    connection.quietSeconds_ += std::min(Time::RealDelta(), kLongestCountedFrame);
    // The channel is checked anew each time round, since an event handler or the frame just read
    // may have dropped it.
    while (connection.channel_) {
        // A client that does not take in what it is sent is dropped here, before its backlog grows
        // without bound.
        if (connection.channel_->Unsent() > largestUnsent) {
            connection.Drop();
            break;
        }
        const auto arrival = connection.channel_->Next();
        if (!arrival) break;
        // Anything that arrives ends the silence, not only a ping.
        connection.quietSeconds_ = 0;
        const SocketIoFrame frame = arrival->closed ? SocketIoFrame{Kind::Close}
                                                    : SocketIoFrame::Decode(arrival->text).value_or(SocketIoFrame{});
        if (frame.kind == Kind::Event) event.Raise(connection, frame.name, frame.argument);
        if (frame.kind == Kind::Ping) connection.SendRaw(SocketIoFrame{Kind::Pong}.Encode());
        if (frame.kind == Kind::Close || frame.kind == Kind::Disconnect) connection.Drop();
    }
    // With an interval of 25000 and a timeout of 5000, the connection is dropped once the counted
    // silence exceeds 30 seconds.
    if (connection.quietSeconds_ * 1000 > pingIntervalMs + pingTimeoutMs) connection.Drop();
}

void NetServer::ForgetClosed() {
    for (size_t i = 0; i < connections_.size();) {
        if (connections_[i]->channel_) {
            ++i;
            continue;
        }
        // The connection leaves the list before the handler runs, but lives until the handler
        // returns. The index stays put because the next entry moves into this place.
        const auto closed = std::move(connections_[i]);
        connections_.erase(connections_.begin() + static_cast<ptrdiff_t>(i));
        disconnected.Raise(*closed);
    }
}

}  // namespace Vantrel
