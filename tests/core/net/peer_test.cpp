// The connection against a real socket.io server (tests/peer/server.js), over a real WebSocket.
#include <QProcess>
#include <QTemporaryDir>

#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "platform/base/qt_runtime.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {
namespace {

using namespace model;
using Lines = std::vector<std::string>;

// Starts the peer as a child process and connects a real socket to it. Messages are queued in
// messages for Next to take in order, while connection events are written as text into seen, so a
// test can compare their whole sequence.
class Peer : public EngineTest {
protected:
    Peer() {
        QtRuntime::Ensure();
        socket->OnMessageEvent.Add(&scope, [this](const ResponsePtr& message) { messages.push_back(message); });
        socket->OnConnectErrorWithMsgEvent.Add(&scope, [this](auto& error) { seen.push_back(error); });
        socket->OnReconnectAttemptEvent.Add(&scope, [this](int n) { seen.push_back("attempt " + std::to_string(n)); });
        socket->OnReconnectedEvent.Add(&scope, [this] { seen.push_back("reconnected"); });
        // When the server closed the connection, the line is "kicked" and the reason is dropped.
        // Otherwise the reason itself is the line.
        socket->OnDisconnectedEvent.Add(
            &scope, [this](auto& reason, bool byServer) { seen.push_back(byServer ? "kicked" : reason); });
    }
    ~Peer() override {
        // Closing the channel gives the peer the end of its standard input as the signal to exit,
        // and the wait lets it do so before the process object is destroyed.
        node.closeWriteChannel();
        node.waitForFinished();
    }

    void Start(const std::string& scheme = "http", const QStringList& arguments = {}) {
        // Only the error output is passed on to the test's own. Standard output stays readable
        // here, because the port is taken from it.
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start("node", QStringList{PEER_SCRIPT} + arguments);
        if (!node.waitForReadyRead(60000)) throw std::runtime_error("The peer did not start: run scripts/setup");
        socket->CreateGameSocket(scheme + "://127.0.0.1:" + node.readLine().trimmed().toStdString());
        socket->Connect();
        // An error also ends the wait, so a test that expects a refused connection gets past this
        // point and can look at seen.
        Wait([&] { return socket->Connected() || !seen.empty(); });
    }
    // Throws when the condition is not met in time, which ends the test instead of letting it go
    // on with missing data.
    static void Wait(const std::function<bool()>& condition) {
        if (!RunLiveUntil(condition)) throw std::runtime_error("The peer did not answer");
    }
    // Takes the oldest message and insists on its class, so successive calls also check the order
    // of arrival. A base class accepts any message derived from it.
    template <class Message>
    std::shared_ptr<Message> Next() {
        Wait([&] { return !messages.empty(); });
        const auto message = As<Message>(messages.front());
        if (!message) throw std::runtime_error("Unexpected " + messages.front()->ToString());
        messages.pop_front();
        return message;
    }
    // The peer takes the emote's text as an instruction, such as "cut" or "kick". The result says
    // whether the request could be sent.
    bool Command(const char* command, ResponseHandler onReply = nullptr, ErrorHandler onFailure = nullptr) {
        return socket->SendRequest(std::make_shared<RequestMatchEmote>("", command), onReply, onFailure);
    }
    LoginResponsePtr LogIn(const std::string& guestId) {
        LoginResponsePtr reply;
        // The handler writes to reply by reference. Its scope is declared after reply and is
        // therefore destroyed before it.
        Scope listening;
        socket->OnLoginEvent.Add(&listening, [&](const LoginResponsePtr& login) { reply = login; });
        socket->SendLoginRequest(
            std::make_shared<RequestLogin>("GUEST", guestId, CodecUtil::Sha1(guestId), "Linux", guestId, "", ""));
        Wait([&] { return reply != nullptr; });
        return reply;
    }

    QProcess node;
    Ref<GameSocket> socket = Node::Create("Game Socket")->AddComponent<GameSocket>();
    std::deque<ResponsePtr> messages;
    Lines seen;
};

TEST_F(Peer, GivesItsStatusAndLogsAGuestIn) {
    Start();
    ASSERT_TRUE(socket->SendServerStatusRequest());
    const auto status = Next<ResponseServerStatus>();
    EXPECT_TRUE(status->responseServerMaintenance);
    EXPECT_EQ(status->responseConfigServerStatus->configMinClientVersion(), "1.2.3");

    const auto login = LogIn("guest-1234");
    ASSERT_TRUE(login->isResponseSuccess());
    // Five billion does not fit in 32 bits, so this also checks that chips stay 64-bit all the
    // way.
    EXPECT_EQ(Player::FromData(login->responsePlayerData)->playerChips, 5000000000);
    const auto config = GameConfig::FromData(login->responseGameConfigData);
    EXPECT_EQ(config->configLobby->GetLobby(Lobby::LobbyType::NORMAL_4P, 1)->lobbyJokers, 8);
    EXPECT_EQ(config->configCurrency->GetRenameGemCost(3), 200);
}

TEST_F(Peer, AReplyReachesItsSenderAndThenTheSubscribers) {
    Start();
    ResponsePtr answer;
    socket->SendRequest(std::make_shared<RequestSetName>("Ann"), [&](const ResponsePtr& reply) {
        // The sender's handler runs first: the subscriber that fills messages has not been called
        // yet. The later comparison of pointers shows that both receive the same object.
        EXPECT_TRUE(messages.empty());
        answer = reply;
    });
    const auto renamed = Next<ResponseSetName>();
    EXPECT_EQ(renamed, answer);
    EXPECT_EQ(renamed->responsePlayer->playerName, "Ann");

    socket->SendRequest(std::make_shared<RequestSetName>("Rude"));
    EXPECT_EQ(Next<ResponseSetName>()->responseStatus, "ERR_NAME_CONTAINS_PROFANITY");
}

TEST_F(Peer, AnIgnoredRequestTimesOutOnceAndItsLateReplyReachesOnlyTheSubscribers) {
    Start();
    Command(
        "hold", [](auto&) { ADD_FAILURE(); }, [&](auto& status) { seen.push_back(status); });
    // 9.9 seconds is just short of the timeout, and 0.2 more takes it past ten. Only then is the
    // peer told to send the held reply, which must not reach the sender's success handler.
    RunFor(9.9);
    EXPECT_EQ(seen, Lines{});
    RunFor(0.2);
    Command("release");
    EXPECT_EQ(Next<ResponseMatchEmote>()->responseEmote, "late");
    EXPECT_EQ(seen, Lines{"ERR_TIMEOUT"});
}

TEST_F(Peer, ACutConnectionComesBackWithANewId) {
    Start();
    const std::string firstId = socket->SocketId();
    Command("cut");
    Wait([&] { return !seen.empty(); });
    // Nothing can be sent between the cut and the reconnection.
    EXPECT_FALSE(Command("play"));
    // Three lines mean that the cut, the first attempt and the reconnection have all been
    // reported.
    Wait([&] { return seen.size() == 3; });
    EXPECT_NE(socket->SocketId(), firstId);
    EXPECT_TRUE(LogIn("guest-1234")->isResponseSuccess());

    socket->Disconnect();
    Step();
    EXPECT_EQ(seen, (Lines{"transport close", "attempt 1", "reconnected", "io client disconnect"}));
}

TEST_F(Peer, AKickCausesNoRetry) {
    Start();
    Command("kick");
    Wait([&] { return !seen.empty(); });
    // Thirty seconds would leave room for a retry, which would add a line to seen.
    RunFor(30, 1);
    EXPECT_EQ(seen, Lines{"kicked"});
}

TEST_F(Peer, AnswersPings) {
    Start();
    Loop::Step(25);
    Loop::Step(0.05);
    // The step above lasts 0.05 seconds, or 50 milliseconds, and that is the least the measured
    // ping may be.
    Wait([&] { return socket->Ping() >= 50; });
    RunFor(10, 1);
    EXPECT_TRUE(socket->Connected());
}

TEST_F(Peer, PushesArriveAsTheirOwnClassesEvenAfterGarbage) {
    Start();
    socket->OnLoginEvent.Add(&scope, [] { ADD_FAILURE(); });
    Command("garbage");
    Command("play");
    // A class unknown to the client arrives as the base message with its tag kept, and nothing
    // from the garbage before it comes through as a message.
    EXPECT_TRUE(Next<ResponseMessage>()->_class.ends_with("ResponseOfTheFuture"));
    const auto meld = Next<ResponseJoinTable>()->responseMatch->matchMelds.at(0);
    EXPECT_EQ(meld->meldCriteria, Match::MeldCriteria::RUN);
    EXPECT_EQ(Next<ResponseMatchAction>()->responseActionCards.at(2)->cardNum, Card::CardNum::JACK);
    EXPECT_EQ(Next<ResponseMatchEnd>()->responseMatch->matchPlayers.at(2)->matchPlayerScore->matchPlayerTotalWinnings,
              900);
    EXPECT_EQ(seen, Lines{});
}

TEST_F(Peer, TheLogShowsTheTrafficButNoSecret) {
    Start();
    const auto login = LogIn("guest-1234");
    socket->SendRequest(std::make_shared<RequestExchangeCurrency>("gems-small", "store-receipt"));
    Next<ResponseExchangeCurrency>();
    // These must be found first: with an empty log, the check for secrets below would pass without
    // proving anything.
    for (const char* traffic : {"RequestLogin", "ResponseLogin", "gems-small", "ResponseExchangeCurrency"}) {
        EXPECT_GT(Logged(traffic), 0) << traffic;
    }
    for (const std::string& secret : Lines{"guest-1234", CodecUtil::Sha1("guest-1234"), "store-receipt",
                                           "hidden-secret", login->responsePlayerData.substr(1, 30)}) {
        EXPECT_EQ(Logged(secret), 0) << secret;
    }
}

TEST_F(Peer, AnUntrustedCertificateIsRefused) {
    const QTemporaryDir folder;
    const QStringList files = {folder.filePath("key.pem"), folder.filePath("certificate.pem")};
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", files[0], "-out", files[1]});
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    // The key goes first and the certificate second, as arguments to the peer.
    Start("https", files);
    EXPECT_FALSE(socket->Connected());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_NE(seen[0].find("self-signed"), std::string::npos) << seen[0];
}

}  // namespace
}  // namespace Vantrel::Kestova
