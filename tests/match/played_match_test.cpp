// Whole matches with no screen: the game client and the match engine against the local server.
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/match_requests.h"
#include "core/net/game_socket.h"
#include "localserver/lounge.h"
#include "localserver/server.h"
#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::Match {
namespace {

using LobbyType = model::Lobby::LobbyType;

/// Enough moves to outlast any test, and no joker.
constexpr const char* kLongHand = "3H 4H 5H 6H 9C 9D 9S KC KD KS 2C 3C 4C 6D 7D 8D QC QD QH 2S";
// The ranks 2, 5, 8 and J lie three apart and there is no joker, so no run can be made. Sets have
// to wait for a run, so the seat that holds this hand plays nothing and ends burnt.
constexpr const char* kRunlessHand = "2H 2H 5H 5H 8H 8H JH JH 2C 2C 5C 5C 8C 8C JC JC 2D 5D 8D JD";

// A multiset leaves the order of the cards out of the comparison but still notices a card that is
// there twice.
std::multiset<int> Ids(const CardCollection& cards) {
    std::multiset<int> ids;
    for (const auto& card : cards) ids.insert(card.Id);
    return ids;
}

class PlayedMatch : public EngineTest {
protected:
    // The server has to listen before the socket connects, and both components must exist before
    // the login uses them.
    PlayedMatch() {
        server.ListenInMemory();
        Node::Create("Game Socket")->AddComponent<GameSocket>();
        client = Node::Create("Game Client")->AddComponent<GameClient>();
        GameSocket::Current->CreateGameSocket(server.Address());
        GameSocket::Current->Connect();
        LogIn();
    }

    // Steps the loop in game time until the condition holds or the seconds run out. The last check
    // after the loop lets a condition count that came true in the final step.
    [[nodiscard]] static bool Until(const std::function<bool()>& condition, double seconds = 60) {
        constexpr double kLongFrame = 0.1;
        for (double time = 0; time < seconds && !condition(); time += kLongFrame) Loop::Step(kLongFrame);
        return condition();
    }

    // Also called by the tests that stop and start the server, since a new connection needs a new
    // login.
    void LogIn() {
        ASSERT_TRUE(Until([] { return GameSocket::Current->Connected(); }));
        ASSERT_TRUE(client->DoLogin("guest-id", "guest", ""));
        RunFor(0.5);
    }

    /// The human has seat 0, and begins if given a hand.
    void Join(LobbyType type, const std::string& hand = "") {
        // The deal must be ordered before the queue request, because the cards are given out when
        // the match starts.
        if (!hand.empty()) server.Control({"deal", "0", hand});
        // In a second match the client still holds the controller of the first, so the wait is for
        // a different one and not just for any.
        const auto previous = match;
        ASSERT_TRUE(client->DoQueueMatch(1, type, 0, false, false));
        ASSERT_TRUE(Until([&] { return client->MatchController && client->MatchController != previous; }));
        match = client->MatchController;
        // A result left from the match before would satisfy the check at the end of PlayToTheEnd.
        result.reset();
        // Builds a handler that adds the given text to events. It captures by value because the
        // handlers outlive this call.
        const auto note = [this](const char* name) { return [this, name] { events += name; }; };
        match->OnFastForwardMatchStartEvent.Add(&scope, note("["));
        match->OnFastForwardMatchEndEvent.Add(&scope, note("]"));
        match->OnReconstructMatchEvent.Add(&scope, note("rebuilt"));
        match->OnMatchInvalidatedEvent.Add(&scope, [this](const std::string& name) { events += name; });
        match->OnGameEndEvent.Add(&scope, [this](const ResultScreenInfoStruct& info) { result = info; });
    }

    // The server's own record of the match, looked up by the human's ID. It moves on as the server
    // plays, so the tests read it anew for each comparison.
    const model::Match& Truth() { return server.GetLounge().TableOf(match->HumanPlayer->Id)->Match()->Record(); }
    bool CaughtUp() { return match->MatchHistory.size() == Truth().matchActions.size(); }
    // False if the match ends first, which stops the loop in PlayToTheEnd. Waiting for CaughtUp as
    // well keeps a test from acting on a state that still lacks an action.
    [[nodiscard]] bool AwaitMyTurn() {
        return Until([&] { return match->GameEnded() || (match->IsHumanActive() && CaughtUp()); }, 300) &&
               !match->GameEnded();
    }

    void ExpectSameAsServer() {
        // The server may be ahead by actions still on their way, and comparing before they arrive
        // would report false differences.
        ASSERT_TRUE(Until([&] { return CaughtUp(); }));
        for (const auto& [number, player] : Truth().matchPlayers) {
            const SeatPtr seat = match->FindPlayerControllerBySeatId(number);
            EXPECT_EQ(seat->RemainingCards, player->matchPlayerRemainingCards);
            EXPECT_EQ(seat->IsDead, player->matchPlayerDead);
            // The other hands stay hidden while the match runs, so they are compared with the
            // server's cards after the end alone.
            const bool visible = seat == match->HumanPlayer || match->GameEnded();
            EXPECT_EQ(Ids(seat->Cards), Ids(CardCollection::Create(visible ? player->matchPlayerCards : kPresent)));
        }
        ASSERT_EQ(match->Melds.size(), Truth().matchMelds.size());
        for (const auto& [index, meld] : Truth().matchMelds) {
            EXPECT_EQ(Ids(match->FindMeldControllerByIndex(index)->Cards),
                      Ids(CardCollection::Create(meld->meldCards)));
        }
        EXPECT_EQ(match->ZibMultiplier, Truth().matchZibMultiplier);
    }

    // Turns written faces into the cards actually dealt, whose IDs a request needs. Each face must
    // be in the hand, or there is no value to take.
    CardCollection Mine(std::string_view faces) const {
        CardCollection cards;
        for (const auto& face : ParseCards(faces)) {
            cards.Add(match->HumanPlayer->Cards.TryGet(face.Rank, face.Suit, face.IsJoker()).value());
        }
        return cards;
    }
    /// Sends the move under construction, and sees it come back as the player's own.
    void Submit() {
        // Taken before sending, because the count is also the index at which the player's own
        // action will land.
        const size_t played = match->MatchHistory.size();
        ASSERT_TRUE(match->SubmitRequestAction());
        ASSERT_TRUE(Until([&] { return match->MatchHistory.size() > played; }, 3));
        // A timeout action here would mean that the server had moved in the player's place.
        EXPECT_FALSE(match->MatchHistory[played]->responseTimeoutAction);
    }
    // Without a target the cards are melded, with one they are laid off on it. The move must be
    // complete at once, so a joker that leaves a choice has to go through the separate steps and
    // Submit.
    void Play(const CardCollection& cards, const MeldPtr& target = nullptr) {
        ASSERT_EQ(match->CreateNewRequestAction(cards, target ? MoveKind::LAYOFF : MoveKind::MELD, target),
                  EPlayerPrompt::Complete);
        Submit();
    }
    /// Takes the hints in rotation, or an option where there is no hint.
    void PlayToTheEnd() {
        // Going through the moves by turn varies the play: with three hints, turns 0 to 3 take
        // hints 0, 1, 2 and 0. A failed ASSERT in a helper returns from that helper alone, so
        // HasFailure ends the loop.
        for (size_t turn = 0; AwaitMyTurn() && !HasFailure(); ++turn) {
            ExpectSameAsServer();
            const auto& search = *match->PlayableOptions;
            const auto& moves = search.Hints.empty() ? search.Options : search.Hints;
            ASSERT_FALSE(moves.empty());
            // Copied, because playing the move changes the options that the reference leads into.
            const RequestActionController move = moves[turn % moves.size()];
            Play(move.Cards, move.TargetMeld);
        }
        ASSERT_TRUE(result);
        ExpectSameAsServer();
    }

    LocalServer::Server server{7};
    Ref<GameClient> client;
    Ref<MatchController> match;
    std::string events;
    std::optional<ResultScreenInfoStruct> result;
};

TEST_F(PlayedMatch, FollowsWholeMatchesPlayedByTheHints) {
    const std::pair<LobbyType, size_t> tables[] = {
        {LobbyType::NORMAL_4P, 4}, {LobbyType::NORMAL_3P, 3}, {LobbyType::TOURNAMENT_BOMB, 4}};
    for (const auto& [type, seats] : tables) {
        // A failed ASSERT inside Join leaves Join but not this test, so the macro is needed to
        // stop here.
        ASSERT_NO_FATAL_FAILURE(Join(type, "3H 4H 5H"));
        EXPECT_EQ(match->Players.size(), seats);
        EXPECT_EQ(match->HumanPlayer->Cards.Count(), 20);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    }
    // Three matches without a fast-forward, a rebuild or an invalidation: each action arrived in
    // order and fitted.
    EXPECT_EQ(events, "");
}

TEST_F(PlayedMatch, SetsAndLayoffsWaitForThePassport) {
    Join(LobbyType::NORMAL_4P, kLongHand);
    EXPECT_EQ(match->CreateNewRequestAction(Mine("9C 9D 9S"), MoveKind::MELD), EPlayerPrompt::Invalid);
    EXPECT_FALSE(match->SubmitRequestAction());
    // The 6H would fit this run, so the refusal comes from the missing passport and not from the
    // cards.
    const auto anyRun = MeldController::Create(0, ParseCards("7H 8H 9H"), {});
    EXPECT_EQ(match->CreateNewRequestAction(Mine("6H"), MoveKind::LAYOFF, anyRun), EPlayerPrompt::Invalid);

    Play(Mine("3H 4H 5H"));
    // The passport is there now, but the turn has passed on, so the set is still refused until the
    // next one.
    EXPECT_EQ(match->CreateNewRequestAction(Mine("9C 9D 9S"), MoveKind::MELD), EPlayerPrompt::Invalid);
    ASSERT_TRUE(AwaitMyTurn());
    // The human began, so the first meld is the run just played, and the 6H extends 3H 4H 5H.
    Play(Mine("6H"), match->Melds.front());
    ASSERT_TRUE(AwaitMyTurn());
    Play(Mine("9C 9D 9S"));
}

TEST_F(PlayedMatch, AJokerComesBackAsTheCardChosen) {
    Join(LobbyType::NORMAL_3P, "8H 9H *");
    ASSERT_EQ(match->CreateNewRequestAction(Mine("8H 9H *"), MoveKind::MELD), EPlayerPrompt::SubtituteJokers);
    const auto options = match->RequestAction->CalculatePossibleSubs();
    // The joker can become 7H or 10H. The count must hold before the second option is taken, which
    // turns out to be the 7H.
    ASSERT_EQ(options.size(), 2);
    ASSERT_EQ(match->ChooseJokerSubtitutionStrategy(options[1]), EPlayerPrompt::Complete);
    // The move was put together step by step, so it is sent directly; Play would begin a new one.
    Submit();
    EXPECT_EQ(WriteCards(match->Melds.at(0)->Cards), "*7H 8H 9H");
}

TEST_F(PlayedMatch, TheServerPlaysForAnIdlePlayerUntilTold) {
    Join(LobbyType::NORMAL_4P, kLongHand);
    // Nobody moves for the human here, so the passport can come from the server's play alone.
    ASSERT_TRUE(Until([&] { return match->HumanPlayer->HasPlayedPassport; }, 31));
    EXPECT_TRUE(match->HumanPlayer->AutoplayOn);
    ASSERT_TRUE(match->RequestCancelAutoplay());
    ASSERT_TRUE(AwaitMyTurn());
    // Ten seconds into the turn the server has still not moved for the player, so the cancellation
    // holds beyond its own reply.
    RunFor(10, 0.1);
    EXPECT_TRUE(match->IsHumanActive());
    EXPECT_FALSE(match->HumanPlayer->AutoplayOn);
}

TEST_F(PlayedMatch, HoldsTheThreeReceivedCardsBeforeTheFirstTurn) {
    server.Control({"set", "playerChips", "50000"});
    Join(LobbyType::TILESWAP_4P, kLongHand);
    ASSERT_TRUE(match->TileSwapPrompt);
    EXPECT_EQ(match->HumanPlayer->TileSwapDiscardCards.Count(), 3);
    // Picked before the swap, because Mine searches the hand and these cards will have left it.
    const CardCollection passed = Mine("KC KD 2S");
    // Two cards are not enough. The refusal leaves the prompt open, so the swap of three can
    // follow.
    EXPECT_FALSE(match->SubmitRequestTileSwap(Mine("KC KD")));
    ASSERT_TRUE(match->SubmitRequestTileSwap(passed));
    ASSERT_TRUE(Until([&] { return !match->TileSwapPrompt; }, 2));

    const PlayerController& me = *match->HumanPlayer;
    // The swap does not count as an action, so the history starts with the first real move.
    EXPECT_TRUE(match->MatchHistory.empty());
    EXPECT_EQ(me.TileSwapObtainedCards.Count(), 3);
    // The received cards are noted separately but belong to the hand already, so they can be
    // played from the first turn.
    for (const auto& card : me.TileSwapObtainedCards) EXPECT_TRUE(me.Cards.Contains(card));
    for (const auto& card : passed) EXPECT_FALSE(me.Cards.Contains(card));
    PlayToTheEnd();
}

TEST_F(PlayedMatch, CatchesUpAfterOneLostAction) {
    Join(LobbyType::NORMAL_4P, kLongHand);
    Play(Mine("3H 4H 5H"));
    // Ordered after the human's own move, so that the lost action is one of another seat.
    server.Control({"lose", "1"});
    ASSERT_TRUE(AwaitMyTurn());
    // One gap is closed by a single fast-forward: it starts, it ends, and no rebuild follows.
    EXPECT_EQ(events, "[]");
    ExpectSameAsServer();
}

TEST_F(PlayedMatch, IsRebuiltAfterManyLostActionsOrAReconnection) {
    Join(LobbyType::NORMAL_3P, kLongHand);
    Play(Mine("3H 4H 5H"));
    server.Control({"lose", "2"});
    // With two actions lost the match is rebuilt instead. The exact comparison also rules out a
    // fast-forward before it.
    ASSERT_TRUE(Until([&] { return events == "rebuilt"; }));
    ExpectSameAsServer();

    server.Control({"stop"});
    RunFor(20, 0.1);
    // The match goes on at the server while the client is cut off, so the client's history falls
    // behind.
    EXPECT_FALSE(CaughtUp());
    server.Control({"start"});
    LogIn();
    // Names are added without a space, so this is the earlier rebuild followed by exactly one
    // more.
    EXPECT_EQ(events, "rebuiltrebuilt");
    ExpectSameAsServer();
}

// The login brings the match that ended while the player was away, which shows its result.
TEST_F(PlayedMatch, ShowsTheResultOfAMatchThatEndedMeanwhile) {
    Join(LobbyType::NORMAL_4P, kLongHand);
    server.Control({"stop"});
    // The record can be read although the connection is down, since the server runs in this
    // process. Its missing prompt tells that the match is over.
    ASSERT_TRUE(Until([&] { return !Truth().matchActionPrompt; }, 400));
    server.Control({"start"});
    LogIn();
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_EQ(events, "rebuilt");
    EXPECT_TRUE(match->GameEnded());
    ASSERT_TRUE(result);
    for (const auto& [number, player] : Truth().matchPlayers) {
        // A seat without a score at the server must have none at the client either, so the check
        // goes both ways.
        EXPECT_EQ(match->FindPlayerControllerBySeatId(number)->MatchScore != nullptr,
                  player->matchPlayerScore != nullptr);
    }
}

TEST_F(PlayedMatch, TheResultHasARowForEachSeat) {
    // Ordered before Join, which deals the human's hand and starts the match.
    server.Control({"deal", "1", kRunlessHand});
    Join(LobbyType::NORMAL_4P, "3H 4H 5S 6S 7S 8S 9S");
    Play(Mine("5S 6S 7S 8S 9S"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());

    ASSERT_EQ(result->players.size(), 4);
    EXPECT_TRUE(result->players[0].isSelf);
    EXPECT_TRUE(result->players[1].burnt);
    EXPECT_EQ(result->players[1].cards.size(), 20);
    EXPECT_GE(result->zibMultiplier, 2);
    for (const auto& row : result->players) {
        const model::MatchPlayer& truth = *Truth().matchPlayers.at(row.seatID);
        const auto& score = truth.matchPlayerScore;
        // The points are multiplied once for the row: 30 points at a multiplier of 2 give 60.
        EXPECT_EQ(row.totalPoints, truth.matchPlayerPoints * Truth().matchZibMultiplier);
        // A seat without a score is shown in fourth place with no change in balance, as for the
        // burnt seat 1.
        EXPECT_EQ(row.matchRankingPosition, score ? score->matchPlayerRank : 4);
        EXPECT_EQ(row.finalChangeInBalance, score ? score->matchPlayerTotalWinnings : 0);
    }
}

TEST_F(PlayedMatch, SaysNothingMoreAfterLeaving) {
    Join(LobbyType::NORMAL_4P, kLongHand);
    Play(Mine("3H 4H 5H"));
    ASSERT_TRUE(match->SubmitLeaveTableRequest());
    ASSERT_TRUE(Until([&] { return match->GameEnded(); }, 1));

    int requests = 0;
    GameSocket::Current->OnRequestMessageEvent.Add(&scope, [&](const RequestPtr& request) {
        // Counts the two requests by which a client would ask for actions or state that it lacks.
        requests += request->Is<model::RequestMatchActionHistory>() || request->Is<model::RequestPlayerGameData>();
    });
    // Two minutes leave room for a late message or timer to wake the match that was left.
    RunFor(120, 0.1);
    EXPECT_EQ(requests, 0);
    // The human's own run stays the last entry, so nothing that happened at the table afterwards
    // was taken in.
    EXPECT_EQ(match->MatchHistory.size(), 1);
    EXPECT_TRUE(match->GameEnded());
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
