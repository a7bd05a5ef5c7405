#include "core/net/game_socket.h"

#include "core/model/login.h"
#include "core/net/log_masking.h"
#include "core/net/server_environment.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

template <class Message>
void LogTraffic(const Message& message) {
    Log::Write(LogLevel::Info, MaskSecrets(message.ToString()));
}

}  // namespace

/// An event that nobody listens to when it happens is dropped, even if somebody listens by the time it would run.
template <class... Args>
void GameSocket::Post(const Signal<Args...>& event, const std::remove_cvref_t<Args>&... args) {
    if (!event.Empty()) Dispatcher::Post(this, [&event, args...] { event.Raise(args...); });
}

template <class Argument>
std::function<void(const Argument&)> GameSocket::Posted(std::function<void(const Argument&)> callback) {
    if (!callback) return nullptr;
    return [owner = Owner(this), callback](const Argument& argument) {
        Dispatcher::Post(owner, [callback, argument] { callback(argument); });
    };
}

DateTime GameSocket::ServerTime() {
    return Current && Current->socketClient_ ? Current->socketClient_->GetServerTime() : DateTime::Now();
}

void GameSocket::OnCreate() {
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
    RetireClient();
    socketClient_ = std::make_unique<GameSocketIOClient>(url);
    socketClient_->AddListener(Ref<GameSocket>(this));
}

void GameSocket::RetireClient() {
    if (!socketClient_) return;
    socketClient_->RemoveAllListener();
    socketClient_->Disconnect();
    retired_.push_back(std::move(socketClient_));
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
    if (!CheckConnected()) return false;
    LogTraffic(*request);
    socketClient_->RequestMessage(request, Posted(std::move(onSuccess)), Posted(std::move(onFailure)),
                                  kRequestTimeoutMs);
    return true;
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
    LogTraffic(*response);
    Post(OnMessageEvent, response);
}

}  // namespace Vantrel::Kestova
