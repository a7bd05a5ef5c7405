/*
 * Checks how the client decides whether a player may make a Bawang attempt, which lobbies offer
 * one and how a token is bought. The fixture writes the tournament and lobby configuration and
 * opens an event window before it logs in, then takes the controller from the client. The tests
 * change the player's account or queue server replies, enter a flow of actions, and compare the
 * events it raised and the variables it wrote.
 */
#include "core/codec/json_util.h"
#include "event_test.h"
#include "events/bawang_controller.h"
#include "events/tournament_assets.h"

namespace Vantrel::Kestova {
namespace {

class TokenMode : public EventTest {
protected:
    // Configuration and window are set before LogIn, and the controller is fetched from the client
    // only after it.
    TokenMode() {
        config->configTournament = JsonUtil::FromJson<model::ConfigTournament>(
            R"({'configBaWangChipsRequirement': 50000, 'configBaWangTokenChipsRequirement': 20000,
                'configBaWangTokenChipsCost': 10000, 'configBaWangTokensBought': 5, 'configBaWangMaxTokens': 99})");
        config->configLobby = JsonUtil::FromJson<model::ConfigLobby>(R"({'configLobbyMap': {
            'NORMAL_3P': {'1': {'lobbyNum': 1}, '3': {'lobbyNum': 3, 'lobbyCanAttemptBawang': true},
                          '2': {'lobbyNum': 2, 'lobbyCanAttemptBawang': true}},
            'TOURNAMENT_BOMB': {'1': {'lobbyNum': 1, 'lobbyCanAttemptBawang': true}},
            'NORMAL_4P': {'4': {'lobbyNum': 4, 'lobbyCanAttemptBawang': true}}}})");
        AddEvent(Window("BAWANG", At(-1), 10));
        LogIn();
        bawang = client->Bawang;
    }
    // Hands the client a clone, so a later edit of `player` does not touch the object passed here;
    // call this again to pass new amounts on.
    void Give(int64_t chips, int64_t tokens) {
        player->playerChips = chips;
        player->playerBaWangTokens = tokens;
        client->UpdateAccount(JsonUtil::CloneObject(*player));
    }

    Ref<BawangController> bawang;
};

TEST_F(TokenMode, AnAttemptNeedsATokenAndChipsAndTheFlowIsToldWhichIsMissing) {
    TestFlow flow(R"(CheckBawangRequirements: { onPass: PASS, onTokenFail: TOKEN, onChipsFail: CHIPS,
                       buyTokenChipsCost: $cost, buyTokenAmount: $amount, minChipRequirementToBuy: $needed })",
                  "cost: string, amount: string, needed: string");
    // Below 50000 chips the outcome is CHIPS with or without a token; the amount named is 20K
    // without a token and 50K with one. Cost and amount are still empty in those rows, hence the
    // three spaces in a row.
    const std::tuple<int64_t, int64_t, const char*> cases[] = {
        {10000, 0, "CHIPS   20K"},     {30000, 0, "CHIPS   20K"},    {30000, 1, "CHIPS   50K"},
        {60000, 0, "TOKEN 10K 5 20K"}, {60000, 1, "PASS 10K 5 20K"},
    };
    // Constructing the TestFlow has already run it once, with the player as logged in.
    EXPECT_EQ(flow.Events(), "CHIPS");
    for (const auto& [chips, tokens, outcome] : cases) {
        Give(chips, tokens);
        flow.Enter();
        EXPECT_EQ(flow.Events() + " " + flow.Text("cost") + " " + flow.Text("amount") + " " + flow.Text("needed"),
                  outcome)
            << chips << " chips, " << tokens << " tokens";
    }
}

TEST_F(TokenMode, EachLobbyTypeOffersItsFirstLobbyThatAllowsAnAttempt) {
    ASSERT_TRUE(bawang);
    EXPECT_TRUE(bawang->IsOpen() && bawang->IsBawangEventInteractable());
    // NORMAL_3P gives 3 and not 2: lobby 1 allows no attempt, and 3 is written before 2 in the
    // configuration. The bomb tournament's lobby is left out although it allows an attempt.
    EXPECT_EQ(bawang->BawangLobbies(), (OrderedMap<std::string, int>{{"NORMAL_3P", 3}, {"NORMAL_4P", 4}}));
    TestFlow flow(R"(
- GetBawangLobbyId: { lobbyType: NORMAL_3P, lobbyId: $id }
- GetBawangLobbyId: { lobbyType: TOURNAMENT_BOMB, lobbyId: $missing }
- GetMaxBawangTokens: $max
- CheckIsBawangAttempt: { trueEvent: WON, falseEvent: NOT })",
                  "id: int, missing: { int: -1 }, max: int");
    EXPECT_EQ(flow.Text("id") + " " + flow.Text("missing") + " " + flow.Text("max"), "3 -1 99");
    EXPECT_EQ(flow.Events(), "NOT");
    // The asset configuration arrives some time after login, so it must be awaited before it is
    // dereferenced.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(bawang->BawangAssetConfig()); }));
    EXPECT_EQ(bawang->BawangAssetConfig()->EventID(), "BAWANG");
}

TEST_F(TokenMode, BuyingATokenEndsEitherWay) {
    TestFlow flow(R"(RequestBuyBawangToken: { onSuccess: BOUGHT, onFail: FAIL, errorCode: $error,
                                             updatePlayerOnSuccess: true })",
                  "error: string");
    // One refusal has a general response type, the other the request's own; both must end in
    // onFail with the code as text.
    const std::pair<ResponsePtr, const char*> replies[] = {
        {Refused<model::ResponseUnauthorized>("ERR_UNAUTHORIZED"), "FAIL ERR_UNAUTHORIZED"},
        {Refused<model::ResponseBuyBaWangToken>("ERR_NOT_ENOUGH_CHIPS"), "FAIL ERR_NOT_ENOUGH_CHIPS"},
    };
    for (const auto& [reply, outcome] : replies) {
        server.Answer<model::RequestBuyBaWangToken>(reply);
        flow.Enter();
        server.Settle();
        EXPECT_EQ(flow.Events() + " " + flow.Text("error"), outcome);
    }
    // No UpdateAccount call follows, so the 5 tokens checked below are expected to come in with
    // the purchase's reply.
    player->playerBaWangTokens = 5;
    server.Answer<model::RequestBuyBaWangToken>(WithPlayer<model::ResponseBuyBaWangToken>());
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "BOUGHT");
    EXPECT_EQ(client->Player->BawangTokens(), 5);

    // Without a connection the failure is raised during Enter itself, so no Settle is needed, and
    // the text is a message instead of an error code.
    GameSocket::Current->Disconnect();
    flow.Enter();
    EXPECT_EQ(flow.Events() + " " + flow.Text("error"), "FAIL Cannot send request to server");
}

}  // namespace
}  // namespace Vantrel::Kestova
