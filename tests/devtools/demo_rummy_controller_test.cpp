/*
 * Drives the demo rummy console against an in-memory local server and reads the results from its
 * text nodes, the log and the recorded request types. The fixture registers the widget types,
 * starts the server, points the client at it and then builds the layout, in that order, because
 * the layout's components need the registrations and the connection. Server replies need live
 * frames, so tests wait for them with RunLiveUntil, while one Step is enough for output that the
 * console makes itself. LogIn leaves a cached player behind for the steps that follow it.
 */
#include "devtools/demo_rummy_controller.h"

#include "core/model/inbox.h"
#include "devtools/demo_lists.h"
#include "devtools/register.h"
#include "localserver/server.h"
#include "platform/audio/register.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "support/engine_test.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/sound/register.h"

namespace Vantrel::Kestova::DevTools {
namespace {

// The controller's fields name other nodes of this tree, so renaming a node here means changing
// its reference and the look-ups in the tests too. Clear Player starts off and Clear Table starts
// on, which the clearing test relies on.
constexpr std::string_view kLayout = R"(
children:
  - { name: Login, input: {}, children: [{ name: Typed, text: {} }] }
  - { name: Avatar, input: {}, children: [{ name: Typed, text: {} }] }
  - { name: Lobby, input: {}, children: [{ name: Typed, text: {} }] }
  - { name: Player, text: {} }
  - { name: Table, text: {} }
  - { name: Debug, text: {} }
  - { name: Clear Player, toggle: { on: false } }
  - { name: Clear Table, toggle: { on: true } }
  - { name: "[Match Table Toggle]", toggle: { on: true } }
  - { name: "[Event Test Toggle]", toggle: { on: false } }
  - { name: Dumps }
  - name: Mails
    DemoMailController: { mailItemTemplate: Demo Mail Row, topOffset: 100, verticalOffsetDistance: 10 }
  - name: Offers
    DemoShopController: { shopItemTemplate: Demo Shop Item }
  - name: Controller
    DemoRummyController:
      loginIDInput: Login
      avatarInput: Avatar
      lobbyNumText: Lobby
      playerInfoText: Player
      tableInfoText: Table
      debugText: Debug
      requestPlayerToggle: Clear Player
      requestTableToggle: Clear Table
      matchTable: Dumps
      mailController: Mails
      shopController: Offers
)";

class Console : public EngineTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Console() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterLocalisation, RegisterSound})
            add(Registry::Current());
        RegisterDevTools(Registry::Current());
        server.emplace(5).ListenInMemory();
        // Keeps the type of each request the server receives, in order, so that a test can show
        // what was sent and what was held back.
        server->RequestReceived().Add(&scope,
                                      [this](const std::string& type, const std::string&) { sent.push_back(type); });
        LocalServer::PointClientAt(server->Address());
        root = Build(kLayout);
        console = root->FindDescendant("Controller")->GetComponent<DemoRummyController>();
    }

    [[nodiscard]] std::string TextOf(std::string_view name) const {
        return root->FindDescendant(name)->GetComponent<Text>()->GetText();
    }
    void Type(std::string_view field, std::string_view text) {
        root->FindDescendant(field)->GetComponent<TextInput>()->SetText(text);
    }
    // Waits for the server status first, since the console refuses a login without it, and then
    // for the player that the reply caches. A failed ASSERT leaves just this helper, not the
    // calling test.
    void LogIn() {
        ASSERT_TRUE(RunLiveUntil([this] { return TextOf("Debug").starts_with("Config server status: "); }));
        console->LoginWithID();
        ASSERT_TRUE(RunLiveUntil([this] { return console->CachedPlayer() != nullptr; }));
    }

    std::optional<LocalServer::Server> server;
    Ref<Node> root;
    Ref<DemoRummyController> console;
    std::vector<std::string> sent;
};

TEST_F(Console, ALoginWaitsForTheStatusAndThenMakesAnId) {
    // The status hasn't arrived yet, so this call prints a message and sends nothing; the list of
    // requests below holds a single RequestLogin.
    console->LoginWithID();
    Step();
    EXPECT_EQ(TextOf("Debug"), "Server status is missing: connect first, then log in\n");
    LogIn();
    const std::string id = root->FindDescendant("Login")->GetComponent<TextInput>()->GetText();
    // The Login field was left empty, so the console made an id itself and wrote it into the
    // field.
    EXPECT_TRUE(id.starts_with("Demo_"));
    EXPECT_EQ(sent, (std::vector<std::string>{"RequestServerStatus", "RequestLogin"}));
    EXPECT_TRUE(TextOf("Player").starts_with("Player:{ID:["));
    // The mailbox holds the new player's mails, in their order.
    EXPECT_EQ(root->FindDescendant("Mails")->GetComponent<DemoMailController>()->Rows().size(),
              console->CachedPlayer()->playerMails.size());
    EXPECT_GT(root->FindDescendant("Offers")->GetComponent<DemoShopController>()->Offers(), 0);
    EXPECT_EQ(Logged(id), 0) << "the login id is as good as its token";
}

TEST_F(Console, RefusesWhatItCannotSendAndKeepsThePlayerOfARefusal) {
    LogIn();
    sent.clear();
    Type("Lobby", "one");
    // The word one can't be read as a number, so the console turns the request down locally; the
    // last check on sent shows no entry for it.
    console->JoinTable();
    Step();
    EXPECT_EQ(TextOf("Debug"), "The lobby number and the chip boost must be whole numbers\n");

    // Has the server answer RequestSetAvatar with this error; the request still goes out and is
    // recorded.
    server->Control({"refuse", "ERR_INVALID_PARAMS", "RequestSetAvatar"});
    const std::string before = TextOf("Player");
    Type("Avatar", "avatar_9");
    console->SetAvatar();
    ASSERT_TRUE(RunLiveUntil([this] { return Logged("Set avatar failed: ERR_INVALID_PARAMS") == 1; }));
    Step();
    EXPECT_EQ(TextOf("Player"), before);
    EXPECT_TRUE(console->CachedPlayer());
    EXPECT_EQ(sent, std::vector<std::string>{"RequestSetAvatar"});

    console->Print(std::string(12000, 'x'));
    Step();
    // 12000 characters exceed the limit, so 10000 are kept and the marker is added.
    EXPECT_EQ(TextOf("Debug"), std::string(10000, 'x') + "<truncated>\n");
}

// Clear Data forgets what its toggles name; the match's dumps and the event look-up follow their toggles; the
// connection and the ping are told to the log alone.
TEST_F(Console, ItsTogglesChooseWhatIsClearedAndShown) {
    LogIn();
    console->ClearData();
    Step();
    // Clear Player is off here, so the player survives while the table text is reset.
    EXPECT_TRUE(console->CachedPlayer());
    EXPECT_EQ(TextOf("Table"), "Table: null");

    const auto toggle = [this](std::string_view name) { return root->FindDescendant(name)->GetComponent<Toggle>(); };
    toggle("Clear Player")->SetIsOn(true);
    console->ClearData();
    Step();
    EXPECT_FALSE(console->CachedPlayer());
    EXPECT_EQ(TextOf("Player"), "Player:{null}");

    toggle("[Match Table Toggle]")->SetIsOn(false);
    EXPECT_FALSE(root->FindDescendant("Dumps")->ActiveSelf());
    toggle("[Match Table Toggle]")->SetIsOn(true);
    EXPECT_TRUE(root->FindDescendant("Dumps")->ActiveSelf());
    toggle("[Event Test Toggle]")->SetIsOn(true);
    Step();
    EXPECT_EQ(Logged("TOURNAMENT_18JOKERS: "), 1);

    const std::string shown = TextOf("Debug");
    console->IsConnected();
    console->GetLastPingDelayInMillis();
    Step();
    EXPECT_EQ(Logged("IsConnected: True"), 1);
    EXPECT_EQ(Logged("Last ping delay (ms): "), 1);
    EXPECT_EQ(TextOf("Debug"), shown);
}

TEST_F(Console, ClaimingOneMailTakesItsRowAway) {
    LogIn();
    // A copy of the map, so erasing from it leaves the cached player's mails as they were.
    auto mails = console->CachedPlayer()->playerMails;
    ASSERT_GE(mails.size(), 2U);
    const auto mailbox = root->FindDescendant("Mails")->GetComponent<DemoMailController>();
    const std::string first = mails.begin()->first, second = (mails.begin() + 1)->first;
    const Ref<DemoMailItem> kept = mailbox->Rows().at(second);
    mails.erase(first);
    mailbox->InitMailbox(mails);
    Step();
    EXPECT_EQ(mailbox->Rows().size(), mails.size());
    EXPECT_FALSE(mailbox->Rows().contains(first));
    // The row kept moves up to the top rather than leaving a gap or lying under a new row.
    EXPECT_EQ(kept->GetNode()->LocalPosition().y, 100);

    // A new mail object under the same key: the mailbox must update the row it has, since kept
    // still points to that row. A mail without an expiry date is shown as permanent.
    auto claimed = std::make_shared<model::Mail>(*mails.begin()->second);
    claimed->mailRewardsClaimed = true;
    claimed->mailExpiryDate.reset();
    mails[second] = claimed;
    mailbox->InitMailbox(mails);
    Step();
    EXPECT_NE(kept->mailText->GetText().find("[expiry:permanent] [claimed:True]"), std::string::npos);
    EXPECT_FALSE(kept->claimMailButton->Interactable());
}

}  // namespace
}  // namespace Vantrel::Kestova::DevTools
