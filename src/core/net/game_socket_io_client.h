// One connection to the game server: it packs and signs requests, matches replies to them, and keeps the server's
// clock.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/net/messages_fwd.h"
#include "platform/base/date_time.h"
#include "platform/base/loop.h"

namespace Vantrel {
class SocketIoClient;
}

namespace Vantrel::Kestova {

/// The game uses it through `GameSocket`. Listeners and handlers run inside the client's own calls: they may
/// disconnect it, but must post anything that could destroy it.
class GameSocketIOClient final : public Object {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// Only for the first connection after `Connect`.
        virtual void OnConnected() {}
        virtual void OnDisconnected(const std::string& /*reason*/, bool /*isServerDisconnected*/) {}
        virtual void OnConnectError() {}
        virtual void OnConnectErrorWithMsg(const std::string& /*errorMsg*/) {}
        virtual void OnReconnectAttempt(int /*attempt*/) {}
        virtual void OnReconnected() {}
        virtual void OnRequestLogin(const LoginRequestPtr&) {}
        virtual void OnRequestMessage(const RequestPtr&) {}
        /// The request is null for a pushed message and for a reply that came after its time-out.
        virtual void OnResponseLogin(const RequestPtr&, const LoginResponsePtr&) {}
        virtual void OnResponseMessage(const RequestPtr&, const ResponsePtr&) {}
    };

    struct PendingRequest {
        RequestPtr requestMessage;
        ResponseHandler responseHandler;
        ErrorHandler errorHandler;
        Timer timer;
    };

    explicit GameSocketIOClient(std::string url);
    ~GameSocketIOClient() override;

    void Connect(const ErrorHandler& connectErrorhandler = nullptr);
    /// Pending requests stay, and end by their time-outs.
    void Disconnect();
    /// Forgets listeners and pending requests without a word, and disconnects.
    void Destroy();

    /// A listener that is added twice is told twice.
    void AddListener(const Ref<Listener>& listener) { listeners_.push_back(listener); }
    void RemoveListener(const Ref<Listener>& listener);
    void RemoveAllListener() { listeners_.clear(); }

    [[nodiscard]] bool IsConnected() const;
    [[nodiscard]] bool IsConnecting() const { return connecting_; }
    [[nodiscard]] bool IsReconnecting() const { return reconnecting_; }
    /// Empty between connections.
    [[nodiscard]] std::string GetSocketID() const;
    [[nodiscard]] DateTime GetServerTime() const;
    [[nodiscard]] int64_t GetLastPingDelayInMillis() const { return lastPingDelayInMillis_; }
    [[nodiscard]] int MaxReconnectAttempts() const { return maxReconnectAttempts_; }
    void SetMaxReconnectAttempts(int attempts) { maxReconnectAttempts_ = attempts; }

    void RequestLogin(const LoginRequestPtr& request, ResponseHandler handler, ErrorHandler errorHandler,
                      int64_t timeoutMs);
    void RequestUnbindLogin(const std::shared_ptr<model::RequestUnbindLogin>& request, ResponseHandler handler,
                            ErrorHandler errorHandler, int64_t timeoutMs);
    void RequestServerStatus(ResponseHandler handler, ErrorHandler errorHandler, int64_t timeoutMs);
    void RequestMessage(const RequestPtr& request, ResponseHandler handler, ErrorHandler errorHandler,
                        int64_t timeoutMs);
    /// When this answers true, exactly one of the handlers runs later, unless the request is removed first.
    bool SendRequest(std::string_view event, const RequestPtr& request, ResponseHandler handler,
                     ErrorHandler errorHandler, int64_t timeoutMs);

    /// Returns the request that the response answers, or null.
    RequestPtr ReceiveResponse(const ResponsePtr& response);
    void OnTimedOut(const std::string& requestID);
    std::optional<PendingRequest> RemoveRequestHandler(const std::string& requestID);
    void RemoveAllRequestHandlers();
    [[nodiscard]] bool HasPendingRequests() const { return !pendingRequests_.empty(); }

private:
    void AttachHandlers();
    void Trace(std::string_view event) const;
    void OnConnect();
    void OnConnectFailure(const std::string& error);
    void OnDisconnect(const std::string& reason);
    void OnReconnect();
    void OnReconnectAttempt(int attempt);
    void OnEvent(const std::string& event, const std::string& text);
    void OnPacket(bool isLogin, const std::string& text);
    void FollowServerClock(DateTime serverTime);
    std::optional<PendingRequest> Take(const std::string& requestID);
    template <class... Parameters, class... Arguments>
    void Tell(void (Listener::*operation)(Parameters...), const Arguments&... arguments);

    std::string url_;
    std::unique_ptr<SocketIoClient> socket_;
    bool connecting_ = false;
    bool reconnecting_ = false;
    int maxReconnectAttempts_ = 100;
    std::vector<Ref<Listener>> listeners_;
    std::map<std::string, PendingRequest> pendingRequests_;
    /// The local clock minus the server's; 0 before the first response.
    double serverTimeDifferenceInMilliseconds_ = 0;
    int64_t lastPingDelayInMillis_ = 0;
    DateTime lastPingDateTime_ = DateTime::Now();
};

}  // namespace Vantrel::Kestova
