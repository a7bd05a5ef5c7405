/*
 * Runs small text flows of lobby actions in a logged-in client and compares the events they raise,
 * the variables they fill and the requests that reach the test server. The fixture prepares one
 * lobby and logs in before a test body begins, so a flow can look that lobby up as soon as it is
 * built. Where an answer matters, the test plays the server itself, either replying to a received
 * request or pushing a response unasked, and settles before it looks.
 */
#include "core/model/match.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "support/client/client_test.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

using model::Lobby;

class LobbyActions : public ClientTest {
protected:
    LobbyActions() {
        config->configLobby = std::make_shared<model::ConfigLobby>();
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyType = Lobby::LobbyType::NORMAL_4P;
        lobby->lobbyNum = 2;
        lobby->lobbyDisplayID = "Bronze";
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = 20000;
        // The upper limit is above 2147483647, the largest 32-bit int, so an action that narrows
        // the amount can be told from one that keeps it.
        lobby->lobbyChipRequirements->max = 3000000000;
        lobby->lobbyStaminaCost = 2;
        lobby->lobbyMasked = true;
        config->configLobby->configLobbyMap = OrderedMap<std::string, WireMap<int, std::shared_ptr<Lobby>>>{};
        config->configLobby->configLobbyMap["NORMAL_4P"] = OrderedMap<int, std::shared_ptr<Lobby>>{};
        // The inner key is the lobbyId that the flows ask for. Id 2 exists under NORMAL_4P alone,
        // which the missing-lobby test relies on.
        config->configLobby->configLobbyMap["NORMAL_4P"][2] = lobby;
        LogIn();
    }

    // A reply without a match means that the player is still waiting, and the queue test expects
    // QUEUED for it rather than STARTED.
    static std::shared_ptr<model::ResponseJoinTable> Joined(bool withMatch) {
        auto reply = Succeeded<model::ResponseJoinTable>();
        reply->responseTable = std::make_shared<model::Table>();
        reply->responseTable->_id = "t1";
        if (withMatch) reply->responseMatch = std::make_shared<model::Match>();
        return reply;
    }
};

TEST_F(LobbyActions, LobbyInformationKeepsTheFullAmountsAsText) {
    TestFlow flow(R"(GetLobbyInformation: { lobbyType: $type, lobbyId: $id, lobbyName: $name, minChips: $min,
                       maxChips: $max, minChipsString: $minText, maxChipsString: $maxText, staminaCost: $cost,
                       isMasked: $masked })",
                  "type: { string: NORMAL_4P }, id: { int: 2 }, name: string, min: int, max: int, minText: string, "
                  "maxText: string, cost: int, masked: bool");
    // The name is the display id in lower case: "Bronze" is stored and "bronze" comes out.
    EXPECT_EQ(flow.Text("name"), "bronze");
    EXPECT_EQ(flow.Get<int>("min"), 20000);
    // The int output wraps: 3000000000 - 4294967296 = -1294967296. The text output is the one that
    // carries the real amount.
    EXPECT_EQ(flow.Get<int>("max"), static_cast<int>(3000000000LL));
    EXPECT_EQ(flow.Text("maxText"), "3000000000");
    EXPECT_EQ(flow.Get<int>("cost"), 2);
    EXPECT_TRUE(flow.Get<bool>("masked"));
}

TEST_F(LobbyActions, MissingLobbyLeavesTheOutputsAlone) {
    // The variable starts with a value, so an action that cleared it on a failed lookup would
    // show.
    TestFlow flow("GetLobbyInformation: { lobbyType: NORMAL_3P, lobbyId: 2, lobbyName: $name }",
                  "name: { string: kept }");
    EXPECT_EQ(flow.Text("name"), "kept");
}

TEST_F(LobbyActions, QueueingSendsTheChoiceAndTheConfirmationTellsQueuedFromPlaying) {
    // The two waiting actions listen for the same response type, and their event names differ so
    // that the test can tell which of them spoke.
    TestFlow flow(R"(
states:
  Ask:
    - RequestQueueLobby: { lobbyType: NORMAL_4P, lobbyId: 2, chipBoost: 60, queueErrorCode: $error,
                           queueSuccess: SENT, queueError: NOT_SENT }
    - WaitForQueueConfirm: { queueErrorEvent: REFUSED, queueConfirmEvent: QUEUED, matchStartEvent: STARTED }
    - WaitQueueLobbyResponse: { errorCode: $error, queueError: FAILED, matchStart: MATCH }
)",
                  "error: string");
    server.Settle();
    ASSERT_EQ(server.Received<model::RequestJoinTable>().size(), 1);
    EXPECT_EQ(server.Received<model::RequestJoinTable>()[0]->requestChipBoost, 60);

    const auto request = server.Received<model::RequestJoinTable>()[0];
    server.Reply(*request, Joined(false));
    server.Settle();
    // Events() hands over what was raised since the last call, which is why the later checks don't
    // list SENT and QUEUED again.
    EXPECT_EQ(flow.Events(), "SENT QUEUED");

    auto refused = Refused<model::ResponseJoinTable>("ERR_NOT_ENOUGH_CHIPS");
    // This response is pushed without a request, as a refusal that comes while the player already
    // waits. Both listeners report it.
    server.Push(refused);
    server.Settle();
    EXPECT_EQ(flow.Events(), "FAILED REFUSED");
    EXPECT_EQ(flow.Text("error"), "ERR_NOT_ENOUGH_CHIPS");

    server.Push(std::make_shared<model::ResponseJoinTable>());
    server.Settle();
    EXPECT_EQ(flow.Events(), "REFUSED") << "a reply without a status is no success here";
}

TEST_F(LobbyActions, CancellingWithoutAQueueFailsAtOnce) {
    TestFlow flow("RequestCancelQueueForLobby: { success: LEFT, error: NOT_QUEUED }");
    // There is no Settle() before this check, so the failure has to be raised on the client
    // without waiting for the server.
    EXPECT_EQ(flow.Events(), "NOT_QUEUED");
}

TEST_F(LobbyActions, AnUnknownLobbyTypeIsNotSent) {
    TestFlow flow("RequestQueueLobby: { lobbyType: NORMAL_5P, queueErrorCode: $error, queueError: NOT_SENT }",
                  "error: string");
    // Settling first gives a wrongly sent request time to arrive; otherwise the empty list below
    // would prove nothing.
    server.Settle();
    EXPECT_EQ(flow.Events(), "NOT_SENT");
    EXPECT_TRUE(server.Received<model::RequestJoinTable>().empty());
}

TEST_F(LobbyActions, ATextLoadThatFailsAnswersOnceEachTry) {
    TestFlow flow(
        "LoadLocalizer: { label: no_such_label, waitForComplete: true, errorMessage: $why, OnComplete: DONE, "
        "OnError: FAILED }",
        "why: string");
    RunFor(0.5);
    EXPECT_FALSE(flow.Text("why").empty());
    // Entering again runs the action a second time. The events are read once at the end, so a try
    // that answered twice would add a third FAILED.
    flow.Enter();
    RunFor(0.5);
    EXPECT_EQ(flow.Events(), "FAILED FAILED");
}

}  // namespace
}  // namespace Vantrel::Kestova
