/*
 * Runs the game socket against a scripted server that answers, stays silent, pushes messages or
 * stops on demand. Time passes only by the seconds given to the run and step helpers, which makes
 * timeouts, retries and clock offsets exact. Most tests collect what the handlers report as lines
 * and compare the whole list, so an extra or repeated report fails as well as a missing one.
 * Shorter tests cover log masking, announcement links and server addresses.
 */
#include "core/net/game_socket.h"

#include "core/model/event.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/log_masking.h"
#include "core/net/request.h"
#include "core/net/server_environment.h"
#include "core/net/url_struct.h"
#include "support/engine_test.h"
#include "support/scripted/scripted_server.h"

namespace Vantrel::Kestova {
namespace {

using namespace model;
using Lines = std::vector<std::string>;

class GameSocketTest : public EngineTest {
protected:
    GameSocketTest() {
        // The connection has to be made first, because Current is read right after it.
        server.ConnectGameSocket();
        socket = GameSocket::Current;
    }

    // The result says only whether the request was accepted. The outcome arrives later as one line
    // in seen. The default argument makes a new request, with an id of its own, on each call;
    // passing the same pointer twice is what makes a duplicate.
    bool Rename(RequestPtr request = std::make_shared<RequestSetName>("Ann")) {
        return Ask<ResponseSetName>(
            &scope, request, [this](auto&) { seen.push_back("renamed"); },
            [this](auto& status) { seen.push_back(status); });
    }
    /// How far ahead the server's clock is thought to be after a message stamped with this offset.
    double OffsetAfter(std::optional<double> seconds) {
        server.clockOffset = seconds ? std::optional(TimeSpan::FromSeconds(*seconds)) : std::nullopt;
        server.Push(Succeeded<ResponseSetName>());
        // A step of zero seconds delivers the message without moving the clock, so the difference
        // below is exactly the offset.
        Loop::Step(0);
        return (GameSocket::ServerTime() - DateTime::Now()).TotalSeconds();
    }

    ScriptedServer server;
    Ref<GameSocket> socket;
    Lines seen;
};

TEST_F(GameSocketTest, AskTellsSuccessFromEveryKindOfFailure) {
    // A reply without a status counts as success, while a successful reply of another class is a
    // processing error. The null entry stands for no answer.
    for (const ResponsePtr& reply : std::vector<ResponsePtr>{
             Succeeded<ResponseSetName>(), std::make_shared<ResponseSetName>(),
             Refused<ResponseSetName>("ERR_CANNOT_RENAME"), Refused<ResponseUnauthorized>("ERR_UNAUTHORIZED"),
             Succeeded<ResponseSetAvatar>(), nullptr}) {
        server.Answer<RequestSetName>(reply);
        EXPECT_TRUE(Rename());
        server.Settle();
    }
    EXPECT_FALSE(Rename(nullptr));
    socket->Disconnect();
    EXPECT_FALSE(Rename());
    // Requests time out after ten seconds, so eleven are enough to bring out the last line.
    RunFor(11, 0.5);
    EXPECT_EQ(seen, (Lines{"renamed", "renamed", "ERR_CANNOT_RENAME", "ERR_UNAUTHORIZED", "ERR_PROCESSING_ERROR",
                           "ERR_INVALID_PARAMS", "ERR_TIMEOUT"}));
}

TEST_F(GameSocketTest, ADuplicateOfAPendingRequestIsNotSent) {
    const auto request = std::make_shared<RequestSetName>("Ann");
    // The second call is accepted too, but only one request goes out and only one timeout is
    // reported.
    EXPECT_TRUE(Rename(request) && Rename(request));
    RunFor(11, 0.5);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(seen, Lines{"ERR_TIMEOUT"});
}

/// A claim that had no answer may have been carried out: asked for again, it goes under the same id, which the server
/// knows. What asks for something else, or credits nothing, goes under an id of its own.
TEST_F(GameSocketTest, ACreditThatHadNoAnswerGoesAgainUnderItsId) {
    // Returning null leaves the request unanswered, so every claim and rename in this test runs
    // into its timeout.
    server.On<RequestClaimMail>([](const RequestClaimMail&) { return nullptr; });
    server.On<RequestSetName>([](const RequestSetName&) { return nullptr; });
    const auto claim = [this](const std::string& mail) {
        return Ask<ResponseClaimMail>(&scope, std::make_shared<RequestClaimMail>(mail), nullptr,
                                      [this](auto& status) { seen.push_back(status); });
    };
    ASSERT_TRUE(claim("first") && Rename());
    RunFor(11, 0.5);
    // "first" timed out above and is taken up again under its old id. "other" is a different claim
    // and must get a new one, even though it is asked for first.
    ASSERT_TRUE(claim("other") && claim("first") && Rename());
    RunFor(11, 0.5);
    // Once taken up again, the id is the new request's: it goes again only if that one goes unanswered too.
    ASSERT_TRUE(claim("first"));
    Step();
    const auto ids = [this](std::string_view of) {
        std::vector<std::string> found;
        for (const RequestPtr& request : server.requests) {
            if (request->_class.ends_with(of)) found.emplace_back(request->requestID);
        }
        return found;
    };
    // Claims are listed in the order sent: first, other, first, first. All but the second share
    // one id.
    const auto claims = ids("RequestClaimMail"), renames = ids("RequestSetName");
    ASSERT_EQ(claims.size(), 4);
    EXPECT_NE(claims[1], claims[0]);
    EXPECT_EQ(claims[2], claims[0]);
    EXPECT_EQ(claims[3], claims[0]);
    ASSERT_EQ(renames.size(), 2);
    EXPECT_NE(renames[0], renames[1]);
    // Two timeouts come from the first round and three from the second. The last claim is still
    // pending.
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(GameSocketTest, TheClockFollowsTheQuickestReplyAndJumpsBeyondFiveSeconds) {
    EXPECT_EQ(GameSocket::ServerTime(), DateTime::Now());
    EXPECT_EQ(OffsetAfter(-90), -90);
    // A message that took longer makes the server's clock look further behind. -93 is therefore
    // ignored in favour of -90, and -89 replaces it as the better estimate.
    EXPECT_EQ(OffsetAfter(-93), -90);
    EXPECT_EQ(OffsetAfter(-89), -89);
    // This is six seconds away from -89, more than the five that delays may explain, so the new
    // offset is taken at once. A message without a stamp then changes nothing.
    EXPECT_EQ(OffsetAfter(-95), -95);
    EXPECT_EQ(OffsetAfter(std::nullopt), -95);
}

TEST_F(GameSocketTest, AnEventPassesThroughItsPhasesOnTheServersClock) {
    const DateTime now = DateTime::Now();
    const EventDateRange event(now, now.AddSeconds(10), now.AddSeconds(20), now.AddSeconds(30), now.AddSeconds(40));
    OffsetAfter(-90);
    // The server's clock is 90 seconds behind, so the phases begin 90, 100 and 110 seconds from
    // now on the local clock, which is the total checked at the end.
    for (const auto isPhase : {&EventDateRange::IsInitializing, &EventDateRange::IsOpen, &EventDateRange::IsClosed}) {
        EXPECT_FALSE((event.*isPhase)(GameSocket::ServerTime()));
        EXPECT_TRUE(RunUntil([&] { return (event.*isPhase)(GameSocket::ServerTime()); }, 91));
    }
    EXPECT_NEAR((DateTime::Now() - now).TotalSeconds(), 110, 0.1);
}

TEST_F(GameSocketTest, ReconnectionEndsAfterReportingAttempt101) {
    int lastAttempt = 0;
    socket->OnReconnectAttemptEvent.Add(&scope, [&](int attempt) { lastAttempt = attempt; });
    server.network.Stop();
    // After 100 seconds it is still trying. The 1000 seconds in all have to be enough for 101
    // attempts.
    RunFor(100, 1);
    EXPECT_TRUE(socket->Reconnecting());
    RunFor(900, 1);
    EXPECT_EQ(lastAttempt, 101);
    EXPECT_FALSE(socket->Reconnecting());
}

TEST_F(GameSocketTest, AFirstConnectionThatFailsIsReportedAndNotRetried) {
    socket->OnConnectErrorWithMsgEvent.Add(&scope, [&](auto& error) { seen.push_back(error); });
    // Any retry fails the test at once, so both addresses must give an error and nothing more. The
    // second is refused for its scheme, before any connection.
    socket->OnReconnectAttemptEvent.Add(&scope, [] { ADD_FAILURE(); });
    for (const char* url : {"http://nobody.test", "ftp://nobody.test"}) {
        socket->CreateGameSocket(url);
        socket->Connect();
        RunFor(10, 1);
        EXPECT_FALSE(socket->Connecting());
    }
    EXPECT_EQ(seen, (Lines{"Connection refused", "Invalid socket address: ftp://nobody.test"}));
}

TEST_F(GameSocketTest, AReplacedClientFallsSilentButItsRequestsStillTimeOut) {
    // Replacing the client must not look like a lost connection to subscribers.
    socket->OnDisconnectedEvent.Add(&scope, [] { ADD_FAILURE(); });
    Rename();
    server.ConnectGameSocket();
    RunFor(11, 0.5);
    EXPECT_EQ(seen, Lines{"ERR_TIMEOUT"});
    EXPECT_EQ(server.network.Connections().size(), 1);
}

TEST_F(GameSocketTest, ThereIsOnlyOneAndNothingRunsAfterIt) {
    const Ref<GameSocket> second = Node::Create("Second")->AddComponent<GameSocket>();
    Step();
    // The second component is gone after one step, and the first remains the current one.
    EXPECT_TRUE(!second && GameSocket::Current == socket);
    Rename();
    // Even the error for a null request is not reported inside the call. It is still waiting when
    // the node is destroyed and must then never arrive.
    Rename(nullptr);
    socket->GetNode()->Destroy();
    Loop::On(Phase::Cleanup).Raise();
    RunFor(11, 0.5);
    EXPECT_EQ(seen, Lines{});
}

TEST(MaskSecrets, HidesWholeValuesAtAnyDepthAndNothingElse) {
    // The receipt holds escaped quotes and ends in an escaped backslash, so the quote after that
    // backslash really closes the value. A null secret stays as it is.
    EXPECT_EQ(
        MaskSecrets(R"({"requestIAPReceipt":"{\"a\":\"b\\\"}\\","p":[{"playerSecret":"x"},{"playerSecret":null}]})"),
        R"({"requestIAPReceipt":"***","p":[{"playerSecret":"***"},{"playerSecret":null}]})");
}

using Links = EngineTest;

TEST_F(Links, AnAnnouncementLinkKeepsWhatCameBeforeAMistake) {
    // The type is matched without regard to case, and "a=1=2" keeps only the 1. "oops" has no
    // value and ends the parsing: a and b stay, c is not read.
    const UrlStruct link("/SHOP/gems/a=1=2,b=3,oops,c=4/more");
    EXPECT_EQ(link.type, UrlTypeEnum::shop);
    EXPECT_EQ(link.name, "gems");
    EXPECT_EQ(link.details, (OrderedMap<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(Logged("incorrect parameter format"), 1);
    EXPECT_EQ(UrlStruct("/friend").type, UrlTypeEnum::friend_);
    // An unknown type and a missing leading slash both leave the link without a name, and each is
    // logged once.
    EXPECT_FALSE(UrlStruct("/casino/x").name || UrlStruct("shop").name);
    EXPECT_EQ(Logged("Incorrect type given"), 2);
}

TEST_F(Links, TheFallbackAddressIsTheFirstOfItsEnvironment) {
    ServerEnvironment environment;
    environment.Environment = EServerEnvironment::Twin;
    environment.Urls = {{EServerEnvironment::Twin, "http://a", 1}, {EServerEnvironment::Twin, "http://b", 2}};
    EXPECT_EQ(environment.GetFullUrl(), "http://a:1");
    EXPECT_FALSE(environment.GetFullUrl(EServerEnvironment::Production));
}

}  // namespace
}  // namespace Vantrel::Kestova
