/*
 * Feeds a match controller with scripted records and server messages and checks its timers, its
 * rebuilding, its result rows and the graph nodes that ask about it. Most tests shape record,
 * table or client first and then call Create, because the controller starts from them. After that,
 * messages reach it through direct calls or server.Push, and events and result collect what it
 * reports. One test builds a controller from cards and melds alone, with no table behind it.
 */
#include "match/register.h"
#include "platform/graph/register.h"
#include "scripted_match.h"
#include "support/flow/test_flow.h"

namespace Vantrel::Kestova::Match {
namespace {

using Mirror = ScriptedMatch;

TEST_F(Mirror, TimersLeaveRoomForTheAnimations) {
    table->tableLobby->lobbyDeadAnimationTime = 1500;
    Create();
    // Of a turn of 30000 ms, 2000 are held back, which leaves 28000.
    EXPECT_EQ(match->MaxTimerDurationInMs(), 30000 - 2000);

    const auto action = Numbered(1);
    action->responseServerTime = DateTime::UtcNow();
    // A dead seat in the action adds the lobby's 1500 ms of animation: 20000 - 2000 - 1500 leaves
    // 16500.
    action->responseMatchDeadPlayerSeats = std::vector{3};
    match->OnMatchActionResponse(action);
    EXPECT_EQ(match->MaxTimerDurationInMs(), 20000 - 2000 - 1500);
    EXPECT_EQ(match->PlayerActionableTimeInMs(), 20000 - 2000 - 1500);
    RunFor(10, 0.5);
    // 20 less 10 elapsed less 1.5 is 8.5, not 6.5: the 2000 ms held back from the full length are
    // not taken off the running time as well.
    EXPECT_NEAR(match->PlayerActionableTime(), 8.5, 0.1);
    // The controller holds this same action, so the change counts without another call. Bombs
    // raise the time held back from 2000 to 3500 ms, which leaves 15000.
    action->responseBombPlayerBombs = std::vector{5};
    EXPECT_EQ(match->MaxTimerDurationInMs(), 20000 - 3500 - 1500);
    RunFor(10, 0.5);
    // More time has passed than the turn had, and the rest stops at 0 instead of going negative.
    EXPECT_EQ(match->PlayerActionableTime(), 0);
}

TEST_F(Mirror, RebuildingDropsTheMoveAndTakesTheNewCounts) {
    record->matchActionPrompt = PromptFor(2);
    Create();
    // The move is complete but deliberately not sent, so that the rebuild has something to drop.
    ASSERT_EQ(match->CreateNewRequestAction(match->HumanPlayer->Cards[CardSuit::HEART], MoveKind::MELD),
              EPlayerPrompt::Complete);
    record->matchJokersPlayed = 3;
    match->ReconstructMatch(IdOf(2), record);
    EXPECT_FALSE(match->SubmitRequestAction());
    EXPECT_EQ(match->MatchJokersPlayed, 3);

    // No prompt, together with a score for the human's seat, makes the record that of an ended
    // match.
    record->matchActionPrompt = nullptr;
    record->matchPlayers[2]->matchPlayerScore = std::make_shared<model::MatchPlayerScore>();
    match->ReconstructMatch(IdOf(2), record);
    RunFor(60, 0.5);
    // Two rebuilds but a single end, although a minute passes after the second.
    EXPECT_EQ(events, " rebuilt rebuilt end");
    EXPECT_FALSE(result.humanPlayer.burnt);
    EXPECT_EQ(match->ColorIndex, 2);
    EXPECT_EQ(HistoryRequests(), 0);
}

TEST_F(Mirror, TheResultExplainsEachSeatsWinnings) {
    table->tableLobby->lobbyType = model::Lobby::LobbyType::TOURNAMENT_BOMB;
    client.config->configLobby = std::make_shared<model::ConfigLobby>();
    // The limits lie on both sides of the balances used: 50'000 chips reach the lobby from 10'000,
    // and 150'000 the one from 100'000.
    for (const int minimum : {0, 10'000, 100'000, 1'000'000}) {
        auto& lobby = client.config->configLobby->configLobbyMap["TOURNAMENT_BOMB"][minimum];
        lobby = std::make_shared<model::Lobby>();
        lobby->lobbyDisplayID = std::to_string(minimum);
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = minimum;
    }
    record->matchPlayers[2]->matchPlayerChips = 50'000;
    record->matchPlayers[2]->matchPlayerChipBoost = 20;
    // These points already contain the joker penalty: 90 / (1 + 2) gives 30 raw points, and 90
    // times the match multiplier 2 gives the total of 180.
    record->matchPlayers[2]->matchPlayerPoints = 90;
    record->matchPlayers[2]->matchPlayerJokerPenalty = 2;
    // The scores must find their seats by number, whatever the order of the list.
    std::reverse(record->matchPlayers.begin(), record->matchPlayers.end());
    Create();

    const auto end = Succeeded<model::ResponseMatchEnd>();
    end->responseMatchAction = Numbered(1);
    end->responseMatchAction->responseMatchActionPrompt = nullptr;
    end->responseMatchAction->responseMatchZibMultiplier = 2;
    const auto score = [&](int seat, int64_t winnings, double modifier) {
        auto& entry = end->responseMatchAction->responseMatchPlayerScores[seat];
        entry = std::make_shared<model::MatchPlayerScore>();
        entry->matchPlayerTotalWinnings = winnings;
        entry->matchPlayerWinModifier = modifier;
    };
    // The raw change takes out both the modifier and the boost of 20 percent: 6000 / (1.25 * 1.2)
    // = 4000.
    score(2, 6000, 1.25);
    // This loss does not fit in 32 bits, so a narrower type on the way to the result would spoil
    // it.
    score(3, -5'000'000'000, 1);
    // A modifier of 0 must not be divided by; the raw change is then the winnings themselves, 100.
    score(0, 100, 0);
    // There is no seat 9, and its score must not add a fifth row.
    score(9, 1, 1);
    end->responseTable = std::make_shared<model::Table>(*table);
    end->responseTable->tablePlayers[2] = std::make_shared<model::TablePlayer>();
    end->responseTable->tablePlayers[2]->player = std::make_shared<model::Player>();
    end->responseTable->tablePlayers[2]->player->playerChips = 150'000;
    server.Push(end);
    server.Settle();

    ASSERT_EQ(result.players.size(), 4);
    // Rows start with the human's seat and go round the table: seats 2, 3, 0, 1. Seat 1 got no
    // score, so the last row is burnt and ranked fourth.
    const auto& mine = result.players[0];
    EXPECT_EQ(result.lobbyName, "tournament");
    EXPECT_EQ(std::tuple(mine.seatID, mine.rawPoints, mine.jokerMultiplier, mine.totalPoints),
              std::tuple(2, 30, 3, 180.0));
    EXPECT_DOUBLE_EQ(mine.rawChangeInBalance, 4000);
    EXPECT_EQ(mine.oldMaxLobbyDisplayId + " " + mine.newMaxLobbyDisplayId, "10000 100000");
    EXPECT_EQ(result.players[1].bankruptAmount, -5'000'000'000);
    EXPECT_EQ(result.players[2].rawChangeInBalance, 100);
    EXPECT_EQ(std::pair(result.players[3].burnt, result.players[3].matchRankingPosition), std::pair(true, 4));
}

TEST_F(Mirror, ALocalMatchJudgesMovesWithoutATable) {
    const auto run = MeldController::Create(0, ParseCards("5H 6H 7H"), {});
    match = MatchController::Create({PlayerController::Create(0, ParseCards("* 8H"), false, true)}, {run});
    // The 8H extends the run on the table by itself, so the first hint spends no joker.
    EXPECT_EQ(WriteCards(match->PlayableOptions->Hints.at(0).Cards), "8H");
    EXPECT_EQ(match->CreateNewRequestAction(match->HumanPlayer->Cards[CardNum::JOKER]),
              EPlayerPrompt::ChoosePlayerAction);
    EXPECT_EQ(match->ChooseRequestActionType(MoveKind::LAYOFF), EPlayerPrompt::ChooseLayoffTarget);
    // On 5H 6H 7H the joker can stand for 4H or 8H, so the player still has to choose.
    EXPECT_EQ(match->ChooseRequestTargetMeld(match->Melds[0]), EPlayerPrompt::SubtituteJokers);
    // No server has started a turn here, so the timers give 0 instead of failing.
    EXPECT_EQ(match->MaxTimerDuration() + match->PlayerActionableTime() + match->TotalTimeout(), 0);
    EXPECT_EQ(match->CreateResultInfo().players.size(), 1);
}

TEST_F(Mirror, GraphsCanAskAboutTheMatchAndItsBosses) {
    RegisterGraph(Registry::Current());
    RegisterMatch(Registry::Current());
    // With bosses at seats 1 and 3, the node for a list gives both and the node for a single seat
    // gives the first.
    record->matchPlayers[1]->matchPlayerBoss = record->matchPlayers[3]->matchPlayerBoss = true;
    Create();
    TestFlow flow(R"([IsBossMatch: { BossSeats: $seats }, IsBossChallengeMatch: { BossSeat: $seat },
                      CheckExisitngMatch: { exist: $exist, everyFrame: true },
                      CheckExisitngMatch: { trueEvent: RUNNING, falseEvent: NONE }])",
                  "seats: ints, seat: int, exist: bool");
    EXPECT_EQ(flow.Get<std::vector<int>>("seats"), (std::vector{1, 3}));
    EXPECT_EQ(flow.Get<int>("seat"), 1);
    EXPECT_EQ(flow.Events(), "RUNNING");
    match->MatchCleanUp();
    // The node that runs every frame notices the cleanup in the next frame, so one step has to
    // pass.
    Step();
    EXPECT_FALSE(flow.Get<bool>("exist"));
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
