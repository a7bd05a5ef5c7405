// The one connection object of the running client: every request, every incoming message, and the server's clock.
#pragma once

#include "core/net/game_socket_io_client.h"
#include "platform/scene/component.h"

namespace Vantrel::Kestova {

/// Events and callbacks are posted, so they never run inside the call that causes them. A reply reaches its request's
/// callback first, and then `OnMessageEvent`. For the usual ways of asking and listening, see request.h.
class GameSocket final : public Component, public GameSocketIOClient::Listener {
public:
    static constexpr int64_t kRequestTimeoutMs = 10000;
    static constexpr double kUnansweredSeconds = 600;

    static inline Ref<GameSocket> Current;

    Signal<> OnConnectedEvent;
    Signal<> OnReconnectedEvent;
    Signal<const std::string&, bool> OnDisconnectedEvent;  ///< the reason, and whether the server ended it
    Signal<> OnConnectErrorEvent;
    Signal<const std::string&> OnConnectErrorWithMsgEvent;
    Signal<int> OnReconnectAttemptEvent;
    Signal<const LoginRequestPtr&> OnRequestLoginEvent;
    Signal<const LoginResponsePtr&> OnLoginEvent;  ///< every login or bind reply, refusals too
    Signal<const RequestPtr&> OnRequestMessageEvent;
    Signal<const ResponsePtr&> OnMessageEvent;  ///< every other message, answered or pushed; never null

    /// The clock of every countdown and date window: the server's, or the device's until the server has spoken.
    [[nodiscard]] static DateTime ServerTime();

    [[nodiscard]] bool Connected() const { return socketClient_ && socketClient_->IsConnected(); }
    [[nodiscard]] bool Dead() const { return !Connected(); }
    [[nodiscard]] bool Connecting() const { return socketClient_ && socketClient_->IsConnecting(); }
    [[nodiscard]] bool Reconnecting() const { return socketClient_ && socketClient_->IsReconnecting(); }
    [[nodiscard]] std::string SocketId() const { return socketClient_ ? socketClient_->GetSocketID() : ""; }
    /// In milliseconds.
    [[nodiscard]] int64_t Ping() const { return socketClient_ ? socketClient_->GetLastPingDelayInMillis() : 0; }

    /// Silently ends any earlier connection.
    void CreateGameSocket(const std::string& url);
    void Connect();
    void Disconnect();

    /// Ends in exactly one of: `onSuccess` with the reply, whatever its status or class; `onFailure` with
    /// "ERR_TIMEOUT"; or false and no callback, when not connected.
    ///
    /// A request that credits or charges the player and timed out may have been carried out with its answer lost. The
    /// next request that asks for the same again within `kUnansweredSeconds` goes under its id, so that the server,
    /// which remembers what it answered to an id, answers it as it did rather than carrying it out twice.
    bool SendRequest(const RequestPtr& request, ResponseHandler onSuccess = nullptr, ErrorHandler onFailure = nullptr);
    /// The reply comes as `OnLoginEvent`; a time-out is silent.
    bool SendLoginRequest(const LoginRequestPtr& request);
    bool SendUnbindAccountRequest(const std::shared_ptr<model::RequestUnbindLogin>& request, ResponseHandler onSuccess,
                                  ErrorHandler onFailure);
    /// The reply comes as `OnMessageEvent`; a time-out is silent.
    bool SendServerStatusRequest();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnConnected() override;
    void OnDisconnected(const std::string& reason, bool isServerDisconnected) override;
    void OnConnectError() override;
    void OnConnectErrorWithMsg(const std::string& errorMsg) override;
    void OnReconnectAttempt(int attempt) override;
    void OnReconnected() override;
    void OnRequestLogin(const LoginRequestPtr& request) override;
    void OnRequestMessage(const RequestPtr& request) override;
    void OnResponseLogin(const RequestPtr&, const LoginResponsePtr& response) override;
    void OnResponseMessage(const RequestPtr&, const ResponsePtr& response) override;

    [[nodiscard]] bool CheckConnected() const;
    void RetireClient();
    template <class... Args>
    void Post(const Signal<Args...>& event, const std::remove_cvref_t<Args>&... args);
    template <class Argument>
    std::function<void(const Argument&)> Posted(std::function<void(const Argument&)> callback);

    /// Gives the request the id of an unanswered one that asked for the same, if there is one; answers what it asks
    /// for, or nothing for a request that neither credits nor charges.
    std::string TakeUnansweredId(model::RequestMessage& request);

    /// Requests that credit or charge and timed out: what each asked for, its id, and when it timed out.
    struct Unanswered {
        std::string asked, requestID;
        double at;
    };
    std::vector<Unanswered> unanswered_;
    std::unique_ptr<GameSocketIOClient> socketClient_;
    /// Replaced clients, kept until their pending requests have timed out.
    std::vector<std::unique_ptr<GameSocketIOClient>> retired_;
};

}  // namespace Vantrel::Kestova
