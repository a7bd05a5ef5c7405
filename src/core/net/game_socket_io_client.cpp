/*
 * Carries requests and replies over one socket and reports its progress to listeners. Connect
 * creates the socket and binds its events before opening it; from then on those events drive the
 * connect, reconnect and packet methods, which report through Tell. SendRequest files a request
 * under its id in pendingRequests_, and whichever of reply, time-out or removal takes the entry
 * first settles it. Disconnect drops the socket but leaves that map alone, so requests can outlive
 * a connection. Callbacks may re-enter these methods, so the order of state changes and
 * notifications matters.
 */
#include "core/net/game_socket_io_client.h"

#include "core/model/login.h"
#include "platform/base/log.h"
#include "platform/net/socket_io_client.h"

namespace Vantrel::Kestova {
namespace {

/// A difference further than this from the known one is a clock that was set, not a slow reply.
constexpr double kClockJumpMs = 5000;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

template <class... Parameters, class... Arguments>
void GameSocketIOClient::Tell(void (Listener::*operation)(Parameters...), const Arguments&... arguments) {
    // Walks a copy, because a listener may add or remove listeners while it is being told. One
    // removed during the round is still told, and one added waits for the next event.
    for (const Ref<Listener>& listener : std::vector(listeners_)) {
        if (listener) ((*listener).*operation)(arguments...);
    }
}

GameSocketIOClient::GameSocketIOClient(std::string url) : url_(std::move(url)) {}

// Defaulted here and not in the header, where SocketIoClient is only declared: unique_ptr needs
// the complete type to delete it.
GameSocketIOClient::~GameSocketIOClient() = default;

void GameSocketIOClient::Connect(const ErrorHandler& connectErrorhandler) {
    Log::Warning("GameSocketIOClient.Connect socket start is null: {}", TrueOrFalse(!socket_));
    if (url_.empty()) {
        // An empty URL is reported to this handler alone; listeners hear only of an exception or a
        // connect event.
        if (connectErrorhandler) connectErrorhandler("URL is null");
        return;
    }
    // A second call while a socket exists does nothing, and its error handler is dropped unused.
    if (socket_) return;
    try {
        socket_ = std::make_unique<SocketIoClient>(url_);
        // Raised before Open, since OnConnect announces the connection only while this flag is up.
        connecting_ = true;
        Log::Info("Socket URL: {}", url_);
        AttachHandlers();
        socket_->Open();
    } catch (const std::exception& failure) {
        const std::string text = failure.what();
        Log::Info("Exception during socket.connect, e: {}", text);
        if (connectErrorhandler) connectErrorhandler("Exception: " + text);
        Tell(&Listener::OnConnectErrorWithMsg, text);
    }
}

void GameSocketIOClient::AttachHandlers() {
    socket_->connected.Add(this, &GameSocketIOClient::OnConnect);
    socket_->connectError.Add(this, [this](const std::string& error) {
        Trace("EVENT_CONNECT_ERROR");
        Log::Info("Connect error {}", error);
        OnConnectFailure(error);
    });
    socket_->connectTimeout.Add(this, [this](const std::string& error) {
        Trace("EVENT_CONNECT_TIMEOUT");
        Log::Info("Connect timeout {}", error);
        OnConnectFailure(error);
    });
    socket_->disconnected.Add(this, &GameSocketIOClient::OnDisconnect);
    socket_->reconnected.Add(this, &GameSocketIOClient::OnReconnect);
    socket_->reconnectAttempt.Add(this, &GameSocketIOClient::OnReconnectAttempt);
    socket_->ping.Add(this, [this] { lastPingDateTime_ = DateTime::Now(); });
    socket_->pong.Add(this, [this] {
        // Measures from the latest ping, whose time the handler above stored, and drops the
        // fraction of a millisecond.
        lastPingDelayInMillis_ = static_cast<int64_t>((DateTime::Now() - lastPingDateTime_).TotalMilliseconds());
    });
    socket_->event.Add(this, &GameSocketIOClient::OnEvent);
}

void GameSocketIOClient::Disconnect() {
    // Both flags fall before Close, so a listener told of the closing already reads the client as
    // neither connecting nor reconnecting.
    connecting_ = reconnecting_ = false;
    const Ref<SocketIoClient> closing = socket_.get();
    if (closing) closing->Close();
    // Closing told the listeners, one of which may already have dropped this socket and opened another.
    if (closing) socket_.reset();
}

// Listeners go first so that the closing in Disconnect reaches none of them, and pending requests
// end without their error handlers being run.
void GameSocketIOClient::Destroy() {
    RemoveAllListener();
    RemoveAllRequestHandlers();
    Disconnect();
}

void GameSocketIOClient::RemoveListener(const Ref<Listener>& listener) {
    // Takes out the first match only, so a listener added twice is still told once afterwards. An
    // unknown listener is ignored.
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end()) listeners_.erase(found);
}

bool GameSocketIOClient::IsConnected() const { return socket_ && socket_->IsOpen(); }

std::string GameSocketIOClient::GetSocketID() const { return socket_ ? socket_->Id() : ""; }

DateTime GameSocketIOClient::GetServerTime() const {
    // The stored difference is local minus server, hence the minus sign: with the local clock 3000
    // ms ahead, 12:00:10 here gives 12:00:07.
    return DateTime::Now().AddMilliseconds(-serverTimeDifferenceInMilliseconds_);
}

void GameSocketIOClient::Trace(std::string_view event) const {
    Log::Warning("GameSocketIOClient.Connect - {}: socket[{}] connecting[{}]", event, TrueOrFalse(socket_ != nullptr),
                 TrueOrFalse(connecting_));
}

void GameSocketIOClient::OnConnect() {
    Trace("EVENT_CONNECT");
    Log::Info("Connected to server");
    // Lowers the flag before telling, so a later connect event on the same socket is logged but
    // not announced as a first connection.
    if (std::exchange(connecting_, false)) Tell(&Listener::OnConnected);
}

void GameSocketIOClient::OnConnectFailure(const std::string& error) {
    Tell(&Listener::OnConnectError);
    Tell(&Listener::OnConnectErrorWithMsg, error);
    // Gives up only while the first connection is being made. Once connected, a failure leaves the
    // socket in place so that reconnect events can still arrive.
    if (connecting_) Disconnect();
}

void GameSocketIOClient::OnDisconnect(const std::string& reason) {
    Trace("EVENT_DISCONNECT");
    Log::Info("Client disconnected: {}", reason);
    const bool byServer = reason == DisconnectReason::kByServer;
    Tell(&Listener::OnDisconnected, reason, byServer);
    // Only a disconnect by the server drops the socket; after any other reason it stays, and a
    // later OnReconnect can follow.
    if (byServer) Disconnect();
}

void GameSocketIOClient::OnReconnect() {
    Trace("EVENT_RECONNECT");
    reconnecting_ = false;
    Log::Info("Reconnected to server");
    Tell(&Listener::OnReconnected);
}

void GameSocketIOClient::OnReconnectAttempt(int attempt) {
    Trace("EVENT_RECONNECT_ATTEMPT");
    Log::Info("Reconnect attempts: {}", attempt);
    reconnecting_ = true;
    Tell(&Listener::OnReconnectAttempt, attempt);
    // With the default limit of 100, attempts 1 to 100 go on; attempt 101 is still announced to
    // listeners and then ends the connection.
    if (attempt > maxReconnectAttempts_) Disconnect();
}

void GameSocketIOClient::OnEvent(const std::string& event, const std::string& text) {
    if (event != SocketEvent::kResponseLogin && event != SocketEvent::kResponseMessage) return;
    Log::Warning("GameSocketIOClient.Connect - socket[True] {}: {}", event, DateTime::Now().ToString());
    // Covers more than parsing: response handlers and listeners run inside OnPacket too, so what
    // they throw as a std::exception is logged here and does not reach the socket.
    try {
        if (!text.empty()) OnPacket(event == SocketEvent::kResponseLogin, text);
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Warning, failure.what());
    }
}

void GameSocketIOClient::OnPacket(bool isLogin, const std::string& text) {
    const auto packet = model::ResponsePacket::FromData(text);
    const ResponsePtr response = packet ? packet->GetMessage() : nullptr;
    if (!response) return Log::Info("Invalid Response {}", isLogin ? "Login" : "Message");
    // ReceiveResponse is an argument, so it finishes before Tell starts: the request's own handler
    // runs first, then the listeners.
    if (!isLogin) return Tell(&Listener::OnResponseMessage, ReceiveResponse(response), response);

    const auto login = model::As<model::ResponseLogin>(response);
    // Leaves before ReceiveResponse, so a login reply of another class does not settle its
    // request, which stays pending until its time-out.
    if (!login) return Log::Info("Invalid Response Login type : {}", response->_class.c_str());
    Tell(&Listener::OnResponseLogin, ReceiveResponse(response), login);
}

void GameSocketIOClient::RequestLogin(const LoginRequestPtr& request, ResponseHandler handler,
                                      ErrorHandler errorHandler, int64_t timeoutMs) {
    // Listeners hear only of a request that was really emitted; a refused one is silent for them.
    if (SendRequest(SocketEvent::kRequestLogin, request, std::move(handler), std::move(errorHandler), timeoutMs)) {
        Tell(&Listener::OnRequestLogin, request);
    }
}

// Travels on the login event but, unlike RequestLogin, is not announced to listeners.
void GameSocketIOClient::RequestUnbindLogin(const std::shared_ptr<model::RequestUnbindLogin>& request,
                                            ResponseHandler handler, ErrorHandler errorHandler, int64_t timeoutMs) {
    SendRequest(SocketEvent::kRequestLogin, request, std::move(handler), std::move(errorHandler), timeoutMs);
}

void GameSocketIOClient::RequestServerStatus(ResponseHandler handler, ErrorHandler errorHandler, int64_t timeoutMs) {
    const RequestPtr request = std::make_shared<model::RequestServerStatus>();
    if (SendRequest(SocketEvent::kRequestServerStatus, request, std::move(handler), std::move(errorHandler),
                    timeoutMs)) {
        Tell(&Listener::OnRequestMessage, request);
    }
}

void GameSocketIOClient::RequestMessage(const RequestPtr& request, ResponseHandler handler, ErrorHandler errorHandler,
                                        int64_t timeoutMs) {
    if (SendRequest(SocketEvent::kRequestMessage, request, std::move(handler), std::move(errorHandler), timeoutMs)) {
        Tell(&Listener::OnRequestMessage, request);
    }
}

bool GameSocketIOClient::SendRequest(std::string_view event, const RequestPtr& request, ResponseHandler handler,
                                     ErrorHandler errorHandler, int64_t timeoutMs) {
    if (!socket_ || !request) {
        // The socket is tested first, so a null request without a socket reports "UNINITIALIZED".
        if (errorHandler) errorHandler(socket_ ? "ERR_INVALID_PARAMS" : "UNINITIALIZED");
        return false;
    }
    const std::string id = request->requestID;
    // The first request with this id keeps its handlers and timer. The discarded one gets no error
    // callback, only the false result.
    if (pendingRequests_.contains(id)) {
        Log::Info("Duplicate request detected, discard: {} id:{}", request->_class.c_str(), id);
        return false;
    }
    // The timer takes seconds, so 1500 ms becomes 1.5. It captures the id and not the entry, which
    // may be gone by the time it fires.
    const Timer timer = Timer::After(
        this, timeoutMs / 1000.0, [this, id] { OnTimedOut(id); }, Clock::Real);
    // Filed before Emit, so that a reply finds its entry however soon it comes.
    pendingRequests_[id] = {request, std::move(handler), std::move(errorHandler), timer};
    socket_->Emit(event, model::RequestPacket(GetSocketID(), *request).ToData());
    return true;
}

RequestPtr GameSocketIOClient::ReceiveResponse(const ResponsePtr& response) {
    // Runs before the id is looked at, so pushed messages correct the clock as well. MinValue
    // marks a response that carries no server time.
    if (response->responseServerTime != DateTime::MinValue()) FollowServerClock(response->responseServerTime);
    // The entry leaves the map before its handler runs, so the handler may send again under the
    // same id, and a late time-out finds nothing.
    auto pending = response->requestID.IsNull() ? std::nullopt : Take(response->requestID);
    if (!pending) return nullptr;
    pending->timer.Cancel();
    if (pending->responseHandler) pending->responseHandler(response);
    return pending->requestMessage;
}

/// The smallest difference seen is the one with the least travel time in it.
void GameSocketIOClient::FollowServerClock(DateTime serverTime) {
    const double difference = (DateTime::Now() - serverTime).TotalMilliseconds();
    double& known = serverTimeDifferenceInMilliseconds_;
    // Zero stands for not yet known. With 3000 known, 3200 is ignored as a slower reply, 2900 is
    // adopted as a faster one, and 8100 is adopted because it lies 5100 above, past the jump
    // limit. Exactly 8000 is still ignored.
    if (known == 0 || difference < known || difference - known > kClockJumpMs) known = difference;
}

void GameSocketIOClient::OnTimedOut(const std::string& requestID) {
    // An id that was answered or removed meanwhile yields nothing, so the error handler cannot
    // follow a response handler.
    auto pending = Take(requestID);
    if (!pending) return;
    pending->timer.Cancel();
    if (pending->errorHandler) pending->errorHandler("ERR_TIMEOUT");
}

// Hands the whole entry to the caller and runs neither handler; an unknown id is logged and gives
// nullopt.
std::optional<GameSocketIOClient::PendingRequest> GameSocketIOClient::RemoveRequestHandler(
    const std::string& requestID) {
    auto pending = Take(requestID);
    if (!pending) Log::Info("Remove request handler failed - requestID: {}", requestID);
    return pending;
}

void GameSocketIOClient::RemoveAllRequestHandlers() {
    for (auto& [id, pending] : pendingRequests_) pending.timer.Cancel();
    pendingRequests_.clear();
}

std::optional<GameSocketIOClient::PendingRequest> GameSocketIOClient::Take(const std::string& requestID) {
    // Finds and unlinks the entry in one step. A second caller with the same id gets nullopt,
    // which is what lets a request be settled once only.
    auto entry = pendingRequests_.extract(requestID);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

}  // namespace Vantrel::Kestova
