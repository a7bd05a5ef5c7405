// The server's end: socket.io connections and plain web requests at one address, on loopback or in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/net/http.h"

namespace Vantrel {

namespace Transport {
class Channel;
class Inquiry;
class Port;
}  // namespace Transport

/// One client's socket.io connection. Keep it as a `Ref`, which tests false after `NetServer::disconnected`.
class NetConnection : public Object {
public:
    NetConnection(std::string id, std::unique_ptr<Transport::Channel> channel);
    ~NetConnection() override;

    /// The handshake's `sid`.
    [[nodiscard]] const std::string& Id() const { return id_; }

    void Emit(std::string_view event, std::string_view argument);
    /// Sends the text as one frame, well formed or not.
    void SendRaw(const std::string& text);
    /// Sends the client away: it does not try again.
    void Kick();
    /// Breaks the connection as a failing network would: the client tries again.
    void Drop();

private:
    friend class NetServer;
    std::string id_;
    std::unique_ptr<Transport::Channel> channel_;
    double quietSeconds_ = 0;
};

/// Everything is raised and answered in `Phase::Network`. A listener may stop the server, but not destroy it.
class NetServer : public Object {
public:
    NetServer();
    ~NetServer() override;

    /// Listens at 127.0.0.1; port 0 takes a free one. False when the port is taken.
    [[nodiscard]] bool ListenOnLoopback(int port = 0);
    /// Listens at an address such as "http://game.test:3000", which clients of this process then reach with no socket.
    [[nodiscard]] bool ListenInMemory(std::string_view url);
    /// Stops listening and drops every connection. The server can listen again later.
    void Stop();

    /// "http://host:port"; empty while not listening.
    [[nodiscard]] std::string Address() const;
    [[nodiscard]] std::vector<Ref<NetConnection>> Connections() const;
    void DropAll();
    /// A silent server reads and answers nothing, not even pings or newcomers; it catches up once it speaks again.
    void SetSilent(bool silent) { silent_ = silent; }

    Signal<NetConnection&> connected;
    Signal<NetConnection&, const std::string&, const std::string&> event;  ///< the name and the first argument
    Signal<NetConnection&> disconnected;

    /// Answers web requests; without it every answer is 404. `Url::Parse(request.url)` gives the path and the query.
    /// An answer that is not made yet (`std::nullopt`), such as one made on another thread, is asked for again at each
    /// poll until it is, while the request's own time lasts.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> answer;

    int pingIntervalMs = 25000;
    /// A connection that has sent nothing, not even a ping, for the interval and this long is closed.
    int pingTimeoutMs = 5000;

    /// Files that a server on loopback leaves for everything else, such as saving, whatever its connections.
    static constexpr size_t kReservedFiles = 256;
    /// Connections open at once, socket.io and web requests together, those still in their handshake included.
    /// Newcomers beyond it are closed at once. On loopback it is also at most the process's file limit less
    /// `kReservedFiles`.
    size_t mostConnections = 4096;
    /// A connection that has not finished its web request or its WebSocket handshake in this time is closed.
    double handshakeSeconds = 10;
    /// A socket.io message beyond this closes its connection.
    uint64_t largestMessage = 64 << 20;
    /// A connection that holds more than this sent to it and not yet read, whose client has stopped reading while it
    /// may still be sending, is dropped, as a failing network would drop it; until then its answers wait in memory.
    size_t largestUnsent = 64 << 20;
    /// `mostConnections`, or less as the file limit was when it began to listen.
    [[nodiscard]] size_t ConnectionLimit() const;

private:
    void Poll();
    void Admit(std::unique_ptr<Transport::Channel> channel);
    void Read(NetConnection& connection);
    void ForgetClosed();

    std::unique_ptr<Transport::Port> port_;
    std::vector<std::unique_ptr<NetConnection>> connections_;
    std::vector<std::unique_ptr<Transport::Inquiry>> unanswered_;
    bool silent_ = false;
    size_t filesForConnections_ = SIZE_MAX;
};

}  // namespace Vantrel
