/*
 * Drives a whole match controller with scripted server messages and checks what its listeners
 * hear. A test may edit the shared record first, then calls Create, pushes numbered actions and
 * lets time run. The listeners append short marks to one string, so a single comparison covers
 * what happened and in what order: a number for an action played, brackets around a replay of the
 * history.
 */
#include "scripted_match.h"

namespace Vantrel::Kestova::Match {
namespace {

using Queue = ScriptedMatch;

TEST_F(Queue, AppliesActionsInOrderOneEveryTwoSecondsAndDropsRepeats) {
    Create();
    // The second 1 is a repeat, and 2 arrives in time to close the gap before 3. Action 1 plays at
    // once, 2 after two seconds and 3 after four, hence the checks at 1.9 and 4.4 seconds.
    for (const int sequence : {1, 3, 1, 2}) server.Push(Numbered(sequence));
    server.Push(Refused<model::ResponseMatchAction>("ERR_NOT_YOUR_TURN"));
    RunFor(1.9);
    EXPECT_EQ(events, "1");
    RunFor(2.5);
    EXPECT_EQ(events, "123");
    EXPECT_EQ(HistoryRequests(), 0);
    EXPECT_EQ(client.refreshes, 0);
}

TEST_F(Queue, GoesOnAfterActionsThatCannotBeApplied) {
    ExpectError("has no kind");
    ExpectError("matchAction is not valid");
    Create();
    const auto kindless = Numbered(1);
    kindless->responseActionAction.reset();
    const auto good = Numbered(3);
    // Neither earlier action applies, so seat 0 is still to move; unchanged, action 3 would come
    // from seat 2.
    good->responseActionPlayerSeat = 0;
    for (const auto& action : {kindless, Numbered(2), good}) server.Push(action);
    RunFor(5);
    EXPECT_EQ(events, "3");
}

TEST_F(Queue, AsksForARefreshWhenASeatIsSkipped) {
    Create();
    const auto first = Numbered(1);
    first->responseMatchActionPrompt = PromptFor(2);
    const auto second = Numbered(2);
    second->responseActionPlayerSeat = 2;
    server.Push(first);
    server.Push(second);
    RunFor(3);
    EXPECT_EQ(client.refreshes, 1);
}

TEST_F(Queue, ARebuiltMatchJudgesTheTurnOrderFromTheRebuild) {
    Create();
    server.Push(Numbered(1));
    RunFor(1);
    // The new record already holds actions 1 to 3 and waits for seat 3. Action 4 comes from seat
    // (4 - 1) % 4 = 3, so it follows on although 2 and 3 were not played one by one.
    record->matchActions = {Numbered(1), Numbered(2), Numbered(3)};
    record->matchActionPrompt = PromptFor(3);
    const auto data = Succeeded<model::ResponsePlayerGameData>();
    data->responseMatch = record;
    server.Push(data);
    server.Push(Numbered(4));
    RunFor(3);
    EXPECT_EQ(events, "1 rebuilt4");
    EXPECT_EQ(client.refreshes, 0);
}

TEST_F(Queue, EveryFastForwardEnds) {
    Create();
    // The reply is out of order and also holds the pushed action 2, which must still be played
    // once and after 1.
    AnswerHistory({Numbered(2), Numbered(1)});
    server.Push(Numbered(2));
    RunFor(5);
    EXPECT_EQ(events, "[12]");
    EXPECT_EQ(HistoryRequests(), 1);

    for (const auto& nothingNew : {std::vector<ActionPtr>(), std::vector{Numbered(2)}}) {
        events.clear();
        AnswerHistory(nothingNew);
        RunFor(35.5, 0.1);
        EXPECT_EQ(events, "[]");
    }

    events.clear();
    AnswerHistory({Numbered(3), Numbered(4)});
    server.Push(Numbered(4));
    RunFor(1);
    // One second in, 3 has been replayed and 4 has not. The open bracket must close before the
    // rebuild, and 4 must not follow it.
    match->Reinitialize(IdOf(2), record, table);
    RunFor(5);
    EXPECT_EQ(events, "[3] rebuilt");
}

TEST_F(Queue, AnEndFoundInTheHistoryFetchesTheSettledAccount) {
    Create();
    std::string invalidated;
    match->OnMatchInvalidatedEvent.Add(&scope, [&](const std::string& name) { invalidated = name; });
    const std::vector ended = {Numbered(1), Numbered(2), Numbered(3), Numbered(4)};
    ended.back()->responseMatchActionPrompt = nullptr;
    AnswerHistory(ended);
    server.Push(Numbered(2));
    RunFor(3);
    EXPECT_EQ(invalidated, "match.invalidated.already_ended");
    EXPECT_TRUE(match->GameEnded());
    EXPECT_EQ(client.refreshes, 1);
}

TEST_F(Queue, ALeftOrReplacedMatchIgnoresItsQueueAndLateReplies) {
    Create();
    server.Push(Numbered(2));
    // Action 1 is missing, so the first match asks for the history. No answer is set, which leaves
    // the request open for the late reply below.
    server.Settle();
    Create();
    const auto late = Succeeded<model::ResponseMatchActionHistory>();
    late->responseMatchActions = {Numbered(1)};
    server.Reply(*server.Received<model::RequestMatchActionHistory>().at(0), late);
    server.Settle();
    EXPECT_EQ(events, "");

    server.Push(Numbered(1));
    server.Push(Numbered(2));
    server.Settle();
    match->MatchCleanUp();
    RunFor(60, 0.5);
    EXPECT_EQ(events, "1");
    EXPECT_TRUE(match->GameEnded());
    // This one request is the first match's; the second saw no gap.
    EXPECT_EQ(HistoryRequests(), 1);
}

TEST_F(Queue, AListenerMayDisposeTheMatchThatCallsIt) {
    Create();
    match->OnNextTurnEvent.Add(&scope, [] { AbBaseMatchController::Cleanup(); });
    server.Push(Numbered(1));
    server.Push(Numbered(2));
    RunFor(3);
    EXPECT_EQ(events, "1");
    EXPECT_FALSE(match);
}

TEST_F(Queue, ASwapThatEndsTheMatchIsSettledOnceWithTheFinalHands) {
    record->matchActionPrompt->tileSwapPrompt = true;
    Create();
    EXPECT_FALSE(match->PlayableOptions);
    server.Push(Refused<model::ResponseMatchEnd>("ERR_PROCESSING_ERROR"));
    const auto end = Succeeded<model::ResponseMatchEnd>();
    end->responseTileSwap = std::make_shared<model::ResponseTileSwap>();
    end->responseTileSwap->responseTilesSwapped = true;
    end->responseMatch = record;
    // The end message shares this record, so the hand goes with it although it is set later. Its
    // two cards tell seat 3 from the human, who was dealt four.
    record->matchPlayers[3]->matchPlayerCards = ParseCards("AS 9D").ToWire();
    server.Push(end);
    server.Push(end);
    RunFor(60, 0.5);
    EXPECT_EQ(events, " swap end");
    EXPECT_EQ(result.players.at(1).cards.size(), 2);
    EXPECT_EQ(HistoryRequests(), 0);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
