// A socket.io client (servers of the 1.x and 2.x lines, WebSocket only) that reconnects by itself.
#pragma once

#include <memory>
#include <string>

#include "platform/base/signal.h"
#include "platform/net/url.h"

namespace Vantrel {

namespace Transport {
class Channel;
}
struct SocketIoFrame;

/// Reasons of a disconnection, in the protocol's own words.
namespace DisconnectReason {
inline constexpr std::string_view kByServer = "io server disconnect";
inline constexpr std::string_view kByClient = "io client disconnect";
inline constexpr std::string_view kTransportClose = "transport close";
inline constexpr std::string_view kPingTimeout = "ping timeout";
}  // namespace DisconnectReason

/// Events are raised in `Phase::Network`, except the one that `Close` causes. A listener may close or destroy the
/// client. Destroying it raises nothing.
class SocketIoClient : public Object {
public:
    static constexpr double kConnectTimeoutSeconds = 20;
    /// Attempt n waits n times the step, up to the longest wait.
    static constexpr double kReconnectStepSeconds = 1;
    static constexpr double kLongestReconnectWaitSeconds = 5;

    /// Throws `std::invalid_argument` unless the address is an absolute http or https one.
    explicit SocketIoClient(std::string_view url);
    ~SocketIoClient() override;

    void Open();
    /// Also ends any reconnection. An open connection reports its disconnection before this returns.
    void Close();
    /// Dropped, and false, unless the connection is open: an emit is never kept for the next connection.
    bool Emit(std::string_view event, std::string_view argument);

    [[nodiscard]] bool IsOpen() const { return state_ == State::Open; }
    /// The server's id of this connection, new at each reconnection; empty between connections.
    [[nodiscard]] const std::string& Id() const { return id_; }

    Signal<> connected;  ///< every time, also right after `reconnected`
    Signal<const std::string&> connectError;
    Signal<const std::string&> connectTimeout;
    Signal<const std::string&> disconnected;  ///< with a `DisconnectReason`
    Signal<int> reconnectAttempt;             ///< numbered from 1
    Signal<> reconnected;
    Signal<> ping;
    Signal<> pong;
    Signal<const std::string&, const std::string&> event;  ///< the name and the first argument

private:
    enum class State { Closed, Opening, Open, WaitingToRetry };

    void Poll();
    void OnFrame(const SocketIoFrame& frame);
    void OnAdmitted();
    void OnDeadline();
    void OnBroken(const std::string& why);
    void StartOpening();
    void Retry();
    void Hangup();
    void HangupAndRetryLater();
    void SetDeadline(double seconds);

    Url endpoint_;
    std::unique_ptr<Transport::Channel> channel_;
    State state_ = State::Closed;
    std::string id_;
    double deadline_ = 0;  ///< of whatever the state waits for
    double pingInterval_ = 0;
    double pingTimeout_ = 0;
    bool awaitingPong_ = false;
    int attempt_ = 0;
};

}  // namespace Vantrel
