// The developers' socket console: talks to the game server through the socket client alone, with none of the game's
// client object, screens or graphs. It logs in as a guest, sends a handful of requests from its buttons, keeps the
// last player, table and match that it received and shows them as text dumps.
#pragma once

#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/match.h"
#include "core/model/player.h"
#include "core/model/table.h"
#include "core/net/game_socket_io_client.h"
#include "platform/scene/component.h"

namespace Vantrel {
class Text;
class TextInput;
class Toggle;
}  // namespace Vantrel

namespace Vantrel::Kestova::DevTools {

class DemoMailController;
class DemoShopController;

class DemoRummyController final : public Component, public GameSocketIOClient::Listener {
public:
    static inline Ref<DemoRummyController> instance;

    bool connectLocal = false;
    bool connectDev = false;
    std::string socketIOUrlLocal;
    std::string socketIOUrlDev;
    /// Empty for the game's server ("server.url").
    std::string socketIOUrl;

    Ref<TextInput> loginIDInput;
    Ref<Text> playerInfoText;
    Ref<TextInput> nameInput;
    Ref<TextInput> avatarInput;
    Ref<Text> debugText;
    Ref<Text> joinTableText;
    Ref<Text> tableInfoText;
    Ref<TextInput> lobbyNumText;
    Ref<TextInput> chipsBoostText;
    Ref<Toggle> player4Toggle;
    Ref<Toggle> player3Toggle;
    Ref<Toggle> requestPlayerToggle;
    Ref<Toggle> requestTableToggle;
    Ref<Toggle> requestMatchToggle;
    Ref<Text> matchPlayersInfoText;
    Ref<Text> matchDataText;
    Ref<DemoShopController> shopController;
    Ref<DemoMailController> mailController;
    Ref<Node> matchTable;

    void Describe(Fields& f) override;

    // The buttons and toggles.
    void Connect();
    void Reconnect() { Connect(); }
    void Disconnect();
    void IsConnected();
    void GetLastPingDelayInMillis();
    void LoginWithID();
    void LoginAsGuest();
    void SetName();
    void SetAvatar();
    void JoinTable();
    void LeaveTable();
    void AutoAction();
    void ClearData();
    void RequestData();
    void RequestPlayerCurrencyExchanges();
    void ToggleMatchTable(bool on);
    void TestButtonMethod(bool on);
    void OpenShop();
    void OpenMailbox();
    /// From the demo shop and the demo mailbox.
    void ExchangeCurrency(const std::string& exchangeID);
    /// "ALL" claims every mail.
    void ClaimMail(const std::string& mailID);

    /// To the log at once and, on the main thread, to the debug text, which shows the latest line.
    void Print(const std::string& line);
    /// Appends to "devtools/MatchOutput.txt" in the profile, with two empty lines after. Tokens and login ids are
    /// masked.
    void WriteLineToFile(const std::string& line);
    void WriteLineToFile(const model::RequestMessage& request);
    void WriteLineToFile(const model::ResponseMessage& response);

    [[nodiscard]] const std::shared_ptr<model::Player>& CachedPlayer() const { return player_; }
    [[nodiscard]] const std::shared_ptr<model::Table>& CachedTable() const { return table_; }
    [[nodiscard]] const std::shared_ptr<model::Match>& CachedMatch() const { return match_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnConnected() override;
    void OnDisconnected(const std::string& reason, bool isServerDisconnected) override;
    void OnConnectError() override;
    void OnReconnectAttempt(int attempt) override;
    void OnReconnected() override;
    void OnRequestLogin(const LoginRequestPtr& request) override;
    void OnRequestMessage(const RequestPtr& request) override;
    void OnResponseLogin(const RequestPtr& request, const LoginResponsePtr& response) override;
    void OnResponseMessage(const RequestPtr& request, const ResponsePtr& response) override;

    void BindControls();
    void Login(const std::string& id);
    void Send(const std::shared_ptr<model::RequestMessage>& request, ResponseHandler handler = nullptr);
    void OnLogin(const model::ResponseLogin& response);
    void OnMessage(const model::ResponseMessage& response);
    void OnExchanged(const ResponsePtr& response);
    void OnMailClaimed(const ResponsePtr& response);

    void UpdatePlayer(const std::shared_ptr<model::Player>& player);
    void UpdateTable(const std::shared_ptr<model::Table>& table);
    void UpdateMatch(const std::shared_ptr<model::Match>& match);
    /// Null when the player has no seat at the cached table.
    [[nodiscard]] const model::TablePlayer* OwnSeat() const;

    std::unique_ptr<GameSocketIOClient> socketIOClient_;
    std::shared_ptr<model::ConfigServerStatus> configServerStatus_;
    std::shared_ptr<model::GameConfig> gameConfig_;
    std::shared_ptr<model::Player> player_;
    std::shared_ptr<model::Table> table_;
    std::shared_ptr<model::Match> match_;
};

}  // namespace Vantrel::Kestova::DevTools
