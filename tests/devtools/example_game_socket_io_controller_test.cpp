/*
 * Runs the example game client against a local server that speaks the example protocol, and reads
 * the outcome from the client's text nodes. The constructor brings the client up to a finished
 * login, so a test starts with a connected, named player. Debug keeps its earlier lines, which is
 * why most checks look for a line within it or at its end. The last test hands a reply straight to
 * the client's listener instead of asking the server.
 */
#include "devtools/example_game_socket_io_controller.h"

#include "core/codec/json_util.h"
#include "core/model/login.h"
#include "devtools/register.h"
#include "localserver/server.h"
#include "platform/render/graphics.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::DevTools {
namespace {

constexpr std::string_view kLayout = R"(
children:
  - { name: Id, text: {} }
  - { name: Name, text: {} }
  - { name: Field, input: {}, children: [{ name: Typed, text: {} }] }
  - { name: Debug, text: {} }
  - name: Client
    ExampleGameSocketIOController: { playerIDText: Id, playerNameText: Name, nameInput: Field, debugText: Debug }
)";

class ExampleClient : public EngineTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    ExampleClient() {
        RegisterWidgets(Registry::Current());
        RegisterDevTools(Registry::Current());
        server.emplace(3).ListenInMemory();
        // Comes before the layout is built: the client logs in by itself, and the server must
        // already answer in the example's form.
        server->SpeakExample();
        server->RequestReceived().Add(&scope,
                                      [this](const std::string& type, const std::string&) { sent.push_back(type); });
        LocalServer::PointClientAt(server->Address());
        root = Build(kLayout);
        client = root->FindDescendant("Client")->GetComponent<ExampleGameSocketIOController>();
        // The cohort is the last line of a login, so waiting for it means that the player's texts
        // are in place. EXPECT is used because ASSERT can't return from a constructor.
        EXPECT_TRUE(RunLiveUntil([this] { return Shows("Config cohort : 7\n"); }));
    }

    [[nodiscard]] std::string Debug() const { return root->FindDescendant("Debug")->GetComponent<Text>()->GetText(); }
    [[nodiscard]] bool Shows(std::string_view line) const { return Debug().find(line) != std::string::npos; }
    [[nodiscard]] std::string Named() const { return root->FindDescendant("Name")->GetComponent<Text>()->GetText(); }

    void Rename(std::string_view name) {
        root->FindDescendant("Field")->GetComponent<TextInput>()->SetText(name);
        client->SetName();
    }

    std::optional<LocalServer::Server> server;
    Ref<Node> root;
    Ref<ExampleGameSocketIOController> client;
    std::vector<std::string> sent;
};

TEST_F(ExampleClient, LogsInByItselfAndRenamesThePlayer) {
    EXPECT_EQ(Debug(), "SocketIO Connected\nLogin Success\nConfig cohort : 7\n");
    ASSERT_TRUE(client->Player());
    EXPECT_EQ(root->FindDescendant("Id")->GetComponent<Text>()->GetText(), client->Player()->_id);
    EXPECT_TRUE(Named().starts_with("Example "));

    // Two letters are refused by the client and three are accepted; the list of requests below has
    // one ExampleRequestSetName, so Mo was never sent.
    Rename("Mo");
    EXPECT_TRUE(Debug().ends_with("Name too short\n"));
    Rename("Mei");
    ASSERT_TRUE(RunLiveUntil([this] { return Shows("ResponseSetName Success\n"); }));
    EXPECT_EQ(Named(), "Mei");
    EXPECT_EQ(sent, (std::vector<std::string>{"RequestLogin", "ExampleRequestSetName"}));
}

TEST_F(ExampleClient, AFailedRenameKeepsTheName) {
    const std::string before = Named();
    // Long enough for the client; blank for the server, which trims it.
    Rename("    ");
    ASSERT_TRUE(RunLiveUntil([this] { return Shows("Response failed : "); }));
    EXPECT_TRUE(Shows("Response failed : com.zdn.example.game.model.response.ExampleResponseSetName : ERR_EXAMPLE\n"));
    // A failed reply must leave the name node alone, not show the name that was typed.
    EXPECT_EQ(Named(), before);
}

TEST_F(ExampleClient, SaysWhatALoginReplyLacks) {
    // The reply is delivered through the Listener interface, with null as the first argument.
    GameSocketIOClient::Listener& listener = *client;
    const auto reply = std::make_shared<model::ResponseLogin>();
    reply->responseStatus = "SUCCESS";
    reply->responsePlayerData = JsonUtil::Pack(R"({"_id": "e1", "playerName": "Ada"})");
    // The config is present but has no cohort, so the login still succeeds and the cohort is
    // printed as missing.
    reply->responseGameConfigData = JsonUtil::Pack("{}");
    listener.OnResponseLogin(nullptr, reply);
    Step();
    EXPECT_TRUE(Debug().ends_with("Login Success\nConfig cohort : missing\n"));
    EXPECT_EQ(Named(), "Ada");

    // An absent status is no success for this client.
    reply->responseStatus = WireString();
    listener.OnResponseLogin(nullptr, reply);
    Step();
    EXPECT_TRUE(Debug().ends_with("Login failed : \n"));
}

}  // namespace
}  // namespace Vantrel::Kestova::DevTools
