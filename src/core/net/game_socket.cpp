/*
 * Sends requests over one replaceable client connection and passes replies and events on through
 * the Dispatcher instead of running them in place. CreateGameSocket sets up `socketClient_` and
 * must come before a request can go out; replacing the client or destroying this object moves the
 * old one to `retired_`. Requests that credit or charge the player are remembered in `unanswered_`
 * when they time out, so that TakeUnansweredId can give a repeat the same id.
 */
#include "core/net/game_socket.h"

#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/net/log_masking.h"
#include "core/net/server_environment.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

template <class Message>
void LogTraffic(const Message& message) {
    // The whole text is masked before it reaches the log, so messages should be logged through
    // here.
    Log::Write(LogLevel::Info, MaskSecrets(message.ToString()));
}

/// The requests by which the server credits or charges the player.
bool CreditsOrCharges(const model::RequestMessage& request) {
    using namespace model;
    // Another request class that moves the player's balance must be added here, or a repeat after
    // a time-out keeps its own id.
    return request.Is<RequestExchangeCurrency>() || request.Is<RequestClaimMail>() ||
           request.Is<RequestClaimQuestReward>() || request.Is<RequestClaimAchievementReward>() ||
           request.Is<RequestClaimLoginReward>() || request.Is<RequestClaimBossReward>() ||
           request.Is<RequestRedemption>() || request.Is<RequestBuyBaWangToken>() ||
           request.Is<RequestCreatePrivateRoom>() || request.Is<RequestCancelPrivateRoom>();
}

/// What a request asks for: all of it but its id and the time it was made.
std::string AskedFor(model::RequestMessage& request) {
    // Two requests for the same thing can differ in these two fields, so they are blanked while
    // the text is taken and then put back.
    const WireString id = std::exchange(request.requestID, {});
    const DateTime made = std::exchange(request.requestScheduledTime, {});
    std::string asked = request.ToString();
    request.requestID = id;
    request.requestScheduledTime = made;
    return asked;
}

}  // namespace

/// An event that nobody listens to when it happens is dropped, even if somebody listens by the time it would run.
template <class... Args>
void GameSocket::Post(const Signal<Args...>& event, const std::remove_cvref_t<Args>&... args) {
    // The arguments are copied because what they refer to may not outlive this call. The event is
    // held by reference, so those who listen when the task runs are the ones called.
    if (!event.Empty()) Dispatcher::Post(this, [&event, args...] { event.Raise(args...); });
}

template <class Argument>
std::function<void(const Argument&)> GameSocket::Posted(std::function<void(const Argument&)> callback) {
    // An absent callback stays absent; wrapped, it would later be called as an empty function and
    // throw.
    if (!callback) return nullptr;
    return [owner = Owner(this), callback](const Argument& argument) {
        Dispatcher::Post(owner, [callback, argument] { callback(argument); });
    };
}

DateTime GameSocket::ServerTime() {
    return Current && Current->socketClient_ ? Current->socketClient_->GetServerTime() : DateTime::Now();
}

void GameSocket::OnCreate() {
    // A second instance removes its own node and leaves `Current` alone. OnDestroy makes the
    // matching test, so the end of the second does not clear the first.
    if (Current && Current != this) return GetNode()->Destroy();
    Current = this;
    GetNode()->KeepAcrossScenes();
}

void GameSocket::OnDestroy() {
    if (Current == this) Current = nullptr;
    RetireClient();
}

void GameSocket::CreateGameSocket(const std::string& url) {
    if (url.empty()) return Log::Error("GameSocket: Cannot get the server url. Connection abort!");
    Log::Info("GameSocket: Connecting to {} (Server Environment: {}), version: {}", url,
              ServerEnvironment::Current ? NameOf(ServerEnvironment::Current->Environment) : "",
              Device::Facts().version);
    // An empty url has returned by now, so such a call leaves the present connection in place.
    RetireClient();
    socketClient_ = std::make_unique<GameSocketIOClient>(url);
    socketClient_->AddListener(Ref<GameSocket>(this));
}

void GameSocket::RetireClient() {
    if (!socketClient_) return;
    // Listeners go first, so that the Disconnect below raises no event for a client being
    // replaced.
    socketClient_->RemoveAllListener();
    socketClient_->Disconnect();
    retired_.push_back(std::move(socketClient_));
    // This also drops the client just added if nothing is pending. Clients still waiting are
    // looked at again only at the next retirement.
    std::erase_if(retired_, [](const auto& client) { return !client->HasPendingRequests(); });
}

void GameSocket::Connect() {
    Log::Info("GameSocket: Connecting to Socket");
    if (socketClient_) socketClient_->Connect();
}

void GameSocket::Disconnect() {
    if (socketClient_) socketClient_->Disconnect();
}

bool GameSocket::CheckConnected() const {
    if (!Connected()) Log::Warning("GameSocket: Socket not connected");
    return Connected();
}

bool GameSocket::SendRequest(const RequestPtr& request, ResponseHandler onSuccess, ErrorHandler onFailure) {
    if (!request) {
        if (onFailure) Posted(std::move(onFailure))("ERR_INVALID_PARAMS");
        return false;
    }
    // Must come before TakeUnansweredId, which takes the remembered entry out: a request that
    // cannot be sent would otherwise use up that id.
    if (!CheckConnected()) return false;
    if (std::string asked = TakeUnansweredId(*request); !asked.empty()) {
        onFailure = [this, asked = std::move(asked), id = std::string(request->requestID),
                     onFailure = std::move(onFailure)](const std::string& status) {
            // The period counts from the time-out, not the sending: if that comes at 10 s, the id
            // can be reused up to 610 s. It is stored before the caller's handler runs, so a
            // resend from there finds it.
            if (status == "ERR_TIMEOUT") unanswered_.push_back({asked, id, Time::RealNow()});
            if (onFailure) onFailure(status);
        };
    }
    LogTraffic(*request);
    socketClient_->RequestMessage(request, Posted(std::move(onSuccess)), Posted(std::move(onFailure)),
                                  kRequestTimeoutMs);
    return true;
}

std::string GameSocket::TakeUnansweredId(model::RequestMessage& request) {
    if (!CreditsOrCharges(request)) return {};
    std::erase_if(unanswered_, [](const Unanswered& each) { return Time::RealNow() - each.at > kUnansweredSeconds; });
    std::string asked = AskedFor(request);
    const auto same = std::ranges::find(unanswered_, asked, &Unanswered::asked);
    if (same != unanswered_.end()) {
        Log::Info("GameSocket: {} goes again under the id of the one that had no answer", request._class.c_str());
        request.requestID = same->requestID;
        // One entry serves one resend. If that times out too, its failure handler stores the same
        // id again with a new time.
        unanswered_.erase(same);
    }
    return asked;
}

bool GameSocket::SendLoginRequest(const LoginRequestPtr& request) {
    if (!Connected()) {
        Log::Warning("GameSocket: Socket not connected. Please try again.");
        return false;
    }
    if (!request) return false;
    LogTraffic(*request);
    socketClient_->RequestLogin(request, nullptr, nullptr, kRequestTimeoutMs);
    return true;
}

bool GameSocket::SendUnbindAccountRequest(const std::shared_ptr<model::RequestUnbindLogin>& request,
                                          ResponseHandler onSuccess, ErrorHandler onFailure) {
    if (!CheckConnected()) return false;
    socketClient_->RequestUnbindLogin(request, Posted(std::move(onSuccess)), Posted(std::move(onFailure)),
                                      kRequestTimeoutMs);
    return true;
}

bool GameSocket::SendServerStatusRequest() {
    if (!CheckConnected()) return false;
    socketClient_->RequestServerStatus(nullptr, nullptr, kRequestTimeoutMs);
    return true;
}

void GameSocket::OnConnected() {
    // Unlike the others, this event goes to those who listened when it happened.
    Dispatcher::Post(this, [listeners = OnConnectedEvent] { listeners.Raise(); });
}

void GameSocket::OnDisconnected(const std::string& reason, bool isServerDisconnected) {
    Post(OnDisconnectedEvent, reason, isServerDisconnected);
}

void GameSocket::OnConnectError() { Post(OnConnectErrorEvent); }

void GameSocket::OnConnectErrorWithMsg(const std::string& errorMsg) { Post(OnConnectErrorWithMsgEvent, errorMsg); }

void GameSocket::OnReconnectAttempt(int attempt) {
    Log::Info("GameSocket: ReconnectAttempt: {}", attempt);
    Post(OnReconnectAttemptEvent, attempt);
}

void GameSocket::OnReconnected() {
    Log::Info("GameSocket: Reconnected!");
    Post(OnReconnectedEvent);
}

void GameSocket::OnRequestLogin(const LoginRequestPtr& request) { Post(OnRequestLoginEvent, request); }

void GameSocket::OnRequestMessage(const RequestPtr& request) { Post(OnRequestMessageEvent, request); }

void GameSocket::OnResponseLogin(const RequestPtr&, const LoginResponsePtr& response) {
    LogTraffic(*response);
    Post(OnLoginEvent, response);
}

void GameSocket::OnResponseMessage(const RequestPtr&, const ResponsePtr& response) {
    // Logged on arrival, even if nobody listens for the event.
    LogTraffic(*response);
    Post(OnMessageEvent, response);
}

}  // namespace Vantrel::Kestova
