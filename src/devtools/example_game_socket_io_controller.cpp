/*
 * Runs a guest session over one socket client: a timer opens the connection, each connection that
 * stands sends a login, and a successful login fills in the shown player and the example config.
 * The listener calls only post to the main thread, and the posted work does the printing, the
 * login and the reconnect check there. The first instance survives scene changes and owns the
 * client, while a later duplicate destroys itself before it makes one. When the client has stopped
 * trying by itself, a timer kept here starts the connection again.
 */
#include "devtools/example_game_socket_io_controller.h"

#include "core/codec/codec_util.h"
#include "core/model/login.h"
#include "devtools/tool_replies.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"

namespace Vantrel::Kestova::DevTools {
namespace {

// Counted from OnStart; the client and its listener are already set up in OnCreate, so the first
// connection event finds its receiver.
constexpr double kConnectDelaySeconds = 1;
/// The longest that the socket client waits between two attempts of its own to reconnect.
constexpr int kConnectAgainSeconds = 5;

}  // namespace

void ExampleGameSocketIOController::Describe(Fields& f) {
    f("socketIOUrl", socketIOUrl)("playerIDText", playerIDText)("playerNameText", playerNameText)(
        "nameInput", nameInput)("debugText", debugText)("setNameButton", setNameButton);
}

void ExampleGameSocketIOController::OnCreate() {
    // A second copy, as when its scene is loaded again, removes itself before it has a client or a
    // button handler.
    if (instance && instance.Get() != this) {
        GetNode()->Destroy();
        return;
    }
    instance = Ref(this);
    GetNode()->KeepAcrossScenes();
    // The setting is read only when the component's own field is empty.
    const std::string url = socketIOUrl.empty() ? Settings::Text("server.url") : socketIOUrl;
    socketIOClient_ = std::make_unique<GameSocketIOClient>(url);
    socketIOClient_->AddListener(Ref<ExampleGameSocketIOController>(this));
    if (setNameButton) setNameButton->onClick.Add(this, &ExampleGameSocketIOController::SetName);
}

void ExampleGameSocketIOController::OnStart() {
    Timer::After(this, kConnectDelaySeconds, [this] { Connect(); });
}

void ExampleGameSocketIOController::OnDestroy() {
    // A duplicate that left OnCreate early has no client, hence the test. The client is told to
    // shut down before the reset gives it up.
    if (socketIOClient_) socketIOClient_->Destroy();
    socketIOClient_.reset();
    // The end of a duplicate must not clear the reference to the instance that stays.
    if (instance.Get() == this) instance = nullptr;
}

void ExampleGameSocketIOController::Connect() {
    if (socketIOClient_) socketIOClient_->Connect();
}

void ExampleGameSocketIOController::SetName() {
    if (!socketIOClient_ || !socketIOClient_->IsConnected()) return Print("Not connected");
    const std::string name = nameInput ? nameInput->GetText() : std::string();
    // The length is taken in characters, so two accented letters are too short even at four bytes,
    // and three characters are the least that is sent. With no input field the name is empty and
    // stops here as well.
    if (Utf8::Length(name) <= 2) return Print("Name too short");
    // No handler goes with the request; the reply is taken up in OnMessage.
    socketIOClient_->RequestMessage(std::make_shared<ExampleRequestSetName>(name), nullptr, nullptr, kToolTimeoutMs);
}

void ExampleGameSocketIOController::UpdatePlayer(const std::shared_ptr<ExamplePlayer>& shown) {
    // A null is stored too: after a record that did not unpack, Player() gives null while the
    // texts still show the player before.
    player_ = shown;
    if (!shown) return;
    if (playerIDText) playerIDText->SetText(shown->_id);
    if (playerNameText) playerNameText->SetText(shown->playerName);
}

void ExampleGameSocketIOController::Print(const std::string& line) {
    Log::Info("{}", line);
    if (!debugText) return;
    // A log that scrolls and is read at its end stays there as lines come.
    const Ref<ScrollView> view = debugText->GetNode()->GetComponentInParent<ScrollView>();
    // Measured before the text grows, because afterwards the old end is no longer the end. A
    // reader who has scrolled up is left in place.
    const bool atEnd = view && !view->CanScrollOn();
    debugText->SetText(debugText->GetText() + line + "\n");
    if (atEnd) view->SetVerticalNormalizedPosition(0);
}

// ---- The socket client's calls, which come on its threads: each is handed to the main thread.

void ExampleGameSocketIOController::OnConnected() {
    Dispatcher::Post(this, [this] {
        Print("SocketIO Connected");
        LogIn();
    });
}

void ExampleGameSocketIOController::OnDisconnected(const std::string& reason, bool /*isServerDisconnected*/) {
    // The reason is copied into the closure, since the caller's string may be gone when the main
    // thread gets to it.
    Dispatcher::Post(this, [this, reason] { Print("SocketIO Disconnected: " + reason); });
}

void ExampleGameSocketIOController::OnConnectError() {
    Dispatcher::Post(this, [this] {
        Print("SocketIO ConnectError");
        // The client's state is looked at when this runs, not when the error came, so a connection
        // that has recovered in between is left alone.
        ConnectAgainIfGivenUp();
    });
}

void ExampleGameSocketIOController::OnReconnectAttempt(int attempt) {
    Dispatcher::Post(this, [this, attempt] {
        Print("ReconnectAttempt: " + std::to_string(attempt));
        ConnectAgainIfGivenUp();
    });
}

void ExampleGameSocketIOController::OnReconnected() {
    Dispatcher::Post(this, [this] {
        Print("SocketIO Reconnected");
        // The server knows a login by its connection: the new one needs its own.
        LogIn();
    });
}

void ExampleGameSocketIOController::OnResponseLogin(const RequestPtr& /*request*/, const LoginResponsePtr& response) {
    // Without a reply nothing is posted. Otherwise the closure takes its own copy of the pointer
    // along to the main thread.
    if (!response) return;
    Dispatcher::Post(this, [this, response] { OnLogin(*response); });
}

void ExampleGameSocketIOController::OnResponseMessage(const RequestPtr& /*request*/, const ResponsePtr& response) {
    if (!response) return;
    Dispatcher::Post(this, [this, response] { OnMessage(*response); });
}

// ---- On the main thread

void ExampleGameSocketIOController::ConnectAgainIfGivenUp() {
    // A first connection that never opened, or the last attempt to reconnect, leaves the client with no socket and
    // nothing under way; a disconnection by the server is its own choice and stays final.
    if (!socketIOClient_ || socketIOClient_->IsConnected() || socketIOClient_->IsConnecting() ||
        socketIOClient_->IsReconnecting() || connectAgain_.Pending())
        return;
    Print("Connecting again in " + std::to_string(kConnectAgainSeconds) + " s");
    // While this timer is pending the test above turns other calls away, so three errors within
    // the 5 seconds lead to one new Connect.
    connectAgain_ = Timer::After(this, kConnectAgainSeconds, [this] { Connect(); });
}

void ExampleGameSocketIOController::LogIn() {
    const std::string id = Device::UniqueIdentifier();
    // The token follows from the id, so nothing secret is kept.
    socketIOClient_->RequestLogin(
        std::make_shared<model::RequestLogin>("GUEST", id, CodecUtil::Sha1(id), Device::Facts().platformName, id,
                                              "Unknown", WireString()),
        nullptr, nullptr, kToolTimeoutMs);
}

void ExampleGameSocketIOController::OnLogin(const model::ResponseLogin& response) {
    if (!Succeeded(response)) return Print("Login failed : " + std::string(response.responseStatus));
    Print("Login Success");
    UpdatePlayer(ExamplePlayer::FromData(response.responsePlayerData));
    // The player is already shown at this point, so a login whose config cannot be read still
    // counts. A text that did not unpack and a config without its example section are both
    // reported as missing.
    gameConfig_ = ExampleGameConfig::FromData(response.responseGameConfigData);
    if (!gameConfig_ || !gameConfig_->configExample) return Print("Config cohort : missing");
    Print("Config cohort : " + std::to_string(gameConfig_->configExample->configExampleCohort));
}

void ExampleGameSocketIOController::OnMessage(const model::ResponseMessage& response) {
    // Success is tested before the class: a refused name change is printed with its class and
    // status and leaves the shown player as it was.
    if (!Succeeded(response)) {
        return Print("Response failed : " + std::string(response._class) + " : " +
                     std::string(response.responseStatus));
    }
    if (const auto* renamed = response.As<ExampleResponseSetName>()) {
        Print("ResponseSetName Success");
        UpdatePlayer(renamed->responsePlayer);
        return;
    }
    Print("Response unknown message type : " + std::string(response._class));
}

}  // namespace Vantrel::Kestova::DevTools
