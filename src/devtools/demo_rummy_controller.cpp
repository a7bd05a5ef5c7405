/*
 * Runs a debug console in a scene: button callbacks build requests and pass them to the socket
 * client, whose listener calls post the replies to the main thread. There OnLogin and OnMessage
 * replace the cached player, table and match through the three Update methods, which also redraw
 * the text dumps. A few requests carry their own handler, for replies that OnMessage has no branch
 * for. Login depends on the server status, which is requested once the socket connects, so the
 * order is connect, status, login, and then the requests that need a player.
 */
#include "devtools/demo_rummy_controller.h"

#include <fmt/core.h>
#include <filesystem>
#include <fstream>

#include "core/codec/codec_util.h"
#include "core/codec/json_util.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/log_masking.h"
#include "devtools/demo_lists.h"
#include "devtools/demo_util.h"
#include "devtools/tool_replies.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"

namespace Vantrel::Kestova::DevTools {
namespace {

using namespace model;

constexpr double kConnectDelaySeconds = 1;
// Counted in bytes of the string, not in characters; Print cuts what goes beyond it.
constexpr size_t kLongestLine = 10000;
constexpr int kDefaultLobbyNum = 999;

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

// A missing field reads the same as a blank one, so callers that must tell them apart test the
// reference first.
std::string TextOf(const Ref<TextInput>& input) { return input ? Strings::Trim(input->GetText()) : std::string(); }

// Lets a scene leave out any label: a null reference is passed over.
void Show(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

/// A number typed into a field: the fallback when the field is missing or empty, nothing when it is no integer.
std::optional<int> NumberIn(const Ref<TextInput>& input, int fallback) {
    // With a fallback of 999, a field holding only spaces gives 999, "12" gives 12 and "abc" gives
    // nothing.
    const std::string text = TextOf(input);
    return text.empty() ? std::optional(fallback) : Strings::ParseInt(text);
}

}  // namespace

// The strings repeat the member names; a new public field stays unknown to the visitor until it is
// added here too.
void DemoRummyController::Describe(Fields& f) {
    f("connectLocal", connectLocal)("connectDev", connectDev)("socketIOUrlLocal", socketIOUrlLocal)(
        "socketIOUrlDev", socketIOUrlDev)("socketIOUrl", socketIOUrl);
    f("loginIDInput", loginIDInput)("playerInfoText", playerInfoText)("nameInput", nameInput)(
        "avatarInput", avatarInput)("debugText", debugText)("joinTableText", joinTableText)(
        "tableInfoText", tableInfoText)("lobbyNumText", lobbyNumText)("chipsBoostText", chipsBoostText);
    f("player4Toggle", player4Toggle)("player3Toggle", player3Toggle)("requestPlayerToggle", requestPlayerToggle)(
        "requestTableToggle", requestTableToggle)("requestMatchToggle", requestMatchToggle);
    f("matchPlayersInfoText", matchPlayersInfoText)("matchDataText", matchDataText)("shopController", shopController)(
        "mailController", mailController)("matchTable", matchTable);
}

// Keeps a single console alive across scene changes. A second one destroys its own node and
// returns before it builds a client, so it opens no connection and binds no buttons.
void DemoRummyController::OnCreate() {
    if (instance && instance.Get() != this) {
        GetNode()->Destroy();
        return;
    }
    instance = Ref(this);
    GetNode()->KeepAcrossScenes();
    // The local flag wins over the dev flag. An empty choice falls straight to the setting: with
    // both flags on and socketIOUrlLocal empty, the dev address is not tried.
    std::string url = connectLocal ? socketIOUrlLocal : connectDev ? socketIOUrlDev : socketIOUrl;
    if (url.empty()) url = Settings::Text("server.url");
    Print("Initiate GameSocketIOClient url: " + url);
    socketIOClient_ = std::make_unique<GameSocketIOClient>(url);
    // Registered before OnStart schedules the first Connect, so the console hears that
    // connection's events from the beginning.
    socketIOClient_->AddListener(Ref<DemoRummyController>(this));
    BindControls();
}

// Finds the controls by their bracketed node names, so renaming a node in the scene unhooks it. A
// missing node, or one without the expected component, is skipped without a message.
void DemoRummyController::BindControls() {
    // The controls are the console's siblings in its scene.
    const Ref<Node> scene = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
    // The scene is captured by reference, which holds only because this helper is used within
    // BindControls. The stored callbacks must not capture it.
    const auto click = [this, &scene](std::string_view name, std::function<void()> call) {
        const Ref<Node> node = scene->FindDescendant(name);
        if (const Ref<Button> button = node ? node->GetComponent<Button>() : nullptr) {
            button->onClick.Add(this, std::move(call));
        }
    };
    // The member pointer is captured by value in the inner lambda, since the click comes long
    // after this helper has gone.
    const auto bind = [this, &click](std::string_view name, void (DemoRummyController::*operation)()) {
        click(name, [this, operation] { (this->*operation)(); });
    };
    // The mail and shop references are tested at each click rather than at binding time, so they
    // may be empty here.
    click("[Claim All Btn]", [this] {
        if (mailController) mailController->ClaimAllMails();
    });
    click("[Close Mailbox Btn]", [this] {
        if (mailController) mailController->Close();
    });
    click("[Close Shop Btn]", [this] {
        if (shopController) shopController->GetNode()->SetActive(false);
    });
    bind("[Connect Btn]", &DemoRummyController::Reconnect);
    bind("[Disconnect Btn]", &DemoRummyController::Disconnect);
    bind("[Login ID Btn]", &DemoRummyController::LoginWithID);
    bind("[Login Guest Btn]", &DemoRummyController::LoginAsGuest);
    bind("[Set Name Btn]", &DemoRummyController::SetName);
    bind("[Set Avatar Btn]", &DemoRummyController::SetAvatar);
    bind("[Join Table Btn]", &DemoRummyController::JoinTable);
    bind("[Leave Table Btn]", &DemoRummyController::LeaveTable);
    bind("[Auto Action Btn]", &DemoRummyController::AutoAction);
    bind("[Clear Data Btn]", &DemoRummyController::ClearData);
    bind("[Request Data Btn]", &DemoRummyController::RequestData);
    bind("[Exchanges Btn]", &DemoRummyController::RequestPlayerCurrencyExchanges);
    bind("[Shop Btn]", &DemoRummyController::OpenShop);
    bind("[Mailbox Btn]", &DemoRummyController::OpenMailbox);
    bind("[Connected Btn]", &DemoRummyController::IsConnected);
    bind("[Ping Btn]", &DemoRummyController::GetLastPingDelayInMillis);
    // Same lookup as for the buttons, but the operation also receives the new state of the toggle.
    const auto toggle = [this, &scene](std::string_view name, void (DemoRummyController::*operation)(bool)) {
        const Ref<Node> node = scene->FindDescendant(name);
        if (const Ref<Toggle> control = node ? node->GetComponent<Toggle>() : nullptr) {
            control->onValueChanged.Add(this, [this, operation](bool on) { (this->*operation)(on); });
        }
    };
    toggle("[Match Table Toggle]", &DemoRummyController::ToggleMatchTable);
    toggle("[Event Test Toggle]", &DemoRummyController::TestButtonMethod);
}

// Draws the three "null" dumps first, so the labels have defined text before any reply comes in.
void DemoRummyController::OnStart() {
    UpdatePlayer(nullptr);
    UpdateTable(nullptr);
    UpdateMatch(nullptr);
    Timer::After(this, kConnectDelaySeconds, [this] { Connect(); });
}

// Also runs for a duplicate that OnCreate turned away: it has no client, and the comparison keeps
// it from clearing the reference to the surviving console.
void DemoRummyController::OnDestroy() {
    if (socketIOClient_) socketIOClient_->Destroy();
    socketIOClient_.reset();
    if (instance.Get() == this) instance = nullptr;
}

// ---- The buttons

void DemoRummyController::Connect() {
    if (!socketIOClient_) return;
    // The handler only reports the error; no further attempt is started here.
    socketIOClient_->Connect(
        Guard(this, [this](const std::string& message) { Print("ConnectErrorHandler errMsg: " + message); }));
}

// Forgets the session's data and redraws before closing the socket. The server status and the game
// configuration stay cached.
void DemoRummyController::Disconnect() {
    match_ = nullptr;
    table_ = nullptr;
    player_ = nullptr;
    UpdateMatch(nullptr);
    UpdateTable(nullptr);
    UpdatePlayer(nullptr);
    Print("Deleted cached player, table, and match. Disconnecting SocketIO");
    if (socketIOClient_) socketIOClient_->Disconnect();
}

void DemoRummyController::IsConnected() {
    // Without a client this logs False.
    Log::Info("IsConnected: {}", TrueOrFalse(socketIOClient_ && socketIOClient_->IsConnected()));
}

// Written to the log only, not to the debug text; 0 also stands for having no client.
void DemoRummyController::GetLastPingDelayInMillis() {
    Log::Info("Last ping delay (ms): {}", socketIOClient_ ? socketIOClient_->GetLastPingDelayInMillis() : 0);
}

void DemoRummyController::LoginWithID() {
    if (!loginIDInput) return Print("Invalid LoginID, minimum 1 character");
    std::string id = TextOf(loginIDInput);
    // A blank field gets a new random id. It is written back to the field below, so pressing the
    // button again logs in with the same id instead of making another.
    if (id.empty()) id = "Demo_" + Device::NewGuid();
    loginIDInput->SetText(id);
    Login(id);
}

void DemoRummyController::LoginAsGuest() {
    if (!socketIOClient_ || !socketIOClient_->IsConnected()) return Print("Not Connected");
    Login(Device::UniqueIdentifier());
}

// Both login buttons end here. The status is filled in by OnMessage from the reply to the request
// that OnConnected sends, so a login is turned away until that reply has arrived. No handlers are
// passed with the request: the outcome comes through OnResponseLogin.
void DemoRummyController::Login(const std::string& id) {
    // The player's local time is told against the server's zone, which only the status names.
    if (!configServerStatus_) return Print("Server status is missing: connect first, then log in");
    RequestLoginData data;
    const DateTime now = DateTime::Now();
    data.requestPlayerLocalTime = DateTime::FromTicks(now.Ticks())
                                      .ToLocalTime()
                                      .AddMilliseconds(-configServerStatus_->configServerTimezoneOffset);
    // The token follows from the id, so nothing secret is kept.
    socketIOClient_->RequestLogin(
        std::make_shared<RequestLogin>("GUEST", id, CodecUtil::Sha1(id), Device::Facts().platformName,
                                       Device::UniqueIdentifier(), WireString(), data.ToData()),
        nullptr, nullptr, kToolTimeoutMs);
}

// Without a client the request is dropped silently. Callers that give no handler rely on OnMessage
// to process the reply.
void DemoRummyController::Send(const std::shared_ptr<RequestMessage>& request, ResponseHandler handler) {
    if (socketIOClient_) socketIOClient_->RequestMessage(request, std::move(handler), nullptr, kToolTimeoutMs);
}

void DemoRummyController::SetName() {
    if (!socketIOClient_ || !socketIOClient_->IsConnected()) return Print("Not connected");
    const std::string name = TextOf(nameInput);
    // Measured with Utf8::Length rather than in bytes, so a short name in a non-Latin script is
    // not let through for its byte count. "Al" is refused, "Ana" is sent.
    if (Utf8::Length(name) <= 2) return Print("Name too short");
    // This handler only prints the time. The new player from the same reply is stored by
    // OnMessage.
    Send(std::make_shared<RequestSetName>(name), Guard(this, [this](const ResponsePtr& response) {
             if (!response || !response->Is<ResponseSetName>()) return;
             const DateTime time = socketIOClient_ ? socketIOClient_->GetServerTime().ToLocalTime() : DateTime::Now();
             Print("Server time: " + time.ToString("D") + " " + time.ToString("T"));
         }));
}

void DemoRummyController::SetAvatar() {
    if (!socketIOClient_ || !socketIOClient_->IsConnected()) return Print("Not connected");
    if (!avatarInput) return Print("Avatar input text reference not set");
    // OnMessage has no branch for this reply, so it is handled here. The work is posted to the
    // main thread because it changes the cached player and a label; the captured pointer keeps the
    // response alive until then.
    Send(std::make_shared<RequestSetAvatar>(TextOf(avatarInput)), [this](const ResponsePtr& response) {
        Dispatcher::Post(this, [this, response] {
            const auto reply = As<ResponseSetAvatar>(response);
            // A refusal carries no player: the cached one stays.
            if (!reply || !Succeeded(*reply) || !reply->responsePlayer) {
                return Print("Set avatar failed: " + (response ? std::string(response->responseStatus) : ""));
            }
            UpdatePlayer(reply->responsePlayer);
        });
    });
}

// Looks up in two steps: player id to seat number, then seat number to seat. The result points
// into the cached table, so it must not be kept once UpdateTable may have replaced that table.
const TablePlayer* DemoRummyController::OwnSeat() const {
    if (!player_ || !table_) return nullptr;
    const int* seat = table_->tablePlayerSeats.Find(player_->_id);
    const auto* seated = seat ? table_->tablePlayers.Find(*seat) : nullptr;
    return seated && *seated ? seated->get() : nullptr;
}

void DemoRummyController::JoinTable() {
    if (!player_) return Print("Unable to join table, player is null or lobby is not initialized from config");
    // An empty lobby field means 999 and an empty boost field 0, but text that is no integer stops
    // the request instead of falling back.
    const std::optional<int> lobbyNum = NumberIn(lobbyNumText, kDefaultLobbyNum);
    const std::optional<int> boost = NumberIn(chipsBoostText, 0);
    if (!lobbyNum || !boost) return Print("The lobby number and the chip boost must be whole numbers");
    const TablePlayer* seat = OwnSeat();
    // One button does two jobs. With no table, no own seat or a seat that is already ready, it
    // asks to join a table; with a seat that is not ready yet, it reports ready. UpdateTable picks
    // the button's label by the same test, so change both together.
    if (!table_ || !seat || seat->playerReady) {
        if (!player4Toggle || !player3Toggle) return Print("Join table / set table player ready failed");
        // The four-player toggle wins when both are on; with neither on, the type is NORMAL.
        const Lobby::LobbyType type = player4Toggle->IsOn()   ? Lobby::LobbyType::NORMAL_4P
                                      : player3Toggle->IsOn() ? Lobby::LobbyType::NORMAL_3P
                                                              : Lobby::LobbyType::NORMAL;
        Send(std::make_shared<RequestJoinTable>(type, *lobbyNum, *boost, false, false));
        Print(fmt::format("requestJoinTable - type:{} num:{} boost:{}", NameOf(type), *lobbyNum, *boost));
        return;
    }
    // Reached only with a cached table and an unready seat of one's own. The lobby type plays no
    // part here, but an invalid lobby number has already stopped the call above.
    Send(std::make_shared<RequestSetTablePlayerReady>(table_->_id, *boost, false, false));
}

void DemoRummyController::LeaveTable() {
    if (!player_ || !table_) return Print("Unable to leave table, player is null or not in table");
    // The table stays cached until the reply; OnMessage then clears it or puts the returned one in
    // its place.
    Send(std::make_shared<RequestLeaveTable>(table_->_id));
}

void DemoRummyController::AutoAction() {
    // A match without a prompt counts as over, the same reading that UpdateMatch uses for its
    // "[Match Over]" node.
    if (!player_ || !match_ || !match_->matchActionPrompt) {
        return Print("Unable to auto action, player is null or not in a match or match has ended");
    }
    // The prompt's id ties the answer to the prompt that is cached at this moment.
    Send(std::make_shared<RequestMatchAction>(match_->_id, match_->matchActionPrompt->promptID, Match::Action::AUTO,
                                              Match::MeldCriteria::RUN, -1, CardList()));
}

// Clears local caches only and sends nothing; a missing toggle counts as off. Once the player is
// cleared, the requests that need one are refused until a reply brings a player again.
void DemoRummyController::ClearData() {
    const auto on = [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); };
    if (on(requestPlayerToggle)) UpdatePlayer(nullptr);
    if (on(requestTableToggle)) UpdateTable(nullptr);
    if (on(requestMatchToggle)) UpdateMatch(nullptr);
}

void DemoRummyController::RequestData() {
    if (!player_) return Print("Player is null, try reconnect instead");
    // The reply replaces player, table and match together in OnMessage.
    Send(std::make_shared<RequestPlayerGameData>());
}

void DemoRummyController::RequestPlayerCurrencyExchanges() {
    if (!player_) return Print("Request failed, player is null");
    // The model:: prefix is required: inside this class the plain name means the method itself,
    // which hides the request type.
    Send(std::make_shared<model::RequestPlayerCurrencyExchanges>());
}

void DemoRummyController::ToggleMatchTable(bool on) {
    if (matchTable) matchTable->SetActive(on);
}

// Ignores the toggle's state, so switching it on and switching it off both run the check.
void DemoRummyController::TestButtonMethod(bool /*on*/) {
    // The configuration arrives with the login, so before that this ends in the "none in the
    // configuration" line.
    const auto event = gameConfig_ && gameConfig_->configEvent
                           ? gameConfig_->configEvent->configEvents.ValueOr("TOURNAMENT_18JOKERS")
                           : nullptr;
    if (!event) return Print("TOURNAMENT_18JOKERS: none in the configuration");
    Print("TOURNAMENT_18JOKERS: " + JsonUtil::ToJson(*event));
    // Judged by the server's clock, so a wrong device clock doesn't shift the result; the device's
    // UTC time serves only when there is no client.
    const DateTime now = socketIOClient_ ? socketIOClient_->GetServerTime() : DateTime::UtcNow();
    Print("IsEventOpen: " + TrueOrFalse(event->IsEventOpen(now)));
    Print("IsEventOngoing: " + TrueOrFalse(event->IsEventOngoing(now)));
}

void DemoRummyController::OpenShop() {
    if (!player_) return Print("Player is null");
    Print("Open Shop");
    // Only makes the shop visible. Its items were filled in by OnLogin, from the currency part of
    // the configuration.
    if (shopController) shopController->GetNode()->SetActive(true);
}

void DemoRummyController::OpenMailbox() {
    if (!player_) return Print("Player is null");
    Print("Open Mailbox");
    // Shows what InitMailbox last put there, at login or after a claim; no mail is requested here.
    if (mailController) mailController->GetNode()->SetActive(true);
}

void DemoRummyController::ExchangeCurrency(const std::string& exchangeID) {
    if (exchangeID.empty()) return Print("Invalid input exchangeID");
    // The shop closes as soon as the request is made, without waiting for the outcome, which
    // OnExchanged prints.
    if (shopController) shopController->GetNode()->SetActive(false);
    Send(std::make_shared<model::RequestExchangeCurrency>(exchangeID, WireString()),
         [this](const ResponsePtr& response) { Dispatcher::Post(this, [this, response] { OnExchanged(response); }); });
}

void DemoRummyController::ClaimMail(const std::string& mailID) {
    if (mailID.empty()) return Print("Invalid input mailID");
    // Handled like an exchange: the reply is moved to the main thread before OnMailClaimed changes
    // the cache and the mailbox.
    Send(std::make_shared<RequestClaimMail>(mailID), [this](const ResponsePtr& response) {
        Dispatcher::Post(this, [this, response] { OnMailClaimed(response); });
    });
}

void DemoRummyController::OnExchanged(const ResponsePtr& response) {
    const auto reply = As<ResponseExchangeCurrency>(response);
    // A missing reply, another reply type, a refusal and a reply without a player all end here,
    // with the cached player untouched.
    if (!reply || !Succeeded(*reply) || !reply->responsePlayer) {
        return Print("Exchange failed: " + (response ? std::string(response->responseStatus) : ""));
    }
    // A copy by value, taken before UpdatePlayer replaces the cache; it is the only record of the
    // old balances. Going from 120 gems and 5000 chips to 100 and 7000 prints gems:-20 chips:2000.
    const Player before = player_ ? *player_ : Player();
    const Player& after = *reply->responsePlayer;
    UpdatePlayer(reply->responsePlayer);
    Print(fmt::format("ResponseExchangeCurrency player difference - gems:{} chips:{} stamina:{}",
                      after.playerGems - before.playerGems, after.playerChips - before.playerChips,
                      after.playerStamina - before.playerStamina));
}

void DemoRummyController::OnMailClaimed(const ResponsePtr& response) {
    const auto reply = As<ResponseClaimMail>(response);
    if (!reply || !Succeeded(*reply) || !reply->responsePlayer) {
        return Print("Claim mail failed: " + (response ? std::string(response->responseStatus) : ""));
    }
    UpdatePlayer(reply->responsePlayer);
    // The mailbox is rebuilt from the player in the reply, so it shows the mails as the server has
    // them after the claim.
    if (mailController) mailController->InitMailbox(reply->responsePlayer->playerMails);
}

// ---- Reporting

void DemoRummyController::Print(const std::string& line) {
    // Logged on the calling thread, so the log keeps the line even if the posted label update
    // never runs.
    Log::Info("{}", line);
    // Posted even when already on the main thread, so that socket threads may call Print too. The
    // line is copied into the task, and the label is tested when the task runs.
    Dispatcher::Post(this, [this, line] {
        if (!debugText) return;
        // A line of exactly 10000 bytes is shown whole; one of 10500 keeps its first 10000 and
        // gets the marker. The log has the full line either way.
        debugText->SetText(line.size() > kLongestLine ? line.substr(0, kLongestLine) + "<truncated>\n" : line + "\n");
    });
}

void DemoRummyController::WriteLineToFile(const std::string& line) {
    const std::filesystem::path path(Profile::Path("devtools/MatchOutput.txt"));
    std::error_code error;
    // The error_code overload doesn't throw. If the folder can't be made, the stream fails to open
    // and the writes below do nothing.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::app);
    // Masking happens here, in the one place that writes, so the request and response overloads
    // are covered as well.
    file << MaskSecrets(line) << "\n\n\n";
    file.flush();
}

// The JSON goes through the string overload, which does the masking and the appending.
void DemoRummyController::WriteLineToFile(const RequestMessage& request) { WriteLineToFile(JsonUtil::ToJson(request)); }

void DemoRummyController::WriteLineToFile(const ResponseMessage& response) {
    WriteLineToFile(JsonUtil::ToJson(response));
}

// ---- The socket client's calls, on its threads: all but the two request notices go to the main thread.

void DemoRummyController::OnConnected() {
    Dispatcher::Post(this, [this] {
        Print("SocketIO Connected");
        // Asked on each OnConnected call; Login can't go ahead without the answer.
        if (socketIOClient_) socketIOClient_->RequestServerStatus(nullptr, nullptr, kToolTimeoutMs);
    });
}

void DemoRummyController::OnDisconnected(const std::string& reason, bool isServerDisconnected) {
    // The reason is captured by value, because the task runs after this call has returned and the
    // caller's string may be gone.
    Dispatcher::Post(this, [this, reason, isServerDisconnected] {
        Print("SocketIO Disconnected: " + reason + " [" + TrueOrFalse(isServerDisconnected) + "]");
    });
}

void DemoRummyController::OnConnectError() {
    Dispatcher::Post(this, [this] { Print("SocketIO ConnectError"); });
}

void DemoRummyController::OnReconnectAttempt(int attempt) {
    Dispatcher::Post(this, [this, attempt] { Print("ReconnectAttempt: " + std::to_string(attempt)); });
}

void DemoRummyController::OnReconnected() {
    Dispatcher::Post(this, [this] { Print("SocketIO Reconnected"); });
}

// Needs no posting: it reads only the request, and Print does its own move to the main thread. The
// doubled braces are fmt's escape for single ones, so the masked text is a small JSON object.
void DemoRummyController::OnRequestLogin(const LoginRequestPtr& request) {
    // The id is as good as the token that follows from it.
    if (request)
        Print("Request Login - ID: " +
              MaskSecrets(fmt::format(R"({{"requestLoginUserID":"{}"}})", std::string(request->requestLoginUserID))));
}

void DemoRummyController::OnRequestMessage(const RequestPtr& request) {
    if (request) Print("Request - " + std::string(request->_class));
}

// The task captures the shared pointer, which keeps the response alive while OnLogin works on a
// plain reference to it.
void DemoRummyController::OnResponseLogin(const RequestPtr& /*request*/, const LoginResponsePtr& response) {
    if (response) Dispatcher::Post(this, [this, response] { OnLogin(*response); });
}

// SetName relies on this path besides its own handler, since the player in its reply is stored by
// OnMessage.
void DemoRummyController::OnResponseMessage(const RequestPtr& /*request*/, const ResponsePtr& response) {
    if (response) Dispatcher::Post(this, [this, response] { OnMessage(*response); });
}

// ---- Replies, on the main thread

void DemoRummyController::OnLogin(const ResponseLogin& response) {
    // A failed login leaves all caches as they were.
    if (!Succeeded(response)) return Print("Login failed : " + std::string(response.responseStatus));
    Print("Login Success");
    // The player comes first: UpdateTable needs it to find the own seat and UpdateMatch to mark
    // it.
    UpdatePlayer(Player::FromData(response.responsePlayerData));
    if (player_) {
        if (mailController) mailController->InitMailbox(player_->playerMails);
        Print("playerMails: " + JsonUtil::ToJson(player_->playerMails));
        Print("playerQuestGroups: " + JsonUtil::ToJson(player_->playerQuestGroups));
    }
    gameConfig_ = GameConfig::FromData(response.responseGameConfigData);
    // Without a currency section the shop keeps the items it had.
    if (gameConfig_ && gameConfig_->configCurrency && shopController) {
        shopController->InitShopItems(gameConfig_->configCurrency->configCurrencyExchanges);
    }
    Print("configSmallMary: " + (gameConfig_ ? JsonUtil::ToJson(gameConfig_->configSmallMary) : "null"));

    // A null result is passed on as well, which clears any table left from an earlier session. The
    // match below is treated the same way.
    const auto table = JsonUtil::DecompressJson<Table>(response.responseReconnectTableData);
    if (table) Print("Rejoin table - table._id: " + std::string(table->_id));
    UpdateTable(table);
    const auto match = JsonUtil::DecompressJson<Match>(response.responseReconnectMatchData);
    if (match) Print("Rejoin match - match._id: " + std::string(match->_id));
    UpdateMatch(match);
}

void DemoRummyController::OnMessage(const ResponseMessage& response) {
    // Failures are reported for any type of response and never reach the branches below, so those
    // may assume success.
    if (!Succeeded(response)) {
        return Print("Response failed: " + std::string(response._class) + " : " + std::string(response.responseStatus));
    }
    // A chain by response type, in which the first match wins; a successful reply of a type not
    // listed is ignored without a message. The pointers lead into the response and are valid only
    // during this call.
    if (const auto* status = response.As<ResponseServerStatus>()) {
        configServerStatus_ = status->responseConfigServerStatus;
        Print(std::string("Server status: ") + (status->responseServerMaintenance ? "maintenance" : "running"));
        Print("Config server status: " + JsonUtil::ToJson(configServerStatus_));
    } else if (const auto* named = response.As<ResponseSetName>()) {
        Print("ResponseSetName Success");
        if (named->responsePlayer) UpdatePlayer(named->responsePlayer);
    } else if (const auto* joined = response.As<ResponseJoinTable>()) {
        // Match and table are replaced even by null, while a missing player keeps the cached one.
        // The player goes last, so that its InTable and InMatch flags are drawn from the new
        // state.
        UpdateMatch(joined->responseMatch);
        UpdateTable(joined->responseTable);
        if (joined->responsePlayer) UpdatePlayer(joined->responsePlayer);
    } else if (const auto* data = response.As<ResponsePlayerGameData>()) {
        // Taken as a full snapshot: unlike in the other branches, a null player here clears the
        // cached one.
        UpdateMatch(data->responseMatch);
        UpdateTable(data->responseTable);
        UpdatePlayer(data->responsePlayer);
    } else if (const auto* left = response.As<ResponseLeaveTable>()) {
        // A table in the reply means that the player is still at it, even though the response
        // itself succeeded. Only a reply without a table clears the table and the match.
        if (left->responseTable) {
            Print("Leave table failed: ");
            UpdateTable(left->responseTable);
        } else {
            UpdateTable(nullptr);
            UpdateMatch(nullptr);
            Print("Leave table success");
        }
        if (left->responsePlayer) UpdatePlayer(left->responsePlayer);
    } else if (const auto* action = response.As<ResponseMatchAction>()) {
        if (match_) {
            // An action holds changes, not a whole match, so it is applied to the cached one. The
            // copy is needed because the match keeps a shared pointer to the action in its history
            // and only a reference is at hand here.
            DemoUtil::UpdateMatch(*match_, std::make_shared<ResponseMatchAction>(*action));
            UpdateMatch(match_);
        } else {
            // With no match cached there is nothing to apply the changes to; this only redraws the
            // empty dump.
            UpdateMatch(nullptr);
        }
    } else if (const auto* end = response.As<ResponseMatchEnd>()) {
        // The closing action is applied first; a null one is ignored by DemoUtil::UpdateMatch.
        if (match_) DemoUtil::UpdateMatch(*match_, end->responseMatchAction);
        if (end->responsePlayer) UpdatePlayer(end->responsePlayer);
        UpdateTable(end->responseTable);
        // The finished match stays cached, so its final hands and scores remain on view until
        // another update replaces or clears it.
        UpdateMatch(match_);
    } else if (response.Is<ResponsePlayerCurrencyExchanges>()) {
        // Print does no masking of its own, so the text is masked before it is handed over.
        Print("ResponsePlayerCurrencyExchanges - response: " + MaskSecrets(response.ToString()));
    }
}

// ---- Dumps

void DemoRummyController::UpdatePlayer(const std::shared_ptr<Player>& player) {
    // Null is stored like any other value; callers that want to keep the old player must test
    // before calling.
    player_ = player;
    if (!player) {
        Show(playerInfoText, "Player:{null}");
    } else {
        // InTable and InMatch are read from the caches as they stand now; a later table or match
        // update does not redraw this line.
        Show(playerInfoText,
             fmt::format("Player:{{ID:[{}] Name:[{}] Avatar:[{}] Gems:[{}] Chips:[{}] Stamina:[{}/{}] InTable:[{}] "
                         "InMatch:[{}] }}",
                         std::string(player->_id), std::string(player->playerName), std::string(player->playerAvatar),
                         player->playerGems, player->playerChips, player->playerStamina, player->playerStaminaCapacity,
                         table_ ? "1" : "0", match_ ? "1" : "0"));
    }
    Print("Updated local cached player");
}

void DemoRummyController::UpdateTable(const std::shared_ptr<Table>& table) {
    // Must be stored before OwnSeat is called below, since that reads the cached table and not the
    // argument.
    table_ = table;
    if (!table) {
        Show(joinTableText, "Join Table");
        Show(tableInfoText, "Table: null");
        return Print("Update table - table is null");
    }
    const TablePlayer* seat = OwnSeat();
    // Names what JoinTable will do next: "Set Ready" only for an own seat that isn't ready.
    Show(joinTableText, !seat || seat->playerReady ? "Join Table" : "Set Ready");
    // Two players in a lobby for five give players[2/5]; a table without a lobby gives
    // players[2/].
    const std::string info =
        fmt::format("Table: players[{}/{}]", table->tablePlayerCount,
                    table->tableLobby ? std::to_string(table->tableLobby->lobbyPlayerCount) : std::string());
    Show(tableInfoText, info);
    Print("Update table - " + info);
}

void DemoRummyController::UpdateMatch(const std::shared_ptr<Match>& match) {
    match_ = match;
    // The node is looked up among the parent's descendants at each update and may be missing. It
    // is shown only for an existing match without a prompt, so clearing the match hides it.
    if (const Ref<Node> over = GetNode()->Parent() ? GetNode()->Parent()->FindDescendant("[Match Over]") : nullptr) {
        over->SetActive(match && !match->matchActionPrompt);
    }
    if (!match) {
        Show(matchPlayersInfoText, "match is null");
        Show(matchDataText, "match is null");
        return Print("Update match - match is null");
    }
    // Null when no player is cached or the player has no seat in this match; then no line gets
    // [SELF].
    const int* own = player_ ? match->matchPlayerSeats.Find(player_->_id) : nullptr;
    // -1 stands for having no prompt, so that no turn is marked once the match is over.
    const int turn = match->matchActionPrompt ? match->matchActionPrompt->promptPlayerSeat : -1;
    std::string seats;
    for (const auto& [number, seat] : match->matchPlayers) {
        if (!seat) continue;
        seats += fmt::format("[{}]:{} [{}]", number, std::string(seat->matchPlayerName),
                             DemoUtil::GetCardsInString(seat->matchPlayerCards));
        if (own && *own == number) seats += " [SELF]";
        if (turn == number) seats += " [TURN]";
        if (seat->matchPlayerDead) seats += " [DEAD]";
        // Results are added only after the match has ended; while a prompt is open the line stops
        // at the markers above.
        if (!match->matchActionPrompt) {
            const auto& score = seat->matchPlayerScore;
            // At the end of a match, a seat without a score is the one shown as burnt.
            if (!score) {
                seats += " [BURNT]";
            } else if (score->matchPlayerTotalWinnings < 0) {
                // A loss is printed as the plain total, without splitting off the modifier.
                seats += fmt::format(" [{}] [{}] [{}]", seat->matchPlayerPoints, score->matchPlayerTotalWinnings,
                                     score->matchPlayerRank);
            } else {
                // Winnings are split back into base times modifier: a total of 300 with modifier
                // 1.5 is shown with a base of 200. A modifier of 0 shows a base of 0 and avoids
                // the division.
                const double modifier = score->matchPlayerWinModifier;
                seats +=
                    fmt::format(" [{}] [{}*{}={}] [{}]", seat->matchPlayerPoints,
                                modifier != 0 ? static_cast<double>(score->matchPlayerTotalWinnings) / modifier : 0.0,
                                modifier, score->matchPlayerTotalWinnings, score->matchPlayerRank);
            }
        }
        seats += "\n";
    }
    Show(matchPlayersInfoText, seats);
    std::string melds;
    for (const auto& [index, meld] : match->matchMelds) {
        if (!meld) continue;
        // The number in brackets is the meld's own index, not the key it is stored under.
        melds += fmt::format("[{}]:{}{}\n", meld->meldIndex, DemoUtil::GetCardsInString(meld->meldCards),
                             meld->meldComplete ? "[COMPLETE]" : "");
    }
    Show(matchDataText, melds);
    // The list is tested before back(), which is undefined on an empty vector; a match with no
    // actions yet prints no sequence.
    if (!match->matchActions.empty() && match->matchActions.back()) {
        Print("Match sequence: " + std::to_string(match->matchActions.back()->responseSequence));
    }
}

}  // namespace Vantrel::Kestova::DevTools
