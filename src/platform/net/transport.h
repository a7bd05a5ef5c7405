// What carries requests and socket traffic: the real network, or its twin in memory. Private to this folder.
//
// A transport never calls back. It keeps what arrives until it is asked in `Phase::Network`, so game code never runs
// inside one of the toolkit's signals and may destroy a transport at any time.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/loop.h"
#include "platform/net/http.h"
#include "platform/net/url.h"

namespace Vantrel::Transport {

/// One end of a WebSocket. Destroying it closes the connection.
class Channel : public Object {
public:
    struct Arrival {
        std::string text;  ///< a message, or why the connection is over
        bool closed = false;
    };

    virtual void Send(const std::string& text) = 0;
    /// Bytes sent that the other end has not taken yet, as far as this end can tell.
    [[nodiscard]] virtual size_t Unsent() const = 0;

    void Receive(Arrival arrival) {
        unread_ += arrival.text.size();
        inbox_.push_back(std::move(arrival));
        Loop::Wake();
    }
    [[nodiscard]] std::optional<Arrival> Next() {
        if (inbox_.empty()) return std::nullopt;
        Arrival next = std::move(inbox_.front());
        inbox_.pop_front();
        unread_ -= next.text.size();
        return next;
    }
    /// Bytes of the messages that have arrived and not been taken.
    [[nodiscard]] size_t Unread() const { return unread_; }

private:
    std::deque<Arrival> inbox_;
    size_t unread_ = 0;
};

/// One web request. Destroying it abandons the request.
class Transfer {
public:
    virtual ~Transfer() = default;
    /// The answer, once it is whole.
    [[nodiscard]] virtual std::optional<HttpResponse> Poll() = 0;

    int64_t received = 0;
    int64_t expected = 0;
};

/// A web request that waits at a server. Destroying it without an answer breaks the connection.
class Inquiry {
public:
    virtual ~Inquiry() = default;
    virtual void Answer(const HttpResponse& response) = 0;

    HttpRequest request;
};

/// An address at which a server listens.
class Port : public Object {
public:
    /// Adds newcomers to the two lists while there is room, and closes those beyond it at once.
    virtual void Poll() {}

    std::string url;
    /// How many more connections may open; the server sets it before each poll.
    size_t room = SIZE_MAX;
    /// A connection that has not finished its web request, or its WebSocket handshake, by then is closed.
    double handshakeSeconds = 10;
    /// A WebSocket message beyond this closes its connection.
    uint64_t largestMessage = 64 << 20;
    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<std::unique_ptr<Inquiry>> inquiries;
};

// Each of these is null when the address is none of the memory network's business.
std::unique_ptr<Channel> ConnectInMemory(const Url& url);
std::unique_ptr<Transfer> RequestInMemory(const Url& url, const HttpRequest& request);
/// Null when the address is taken.
std::unique_ptr<Port> ListenInMemory(const Url& url);

std::unique_ptr<Channel> ConnectWebSocket(const Url& url);
std::unique_ptr<Transfer> RequestOverNetwork(const HttpRequest& request);
/// Null when the port is taken.
std::unique_ptr<Port> ListenOnLoopback(int port);

}  // namespace Vantrel::Transport
