// The example socket client: the smallest complete use of the socket client, against a sample protocol of its own.
// It logs in as a guest as soon as the connection stands, shows the player, and sets the player's name.
#pragma once

#include "core/net/game_socket_io_client.h"
#include "devtools/example_records.h"
#include "platform/scene/component.h"

namespace Vantrel {
class Button;
class Text;
class TextInput;
}  // namespace Vantrel

namespace Vantrel::Kestova::DevTools {

class ExampleGameSocketIOController final : public Component, public GameSocketIOClient::Listener {
public:
    /// scheme://host:port; empty for the game's server ("server.url").
    std::string socketIOUrl;
    Ref<Text> playerIDText;
    Ref<Text> playerNameText;
    Ref<TextInput> nameInput;
    Ref<Text> debugText;
    Ref<Button> setNameButton;

    static inline Ref<ExampleGameSocketIOController> instance;

    void Describe(Fields& f) override;

    void Connect();
    /// Sends the name of `nameInput`, when connected and longer than two characters.
    void SetName();
    void UpdatePlayer(const std::shared_ptr<ExamplePlayer>& shown);
    /// To the log and, when there is one, to the debug text, which keeps every line.
    void Print(const std::string& line);

    [[nodiscard]] const std::shared_ptr<ExamplePlayer>& Player() const { return player_; }
    [[nodiscard]] const std::shared_ptr<ExampleGameConfig>& GameConfig() const { return gameConfig_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnConnected() override;
    void OnDisconnected(const std::string& reason, bool isServerDisconnected) override;
    void OnConnectError() override;
    void OnReconnectAttempt(int attempt) override;
    void OnReconnected() override;
    void OnResponseLogin(const RequestPtr& request, const LoginResponsePtr& response) override;
    void OnResponseMessage(const RequestPtr& request, const ResponsePtr& response) override;

    /// When the socket client has given up on the connection by itself, a new one after a while.
    void ConnectAgainIfGivenUp();
    void LogIn();
    void OnLogin(const model::ResponseLogin& response);
    void OnMessage(const model::ResponseMessage& response);

    std::unique_ptr<GameSocketIOClient> socketIOClient_;
    std::shared_ptr<ExamplePlayer> player_;
    std::shared_ptr<ExampleGameConfig> gameConfig_;
    Timer connectAgain_;
};

}  // namespace Vantrel::Kestova::DevTools
