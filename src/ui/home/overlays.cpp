/*
 * Draws two readouts over the game and keeps both across scenes. The log starts with a version and
 * a status line, and on slow updates it waits for a socket to exist, then subscribes to the
 * socket's events once. From there each event passes through a handler into AddRow, which clones a
 * template row and drops the oldest rows beyond the limit. The ping readout has no events: a
 * repeating timer reads the socket's round trip and redraws the label and the mark.
 */
#include "ui/home/overlays.h"

#include "core/model/login.h"
#include "core/net/game_socket.h"
#include "core/net/server_environment.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kTimePattern = "HH:mm:ss";

// A missing socket and a dropped one both give false here; StatusLine tells them apart.
bool SocketConnected() { return GameSocket::Current && GameSocket::Current->Connected(); }

}  // namespace

// The network log

std::string NetworkLogScreenController::VersionLine() {
    std::string line = fmt::format("ver: {}({} build) -- s_env: ", Device::Facts().version,
                                   Settings::DevelopmentBuild() ? "dev" : "prod");
    // Until both the socket and the environment exist, the line ends after "s_env: ". Subscribe
    // draws it again for that reason.
    if (GameSocket::Current && ServerEnvironment::Current) line += NameOf(ServerEnvironment::Current->Environment);
    return line;
}

std::string NetworkLogScreenController::StatusLine() {
    const std::string_view status = !GameSocket::Current               ? "No connection socket"
                                    : GameSocket::Current->Connected() ? "Connected"
                                                                       : "Disconnected";
    return fmt::format("Status: {}", status);
}

// "game.lobby.JoinRequest" gives "JoinRequest". A name without a dot comes back whole, and one
// that ends in a dot gives an empty string.
std::string NetworkLogScreenController::ShortTypeName(std::string_view fullName) {
    const size_t dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

void NetworkLogScreenController::Bind() {
    GetNode()->KeepAcrossScenes();
    SetText(Item("[Version]"), VersionLine());
    SetText(Item("[Status]"), StatusLine());
}

void NetworkLogScreenController::SlowUpdate() {
    // The screen can open before there is a socket, so each slow update tries again. The flag
    // keeps a second subscription from logging each event twice.
    if (!subscribed_ && GameSocket::Current) Subscribe();
    SetText(Item("[Status]"), StatusLine());
}

void NetworkLogScreenController::Subscribe() {
    GameSocket& socket = *GameSocket::Current;
    subscribed_ = true;
    // Builds a handler that logs a fixed text. The text is owned by the handler, but the row name
    // is only a view, so pass a literal or something that outlives the subscription. The server
    // time is read when the event fires, not here.
    const auto connection = [this](std::string_view row, std::string text) {
        return [this, row, text = std::move(text)] { AddRow(row, GameSocket::ServerTime(), text); };
    };
    socket.OnConnectedEvent.Add(this, connection("[Connected Log]", "Connected to server"));
    socket.OnReconnectedEvent.Add(this, connection("[Connected Log]", "Reconnected to server"));
    socket.OnDisconnectedEvent.Add(this, [this](const std::string& reason, bool) {
        AddRow("[Disconnected Log]", GameSocket::ServerTime(), "Disconnected from server: " + reason);
    });
    socket.OnConnectErrorEvent.Add(this, connection("[Disconnected Log]", "Error while connect to server"));
    // The login events carry their own pointer types; the lambdas convert them so that logins
    // share the handlers of ordinary messages.
    socket.OnRequestLoginEvent.Add(this, [this](const LoginRequestPtr& request) { OnRequest(request); });
    socket.OnLoginEvent.Add(this, [this](const LoginResponsePtr& response) { OnResponse(response); });
    socket.OnRequestMessageEvent.Add(this, &NetworkLogScreenController::OnRequest);
    socket.OnMessageEvent.Add(this, &NetworkLogScreenController::OnResponse);
    SetText(Item("[Version]"), VersionLine());
}

void NetworkLogScreenController::OnRequest(const RequestPtr& request) {
    // The row carries the time the request was scheduled, which can differ from the moment the row
    // is added.
    AddRow("[Client Log]", request->requestScheduledTime, ShortTypeName(request->_class));
}

void NetworkLogScreenController::OnResponse(const ResponsePtr& response) {
    const bool hasStatus = response->responseStatus.HasValue();
    // A response without a status is not a failure: it goes to the plain server row with its type
    // name alone. "SUCCESS" uses the same row with the status added, and any other status goes to
    // the error row.
    const bool failed = hasStatus && response->responseStatus != "SUCCESS";
    std::string text = ShortTypeName(response->_class);
    if (hasStatus) text += " " + response->responseStatus;
    AddRow(failed ? "[Server Error Log]" : "[Server Log]", response->responseServerTime, text);
}

// The status line is refreshed before the row is made, so it follows the event even if the
// template is absent. A row reads like "12:05:09: Connected to server".
void NetworkLogScreenController::AddRow(std::string_view templateName, DateTime time, std::string_view text) {
    SetText(Item("[Status]"), StatusLine());
    sb_.clear();
    sb_ += time.ToString(kTimePattern);
    sb_ += ": ";
    sb_ += text;
    const Ref<Node> row = CreateFromTemplate(templateName, "[Logs]");
    if (!row) return;
    SetText(row, sb_);
    logs_.push_back(row);
    // With maxLog at 10, the eleventh row removes the first. It is a loop because maxLog is
    // public: lowered from 10 to 5, the next row trims the log to 5 at once.
    while (static_cast<int>(logs_.size()) > maxLog) {
        if (const Ref<Node> oldest = logs_.front()) oldest->Destroy();
        logs_.pop_front();
    }
}

void NetworkLogScreenController::OnDestroy() {
    Screen::OnDestroy();
    if (!GameSocket::Current) return;
    subscribed_ = false;
    GameSocket& socket = *GameSocket::Current;
    // The handlers hold a raw pointer to this screen, so they must go before it does. Keep this
    // list equal to the events in Subscribe: one left out would call into a destroyed screen.
    for (SignalBase* event : std::initializer_list<SignalBase*>{
             &socket.OnConnectedEvent, &socket.OnReconnectedEvent, &socket.OnDisconnectedEvent,
             &socket.OnConnectErrorEvent, &socket.OnRequestLoginEvent, &socket.OnLoginEvent,
             &socket.OnRequestMessageEvent, &socket.OnMessageEvent}) {
        event->RemoveAll(this);
    }
}

// The ping overlay

void PingOverlayController::Initialize(const NoOption& option) {
    Screen::Initialize(option);
    // Before the start there are no children to draw on, and Bind sets the schedule itself.
    if (Started()) Schedule();
}

void PingOverlayController::Bind() {
    GetNode()->KeepAcrossScenes();
    statusIcon_ = Item<Image>("[Status Icon]");
    pingLabel_ = Item<Text>("[Ping Label]");
    SetActive(Item("[Status Icon]"), false);
    Schedule();
}

void PingOverlayController::Schedule() {
    // Cancelling first keeps a single timer running however often the screen is initialized.
    schedule_.Cancel();
    schedule_ = Timer::Every(
        this, 0, kPeriodSeconds, [this] { UpdatePing(); }, Clock::Real);
}

void PingOverlayController::UpdatePing() {
    const Ref<Node> icon = Item("[Status Icon]");
    // Returning here also guards the use of GameSocket::Current below.
    if (!SocketConnected()) {
        SetText(Item("[Ping Label]"), "-ms");
        SetColor(icon, kGrey);
        return;
    }
    const int64_t ping = GameSocket::Current->Ping();
    SetText(Item("[Ping Label]"), fmt::format("{}ms", ping));
    // The mark appears from 300 ms: 299 hides it, 300 to 599 is yellow, and 600 or more is red.
    // The green is set while the mark is hidden.
    SetActive(icon, ping >= kWeakMs);
    SetColor(icon, ping < kWeakMs ? kGreen : ping < kBadMs ? kYellow : kRed);
}

}  // namespace Vantrel::Kestova::UI
