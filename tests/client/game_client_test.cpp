/*
 * Drives the game client through logins, queueing, profile changes and refreshes of the player's
 * record, and checks what it sent, what it kept and what it reported. A test sets the server's
 * reply with Answer, lets the client act, and settles so that the reply arrives. The reply stays
 * in force until another replaces it, and a test may go on changing the same reply object between
 * requests. The shared player and config objects are the server's side: edits to them reach the
 * client with the next login or a reply that carries the player.
 */
#include "client/player_rank_name.h"
#include "core/codec/json_util.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "match/match_controller.h"
#include "platform/content/catalog.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/vendors/notifications.h"
#include "support/client/client_test.h"

namespace Vantrel::Kestova {
namespace {

using Lines = std::vector<std::string>;
using Login = ClientTest;
using Mirror = ClientTest;
using Profile = ClientTest;

std::shared_ptr<model::Table> SomeTable() {
    return JsonUtil::FromJson<model::Table>("{'_id': 'table-1', 'tableLobby': {'lobbyType': 'NORMAL_3P'}}");
}

// This player, a1b2c3, has seat 0, while the prompt waits for the player in seat 1, so the resumed
// match asks nothing of the local player.
std::shared_ptr<model::Match> RunningMatch() {
    return JsonUtil::FromJson<model::Match>(R"({'_id': 'match-1', 'matchPlayerSeats': {'a1b2c3': 0, 'other': 1},
        'matchPlayers': {'0': {'matchPlayerID': 'a1b2c3'}, '1': {'matchPlayerID': 'other', 'matchPlayerSeat': 1}},
        'matchActionPrompt': {'promptPlayerID': 'other', 'promptPlayerSeat': 1}})");
}

TEST_F(Login, AGuestSendsItsDigestAndItsLocalTime) {
    // The vendor must be spelled exactly "guest" and the token must not be empty. Joining both
    // calls with "or" makes the check fail if either one is accepted.
    EXPECT_FALSE(client->DoLogin("id", "Guest", "") || client->DoLogin("", "guest", ""));
    LogIn();
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    // The offset is 7 hours in milliseconds and the device is set to 8 hours, so the time sent
    // lies 8 - 7 = 1 hour after the clock read below.
    client->CacheConfigServerStatus(
        JsonUtil::FromJson<model::ConfigServerStatus>("{'configServerTimezoneOffset': 25200000}"));
    const DateTime sentAt = DateTime::Now();
    const auto mirror = client->Player;
    LogIn();
    // A second login updates the same player object instead of making a new one, so handlers added
    // to it stay attached.
    EXPECT_EQ(client->Player, mirror);

    const auto logins = server.Received<model::RequestLogin>();
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0]->requestLoginAccessToken, CodecUtil::Sha1("guest-id"));
    EXPECT_EQ(logins[0]->requestInstallerName, "Unknown");
    // The first login went out before a server status was cached, and it carries no login data.
    EXPECT_TRUE(logins[0]->requestLoginData.IsNull());
    const auto data = JsonUtil::DecompressJson<model::RequestLoginData>(logins[1]->requestLoginData);
    EXPECT_EQ(data->requestPlayerLocalTime, sentAt.AddHours(1));
}

TEST_F(Login, ARefusalIsSeenOnlyByTheActionsThatListenForIt) {
    server.Answer<model::RequestLogin>(Refused<model::ResponseLogin>("ERR_PLAYER_BANNED"));
    TestFlow flow(R"(
- RequestLogin: { loginToken: id, loginVendor: guest, onSuccess: IN, onFail: UNSENT }
- WaitForAuthentication: { authenticationFailure: REFUSED }
- WaitUntilLogin: ANSWERED
- CheckLoggedIn: { trueEvent: YES, falseEvent: NO })");
    server.Settle();
    // The check answers at once, before the server does. A refusal by the server does not raise
    // onFail of RequestLogin; that event is for a request that could not be sent, as the second
    // entry shows after the disconnect.
    EXPECT_EQ(flow.Events(), "NO REFUSED ANSWERED");
    GameSocket::Current->Disconnect();
    flow.Enter();
    EXPECT_EQ(flow.Events(), "UNSENT NO");
}

TEST_F(Login, AStaleTableIsLeftAndARunningMatchIsResumedThenRebuiltInPlace) {
    const auto reply = LoginReply();
    reply->responseReconnectTableData = JsonUtil::CompressJsonAsString(*SomeTable());
    server.Answer<model::RequestLogin>(reply);
    LogIn();
    ASSERT_EQ(server.Received<model::RequestLeaveTable>().size(), 1);
    EXPECT_EQ(server.Received<model::RequestLeaveTable>()[0]->requestTableID, "table-1");

    const auto emptyScene = Node::CreateDetached("Main Scene");
    World::Current().LoadScene("Main Scene", emptyScene.get(), SceneMode::Single);
    Step();
    TestFlow flow("WaitForAuthentication");
    // The reply now carries both a table and a match. The match is resumed and the table is not
    // left again, so the count of leave requests stays at one.
    reply->responseReconnectMatchData = JsonUtil::CompressJsonAsString(*RunningMatch());
    LogIn();
    const auto match = client->MatchController;
    LogIn();
    // The third login brings the same match again. It must reuse the controller of the second, and
    // the started event is raised once for the two logins.
    EXPECT_TRUE(match && match == Match::AbBaseMatchController::Current);
    EXPECT_EQ(flow.Events(), "RUMMY_MATCH_STARTED");
    EXPECT_EQ(server.Received<model::RequestLeaveTable>().size(), 1);
}

TEST_F(Login, OnlyASuccessfulUnbindHidesDisconnectionsAndOnlyUntilTheNextLogin) {
    server.Answer<model::RequestUnbindLogin>(Refused<model::ResponseUnbindLogin>("ERR_NO_PERMISSION"));
    TestFlow flow(R"(RequestUnbindLogin: { loginVendor: apple, loginToken: wrong, loginTokenApple: right,
                                           errorCode: $error, onSuccess: DONE, onFail: FAIL })",
                  "error: string");
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + flow.Text("error"), "FAIL ERR_NO_PERMISSION");
    // For this vendor the token comes from loginTokenApple, and loginToken is ignored.
    EXPECT_EQ(server.Received<model::RequestUnbindLogin>().at(0)->requestLoginAccessToken, "right");
    EXPECT_FALSE(client->IsPlayerUnbind);

    server.Answer<model::RequestUnbindLogin>(Succeeded<model::ResponseUnbindLogin>());
    flow.Enter();
    server.Settle();
    EXPECT_TRUE(client->IsPlayerUnbind);
    // The flag set by the successful unbind lasts until a login clears it.
    LogIn();
    EXPECT_FALSE(client->IsPlayerUnbind);
}

TEST_F(Login, OnlyUnauthorizedOrSilenceMeansNotAuthorised) {
    server.Answer<model::RequestPlayerGameData>(Refused<model::ResponsePlayerGameData>("ERR_NOT_ENOUGH_CHIPS"));
    TestFlow flow("CheckAuthorized: { trueEvent: YES, falseEvent: NO, disconnectedEvent: CLOSED }");
    // Each pass first settles the request made before it. The refusal over chips gives YES,
    // because an error other than unauthorized still shows a known player. The unauthorized reply
    // gives NO, and the empty reply means the server stays silent, which gives the second NO after
    // the wait below.
    for (const ResponsePtr& reply :
         {ResponsePtr(Refused<model::ResponseUnauthorized>("ERR_UNAUTHORIZED")), ResponsePtr()}) {
        server.Settle();
        server.Answer<model::RequestPlayerGameData>(reply);
        flow.Enter();
    }
    RunFor(11, 0.25);
    GameSocket::Current->Disconnect();
    flow.Enter();
    EXPECT_EQ(flow.Events(), "YES NO NO CLOSED");
}

TEST_F(Login, ARefreshedConfigurationIsAppliedAfterItsCallback) {
    LogIn();
    const auto reply = Succeeded<model::ResponseGameConfig>();
    reply->responseGameConfig = config;
    config->configMain->configVersion = 2;
    server.Answer<model::RequestGameConfig>(reply);
    int versionInCallback = -1;
    // The callback runs before the new configuration is taken over, so it still reads version 0.
    // Code that needs the new values has to wait until the callback has returned.
    client->DoRequestGameConfig([&](auto&) { versionInCallback = client->GameConfig->configMain->configVersion; });
    server.Settle();
    EXPECT_EQ(versionInCallback, 0);
    EXPECT_EQ(client->GameConfig->configMain->configVersion, 2);
}

class Queue : public ClientTest {
protected:
    // The login comes first, since the client must be connected before it can queue. All three
    // events write into one list, so a test can check their order as well as their number.
    Queue() {
        LogIn();
        client->OnJoinTableFailedEvent.Add(&scope, [this](auto& status) { seen.push_back(status); });
        client->OnJoinTableSuccessEvent.Add(&scope, [this] { seen.push_back("started"); });
        client->OnCancelQueueMatchEvent.Add(&scope, [this] { seen.push_back("cancelled"); });
        seated->responseTable = SomeTable();
    }
    // Queueing returns true once the request is sent, whatever the reply turns out to be; a
    // refusal arrives later through the failed event.
    void Join(const ResponsePtr& reply) {
        server.Answer<model::RequestJoinTable>(reply);
        EXPECT_TRUE(client->DoQueueMatch(1, model::Lobby::LobbyType::NORMAL_3P, 0, false, false));
        server.Settle();
    }
    void Push(const ResponsePtr& message) {
        server.Push(message);
        server.Settle();
    }

    std::shared_ptr<model::ResponseJoinTable> seated = Succeeded<model::ResponseJoinTable>();
    Lines seen;
};

TEST_F(Queue, EndsOnlyWhenThisPlayerLeaves) {
    EXPECT_FALSE(client->DoCancelQueueMatch());
    Join(Refused<model::ResponseJoinTable>("ERR_NOT_ENOUGH_CHIPS"));
    Join(seated);
    // A leave message about another player at the table must not end this player's queue.
    const auto otherLeaves = Succeeded<model::ResponseLeaveTable>();
    otherLeaves->responsePlayer = std::make_shared<model::Player>("other");
    Push(otherLeaves);
    EXPECT_TRUE(client->isQueueing);

    server.Answer<model::RequestLeaveTable>(WithPlayer<model::ResponseLeaveTable>());
    EXPECT_TRUE(client->DoCancelQueueMatch());
    server.Settle();
    // The cancel request names the table given in the join reply.
    EXPECT_EQ(server.Received<model::RequestLeaveTable>().at(0)->requestTableID, "table-1");
    // The refused join reports its status, while the accepted one reports nothing until a match
    // starts.
    EXPECT_EQ(seen, (Lines{"ERR_NOT_ENOUGH_CHIPS", "cancelled"}));
}

TEST_F(Queue, APushedMatchStartsAndLeavingItCleansUp) {
    Join(seated);
    seated->responseMatch = RunningMatch();
    // The same reply that seated the player is pushed again, now with a match in it. That ends the
    // queue and starts the match without a further request.
    Push(seated);
    EXPECT_FALSE(client->isQueueing || client->MatchController->GameEnded());
    Push(WithPlayer<model::ResponseLeaveTable>());
    EXPECT_TRUE(client->MatchController->GameEnded());
    // Leaving during a match is not a cancelled queue, so no "cancelled" follows.
    EXPECT_EQ(seen, Lines{"started"});
}

TEST_F(Profile, NamesAreJudgedByTheFirstRuleThatTheyBreak) {
    // The order of the rules decides the reason. Two characters are too short and 17 are too long,
    // while 16 pass. "a😀" gets past the minimum of three, so the emoji counts as more than one
    // character, and it then fails for lack of letters. "abc!" has enough letters and fails on the
    // character that is not allowed. A space at either end is accepted with a note.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"ab", false, "Please use"},
        {"abcdefghijklmnopq", false, "Name is too long"},
        {"a_b", false, "Name must contain"},
        {"éèê", false, "Name must contain"},
        {"a😀", false, "Name must contain"},
        {"abc!", false, "Name must only"},
        {" abc", true, "Please note"},
        {"abc ", true, "Please note"},
        {"a.b-c_d e", true, ""},
        {"abcdefghijklmnop", true, ""},
    };
    for (const auto& [name, accepted, opening] : cases) {
        const auto [result, reason] = GameClient::ValidateNewName(name);
        EXPECT_EQ(result, accepted) << name;
        // An empty opening demands an empty reason; otherwise the start of the text is compared.
        EXPECT_TRUE(*opening ? reason.starts_with(opening) : reason.empty()) << name << ": " << reason;
    }
}

TEST_F(Profile, EveryFailureEndsTheActionAndLeavesNoHandlerBehind) {
    LogIn();
    TestFlow flow("RequestSetName: { username: $name, errorReason: $error, onSuccess: DONE, onError: FAIL }",
                  "name: { string: ab }, error: string");
    EXPECT_EQ(flow.Events() + " " + flow.Text("error"), "FAIL Please use at least 3 characters.");
    // The name is set in the flow and in the server's record together, while the client still
    // holds "Ann".
    flow.Get<std::string>("name") = player->playerName = "Bea";

    const auto unconfirmed = WithPlayer<model::ResponseSetName>();
    // A reply with a player but no status counts as a failure with an empty reason, and its player
    // must not be taken over.
    unconfirmed->responseStatus = std::nullopt;
    const std::pair<ResponsePtr, const char*> failures[] = {
        {nullptr, "FAIL ERR_TIMEOUT"},
        {Refused<model::ResponseSetName>("ERR_CANNOT_RENAME"), "FAIL ERR_CANNOT_RENAME"},
        {Refused<model::ResponseUnauthorized>("ERR_UNAUTHORIZED"), "FAIL ERR_UNAUTHORIZED"},
        {unconfirmed, "FAIL "},
    };
    for (const auto& [reply, outcome] : failures) {
        server.Answer<model::RequestSetName>(reply);
        flow.Enter();
        // Eleven seconds outlast the wait for the silent first row. A handler left over from an
        // earlier row would add its own event to a later one.
        RunFor(11, 0.25);
        EXPECT_EQ(flow.Events() + " " + flow.Text("error"), outcome);
    }
    EXPECT_EQ(client->Player->Name(), "Ann");

    server.Answer<model::RequestSetName>(WithPlayer<model::ResponseSetName>());
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + client->Player->Name(), "DONE Bea");
    // Four failures and one success make five requests; the name that was too short was turned
    // down without asking the server.
    EXPECT_EQ(server.Received<model::RequestSetName>().size(), 5);
}

TEST_F(Profile, ACodeGivesItsRewardsOrAnError) {
    LogIn();
    Lines seen;
    const auto redeem = [&](const ResponsePtr& reply) {
        server.Answer<model::RequestRedemption>(reply);
        client->DoRedeemCode(
            "CODE", [&](auto&) { seen.push_back("redeemed"); }, [&](auto& why) { seen.push_back(why); });
        server.Settle();
    };
    const auto rewards = WithPlayer<model::ResponseRedemption>();
    rewards->responseObtainedCurrencies.push_back(std::make_shared<model::GameCurrency>());
    redeem(rewards);
    redeem(Refused<model::ResponseRedemption>("ERR_REDEMPTION_CODE_USED"));
    GameSocket::Current->Disconnect();
    redeem(rewards);
    EXPECT_EQ(seen, (Lines{"redeemed", "ERR_REDEMPTION_CODE_USED", "Cannot send request to server"}));
    // The rewards of the one successful code are kept; neither the refusal nor the failed send
    // clears them or adds to them.
    EXPECT_EQ(client->LastClaimedRedemptionRewards.size(), 1);
}

TEST_F(Mirror, IsRefreshedAtMostOnceInEightSecondsAndReadByTheGraphs) {
    TestFlow flow("GetPlayerResources: { chips: $chips, chipsString: $text, everyFrame: true }",
                  "chips: int, text: string");
    LogIn();
    // This is 2^32 + 7. The int variable keeps the low 32 bits, which are 7, while the string
    // shows all of 4294967303.
    player->playerChips = (1LL << 32) + 7;
    server.Answer<model::RequestPlayerGameData>(WithPlayer<model::ResponsePlayerGameData>());
    EXPECT_TRUE(client->DoRequestPlayerGameData());
    RunFor(7.9);
    EXPECT_FALSE(client->DoRequestPlayerGameData());
    // 7.9 seconds are too early and 8.1 are enough. The refused call in between does not start the
    // wait anew.
    RunFor(0.2);
    EXPECT_TRUE(client->DoRequestPlayerGameData());
    EXPECT_EQ(flow.Text("chips") + " " + flow.Text("text"), "7 4294967303");
}

TEST_F(Mirror, TheGraphsReadTheCategoryOfThePlayersRank) {
    Catalog::Adopt(Catalog::ReadDataAsset(
        Data::Parse("{type: PlayerRankName, objName: t, RankNames: [{Rank: 3, Name: Silver II}]}", "test")));
    player->playerRank = 3;
    player->playerRating = 2;
    LogIn();
    TestFlow flow("GetPlayerRankName: $rank", "rank: string");
    // Rank 3 is named "Silver II" in the catalog, and the action writes the category without the
    // numeral.
    EXPECT_EQ(flow.Text("rank"), "Silver");
}

TEST_F(Mirror, SurvivesAReplyWithoutAPlayer) {
    LogIn();
    bool heard = false;
    GameSocket::Current->OnMessageEvent.Add(&scope, [&] { heard = true; });
    // A successful reply without a player logs this error, but it still reaches the message
    // listeners and leaves the mirror as it was.
    ExpectError("Player model is null");
    server.Push(Succeeded<model::ResponseClaimMail>());
    server.Settle();
    EXPECT_TRUE(heard);
    EXPECT_EQ(client->Player->Name(), "Ann");
}

TEST_F(Mirror, StaminaRisesOnTheServersClockAndNeverFalls) {
    // Places the last regeneration on the server's clock, logs in, and gives the stamina with the
    // minutes until it is full, rounded up. The clock offset has to be set before the first call.
    const auto standing = [&](int regenMs, double minutesAgo) {
        config->configCurrency->configStaminaRegenDuration = regenMs;
        player->playerLastStaminaRegen = (DateTime::Now() + *server.clockOffset).AddMinutes(-minutesAgo);
        LogIn();
        return std::pair(client->Player->CurrentStamina(),
                         std::ceil(client->Player->CalculateDurationUntilFullStamina() / 60));
    };
    using Standing = std::pair<int64_t, float>;
    server.clockOffset = TimeSpan::FromHours(-3);
    player->playerStamina = 3;
    player->playerStaminaCapacity = 10;
    // One point takes 10 minutes. After 25 minutes two are gained, 3 + 2 = 5, and the other five
    // need 50 minutes less the 5 already waited, which is 45. Leaving out the offset of three
    // hours would show a full bar.
    EXPECT_EQ(standing(600000, 25), Standing(5, 45));
    // A last regeneration one minute ahead neither takes stamina away nor lengthens the wait:
    // seven points at 10 minutes are 70.
    EXPECT_EQ(standing(600000, -1), Standing(3, 70));
    EXPECT_EQ(standing(600000, 1e6).first, 10);
    // A duration of zero means no regeneration, and the time until the next point is then -1.
    EXPECT_EQ(standing(0, 25).first, 3);
    EXPECT_EQ(client->Player->SecondsUntilNextStaminaRegen(), -1);
}

TEST_F(Mirror, TheStaminaReminderIsForLongWaitsThatEndByDay) {
    auto& notifications = Vendors::Notifications::Current();
    notifications.Initialize();
    TimeZone::SetFixed(TimeSpan::Zero());
    config->configCurrency->configStaminaRegenDuration = 3600000;
    player->playerLastStaminaRegen = DateTime::Now();
    // Stamina returns one point an hour, so the capacity is also the number of hours until it is
    // full. Two hours are too short for a reminder and fifteen end at the wrong time of day. Going
    // from planned to not planned also shows that each login withdraws a reminder that no longer
    // holds.
    for (const auto& [hoursToFull, planned] : {std::pair(4, true), {2, false}, {10, true}, {15, false}}) {
        player->playerStaminaCapacity = hoursToFull;
        LogIn();
        EXPECT_EQ(notifications.Scheduled().contains(PlayerController::kStaminaNotificationId), planned) << hoursToFull;
    }
}

}  // namespace
}  // namespace Vantrel::Kestova
