/*
 * Plays hosted matches directly, without a server or a connection, and checks their rules on
 * moves, time, swaps, bombs and scores. The fixture is itself the match's host, so whatever the
 * match sends to a seat is kept there for the test to read. Lobby settings come first, then Start
 * deals the hands, and then Play and Swap turn written cards into requests that answer the current
 * prompt. Time passes for the match when a test steps the loop. The bot matches at the end play
 * many seeded deals and replay each history through the rules.
 */
#include "localserver/match/hosted_match.h"

#include "core/model/match_requests.h"
#include "core/model/table.h"
#include "localserver/match/scoring.h"
#include "match/rules/card_notation.h"
#include "match/rules/playable_option_search.h"
#include "platform/base/random.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using Match::CardCollection;
using Match::MoveKind;
using Match::WriteCards;

/// A table that only keeps what it is told.
class Hosting : public EngineTest, public MatchHost {
protected:
    DateTime Now() const override { return DateTime::UtcNow(); }
    // Each message overwrites the status, and an action or swap replaces the seat's previous one,
    // so a test reads the latest of each and not a history.
    void Send(int seat, model::ResponseMessage& message) override {
        status = message.responseStatus;
        if (const auto* action = message.As<model::ResponseMatchAction>()) seen[seat] = *action;
        if (const auto* swap = message.As<model::ResponseTileSwap>()) swaps[seat] = *swap;
    }
    // Counted and not just flagged, so that a match which reports its end twice is noticed.
    void OnMatchEnded() override { ++ends; }

    void Start(int seats, bool bots, OrderedMap<int, std::string> hands, uint64_t seed = 1) {
        const auto table = std::make_shared<model::Table>(lobby);
        const auto record = std::make_shared<model::Match>();
        for (int seat = 0; seat < seats; ++seat) {
            record->matchPlayers[seat] = std::make_shared<model::MatchPlayer>();
            record->matchPlayers[seat]->matchPlayerSeat = seat;
            // Seats of people get no entry at the table. Bot seats all share the one bot player,
            // so its settings hold for each of them.
            if (!bots) continue;
            table->tablePlayers[seat] = std::make_shared<model::TablePlayer>();
            table->tablePlayers[seat]->player = bot;
        }
        bot->playerBot = -1;
        ends = 0;
        match = HostedMatch::Deal(*this, {record, table, seed, hands});
    }
    /// People with exactly these hands.
    void Start(const std::vector<std::string>& hands) {
        OrderedMap<int, std::string> given;
        // The size before the insertion is the next free seat, so the first hand goes to seat 0.
        for (const std::string& hand : hands) given[static_cast<int>(given.size())] = hand;
        lobby->lobbyPlayerCards = 0;
        Start(static_cast<int>(hands.size()), false, given);
    }

    const model::Match& Record() const { return match->Record(); }
    const model::MatchPlayer& Player(int seat) const { return *Record().matchPlayers.at(seat); }
    CardCollection Hand(int seat) const { return CardCollection::Create(Player(seat).matchPlayerCards); }
    std::string PromptId() const { return Record().matchActionPrompt->promptID; }

    /// The seat's cards with these faces; one that it does not hold keeps an id that nobody has.
    model::CardList Pick(int seat, std::string_view faces) const {
        // A working copy: each card found is taken out of it, so asking for the same face twice
        // does not pick the same card twice.
        CardCollection hand = Hand(seat);
        CardCollection picked;
        for (auto card : Match::ParseCards(faces)) {
            if (const auto own = hand.TryGet(card.Rank, card.Suit, card.IsJoker())) card.Id = own->Id;
            hand.RemoveByGuid(card.Id);
            picked.Add(card);
        }
        return picked.ToWire();
    }
    /// Answers the status of a refusal, or nothing.
    std::string Play(int seat, const model::CardList& cards, int target = -1) {
        // Cleared first, so that a status from an earlier move cannot be taken for this one's. A
        // negative target makes the request a new meld, and any other lays the cards off on the
        // meld with that index.
        status.clear();
        match->Handle(seat, model::RequestMatchAction("", PromptId(), target < 0 ? MoveKind::MELD : MoveKind::LAYOFF,
                                                      {}, target, cards));
        return status == "SUCCESS" ? "" : status;
    }
    std::string Play(int seat, const char* faces, int target = -1) { return Play(seat, Pick(seat, faces), target); }
    std::string Swap(int seat, const char* faces) {
        // The status is returned as it stands: unlike a move, an accepted swap is expected to
        // answer with an empty one.
        match->Handle(seat, model::RequestTileSwap("", PromptId(), Pick(seat, faces)));
        return status;
    }

    std::shared_ptr<model::Lobby> lobby = std::make_shared<model::Lobby>();
    std::shared_ptr<model::Player> bot = std::make_shared<model::Player>();
    std::unique_ptr<HostedMatch> match;
    std::string status;
    std::map<int, model::ResponseMatchAction> seen;
    std::map<int, model::ResponseTileSwap> swaps;
    int ends = 0;
};

TEST_F(Hosting, RefusesEveryKindOfIllegalMove) {
    Start({"5H 6H 7H 8H 4H 9C 9D 9S * 2C", "2S 3S 4S KD KH KC"});
    EXPECT_EQ(Play(1, "2S 3S 4S"), "ERR_NOT_YOUR_TURN");
    // Three nines are a good set, but a seat's first meld must be a run.
    EXPECT_EQ(Play(0, "9C 9D 9S"), "ERR_NO_PASSPORT");
    EXPECT_EQ(Play(0, "5H 6H 8H"), "ERR_INVALID_MELD");
    // Seat 0 holds no 9H, so Pick leaves it an unknown id. On the next line the joker is held but
    // does not say which card it stands for.
    EXPECT_EQ(Play(0, "7H 8H 9H"), "ERR_INVALID_CARDS");
    EXPECT_EQ(Play(0, "7H 8H *"), "ERR_INVALID_CARDS");
    const auto nine = Pick(0, "9C").front();
    EXPECT_EQ(Play(0, model::CardList{nine, nine, nine}), "ERR_INVALID_CARDS");
    // The third card has the id of 2C and claims to be 7H. The match goes by the id and sees 5H 6H
    // 2C; had it believed the face, the run would have passed.
    const auto forged = Pick(0, "5H 6H 2C");
    forged[2]->cardNum = Match::CardNum::SEVEN;
    forged[2]->cardSuit = Match::CardSuit::HEART;
    EXPECT_EQ(Play(0, forged), "ERR_INVALID_MELD");
    match->Handle(0, model::RequestMatchAction("", "old", MoveKind::MELD, {}, -1, Pick(0, "5H 6H 7H")));
    EXPECT_EQ(status, "ERR_INVALID_PROMPT");
    // Sequence 0 is still the latest that seat 0 was sent, so none of the refusals advanced the
    // match.
    EXPECT_EQ(seen[0].responseSequence, 0);

    ASSERT_EQ(Play(0, "7H 5H 6H"), "");
    EXPECT_EQ(Play(1, "KH", 0), "ERR_NO_PASSPORT");
    ASSERT_EQ(Play(1, "2S 3S 4S"), "");
    // On 5H 6H 7H these would make a run from 4 to 8, but one layoff may not add to both ends.
    // Further down, 4H and a joker as 3H go to the same end and are accepted.
    EXPECT_EQ(Play(0, "4H 8H", 0), "ERR_INVALID_LAYOFF");
    EXPECT_EQ(Play(0, "*8C", 0), "ERR_INVALID_LAYOFF");
    EXPECT_EQ(Play(0, "8H", 7), "ERR_INVALID_LAYOFF");
    ASSERT_EQ(Play(0, "4H *3H", 0), "");
    EXPECT_EQ(WriteCards(CardCollection::Create(Record().matchMelds.at(0)->meldCards)), "*3H 4H 5H 6H 7H");
}

TEST_F(Hosting, SeatsDieOnlyWhenTheTurnReachesThemAndTheLastPlaysOnAlone) {
    Start({"2H 3H 4H 5H 6H 9C 9D 9S KD", "2C 7D QS", "2S 3S 4S AD"});
    // Seat 1 has three suits and no run in sight, yet it counts as alive until the turn comes to
    // it after seat 0's move.
    EXPECT_FALSE(Player(1).matchPlayerDead);
    Play(0, "2H 3H 4H 5H 6H");
    EXPECT_EQ(seen[2].responseMatchDeadPlayerSeats, std::vector{1});
    EXPECT_EQ(seen[2].responseMatchZibMultiplier, 2);
    EXPECT_EQ(seen[2].responseMatchActionPrompt->promptTimeoutDate, Now().AddSeconds(30 + 2));
    // During the match another seat's cards are hidden from the view; the end, checked below,
    // shows them.
    EXPECT_TRUE(match->ViewFor(2)->matchPlayers.at(0)->matchPlayerCards.empty());
    Play(2, "2S 3S 4S");
    Play(0, "9C 9D 9S");

    EXPECT_EQ(ends, 1);
    // The third move ended the match and was not sent as an action of its own, so the last one
    // that seat 2 saw is still the second. Its contents are in EndFor.
    EXPECT_EQ(seen[2].responseSequence, 2);
    const auto end = match->EndFor(2);
    EXPECT_EQ(end->responseMatchAction->responseMatchDeadPlayerSeats, (std::vector{2, 0}));
    EXPECT_EQ(end->responseMatch->matchPlayers.at(1)->matchPlayerCards.size(), 3);
    const auto& scores = end->responseMatchAction->responseMatchPlayerScores;
    EXPECT_FALSE(scores.contains(1));
    // Seat 2 is left with an ace, 15 points, and seat 0 with a king, 10. The difference of 5 is
    // doubled by the multiplier, and seat 1, dead before, plays no part.
    EXPECT_EQ(scores.at(0)->matchPlayerTotalWinnings, (15 - 10) * 2);
}

TEST_F(Hosting, PlaysForAnIdleSeatUntilItCancels) {
    Start({"2H 3H 4H 9C 9D 9S KD KH KS QC QD QS 5D", "2S 3S 4S 7C 7D 7H JC JD JH 5C"});
    // The turn lasts 30 seconds: nothing has happened at 29.5, and at 30.5 the match has played
    // for seat 0.
    RunFor(29.5, 0.1);
    EXPECT_EQ(Record().matchSequence, 0);
    RunFor(1, 0.1);
    EXPECT_TRUE(seen[1].responseTimeoutAction);
    Play(1, "2S 3S 4S");
    EXPECT_TRUE(seen[0].responseMatchActionPrompt->promptPlayerTimedout);
    // A seat that has timed out is not given the full time again. Its next move comes within these
    // 4 seconds and is the third, after its first and that of seat 1.
    RunFor(4, 0.1);
    ASSERT_EQ(Record().matchSequence, 3);

    Play(1, "7C 7D 7H");
    match->Handle(0, model::RequestMatchCancelTimedout());
    // After cancelling, the seat has its time back, so 14 seconds pass without a move. Once it is
    // abandoned, the next one comes within 2 seconds.
    RunFor(14, 0.1);
    EXPECT_EQ(Record().matchSequence, 4);
    match->Abandon(0);
    Step(2);
    EXPECT_EQ(Record().matchSequence, 5);
    match->Handle(1, model::RequestMatchActionHistory("", 5));
    EXPECT_EQ(status, "ERR_MATCH_NO_UPDATES");
}

TEST_F(Hosting, SwapsThreeRealCardsWithTheNextSeat) {
    lobby->lobbyTileSwaps = 3;
    Start({"5H 6H 7H 2C 9D KS *", "2S 3S 4S 8D JC AH"});
    // No turn has begun while the swap is open, so even seat 0 is refused a meld. The swap takes
    // exactly three cards, no jokers, and can be made once.
    EXPECT_EQ(Play(0, "5H 6H 7H"), "ERR_NOT_YOUR_TURN");
    EXPECT_EQ(Swap(0, "2C 9D *"), "ERR_INVALID_CARDS");
    EXPECT_EQ(Swap(0, "2C 9D"), "ERR_INVALID_CARDS");
    EXPECT_EQ(Swap(0, "2C 9D 5H"), "");
    EXPECT_EQ(Swap(0, "2C 9D KS"), "ERR_TILE_SWAP_UNAVAILABLE");
    EXPECT_FALSE(swaps.contains(1));

    // Seat 1 never chose, so when the time is up three cards are picked for it: 8D, JC and AH.
    // With two seats, each is the other's next.
    RunFor(15.5, 0.1);
    EXPECT_EQ(WriteCards(Hand(0)), "6H 7H KS * AH JC 8D");
    EXPECT_EQ(WriteCards(Hand(1)), "2S 3S 4S 2C 9D 5H");
    // A seat is shown what it obtained itself, but for the other seat the list is empty.
    EXPECT_EQ(swaps[1].responsePlayerTileSwaps.at(1)->obtainedCards.size(), 3);
    EXPECT_TRUE(swaps[1].responsePlayerTileSwaps.at(0)->obtainedCards.empty());
}

TEST_F(Hosting, EndsAtASwapThatLeavesNobodyARun) {
    lobby->lobbyTileSwaps = 3;
    // The eight cards hold just two of each suit, so no choice of three can give anybody a run.
    // The end then carries the swap and no action.
    Start({"5H 2C 9D KS", "2S 8D JC AH"});
    RunFor(15.5, 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(match->EndFor(0)->responseTileSwap->responseTilesSwapped);
    EXPECT_FALSE(match->EndFor(0)->responseMatchAction);
}

TEST_F(Hosting, BombsGrowAndJumpToTheNextSeat) {
    lobby->lobbyType = model::Lobby::LobbyType::TOURNAMENT_BOMB;
    lobby->lobbyInitialBombs = 4;
    Start({"5H 6H 7H KD", "2S 3S 4S AD"});
    // Four bombs on four cards double each of them: 5 + 6 + 7 + 10 is 28, and twice that is 56.
    EXPECT_EQ(Player(0).matchPlayerPoints, 2 * 28);
    Play(0, "5H 6H 7H");
    const auto& bombs = seen[0].responseBombPlayerBombs;
    EXPECT_EQ(std::accumulate(bombs.begin(), bombs.end(), 0), 4 * 2 + 3 * (2 + 3));
    EXPECT_EQ(seen[0].responseActionCards[0]->bombMultiplier, 2);
    // The action still shows the multiplier that the card was played with, while the card on the
    // table has lost its own.
    EXPECT_EQ(Record().matchMelds.at(0)->meldCards[0]->bombMultiplier, 0);
    EXPECT_TRUE(seen[0].responseBombCards.empty());
    ASSERT_FALSE(seen[1].responseBombCards.empty());
    for (const auto& card : seen[1].responseBombCards) {
        EXPECT_EQ(card->bombMultiplier, Hand(1).GetByGuid(card->cardID).BombMultiplier);
    }
}

TEST(Scoring, PaysTheDifferencesAndScalesOnlyTheWins) {
    model::Match match;
    match.matchZibMultiplier = 4;
    for (const int points : {0, 45, 412}) {
        const auto player = std::make_shared<model::MatchPlayer>();
        player->matchPlayerPoints = points;
        player->matchPlayerChipBoost = 25;
        match.matchPlayers[static_cast<int>(match.matchPlayers.size())] = player;
    }
    // Seat 0 wins 45 + 412 = 457, times 4 is 1828, and the 25 percent boost makes 2285. Seat 1 has
    // 367 - 45 = 322, times 4 is 1288, halved to 644 and boosted to 805. Seat 2 loses 412 + 367 =
    // 779, times 4 is 3116, without any boost.
    auto scores = ScoreMatch(match, model::Lobby());
    EXPECT_EQ(scores[0]->matchPlayerTotalWinnings, 2285);
    EXPECT_EQ(scores[0]->matchPlayerChipBoostWinnings, 2285 - 1828);
    EXPECT_EQ(scores[1]->matchPlayerTotalWinnings, 1288 / 2 * 5 / 4);
    EXPECT_EQ(scores[2]->matchPlayerTotalWinnings, -3116);

    // Now seats 0 and 1 tie at 0 points. They share rank 1, and the next rank is 3 and not 2.
    match.matchPlayers[1]->matchPlayerPoints = 0;
    scores = ScoreMatch(match, model::Lobby());
    EXPECT_EQ(std::pair(scores[1]->matchPlayerRank, scores[2]->matchPlayerRank), std::pair(1, 3));
}

class BotMatches : public Hosting {
protected:
    static constexpr int kMatches = 1000;

    std::vector<int> CardsInPlay() const {
        std::vector<int> ids;
        for (const auto& [seat, player] : Record().matchPlayers) {
            for (const auto& card : player->matchPlayerCards) ids.push_back(card->cardID);
        }
        for (const auto& [index, meld] : Record().matchMelds) {
            for (const auto& card : meld->meldCards) ids.push_back(card->cardID);
        }
        // Sorted, so that two lists are equal whenever the same cards are in play, wherever they
        // have moved between hands and melds.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    /// Replays the history as a client would, which refuses whatever is no legal move.
    void ExpectLegalHistory() const {
        Match::MeldList melds;
        std::set<int> passports;
        for (const auto& action : Record().matchActions) {
            const auto cards = CardCollection::Create(action->responseActionCards);
            // True for the first action of a seat, which has to be a run; a layoff is legal only
            // later.
            const bool first = passports.insert(action->responseActionPlayerSeat).second;
            if (action->responseActionAction == MoveKind::LAYOFF) {
                // The call also adds the cards to the replayed meld, which later layoffs depend
                // on. Melds are numbered in the order in which they were laid, so the index in the
                // history fits this list.
                ASSERT_TRUE(!first && melds.at(action->responseActionMeldIndex)->AddCards(cards, true));
            } else {
                melds.push_back(Match::MeldController::Create(0, cards, action->responseActionMeldCriteria));
                ASSERT_TRUE(!first || melds.back()->IsRun());
            }
        }
    }

    /// The prompted seat tries its first few cards, as a meld or on some meld; only a legal move may get through.
    void TryAnyMove(Random& random) {
        const int seat = Record().matchActionPrompt->promptPlayerSeat;
        model::CardList cards = Player(seat).matchPlayerCards;
        // Bounded by the hand's size, since resizing beyond it would append empty pointers as
        // cards.
        cards.resize(std::min<size_t>(cards.size(), random.Range(1, 4)));
        // The target can be -1 for a new meld, an existing meld, or an index past the last one.
        // The status is ignored, because the replay of the history finds whatever should not have
        // got through.
        Play(seat, cards, random.Range(-1, static_cast<int>(Record().matchMelds.size()) + 1));
    }

    void PlayMany() {
        // Stops at the first failing seed, which the trace names, so that the one match can be
        // played again.
        for (int seed = 0; seed < kMatches && !HasFailure(); ++seed) {
            SCOPED_TRACE(seed);
            // Even seeds play with three seats and odd ones with four, which makes 60 or 80 cards
            // with different ids.
            const int seats = 3 + seed % 2;
            Start(seats, true, {}, seed);
            const std::vector<int> dealt = CardsInPlay();
            ASSERT_EQ(std::set(dealt.begin(), dealt.end()).size(), seats * 20);
            Random random(seed);
            // Every move uses up at least one card, so a match cannot take more moves than there
            // are cards. The bound turns a match that hangs into a failure. A step of 60 is longer
            // than a turn.
            for (int turn = 0; turn <= seats * 20 && ends == 0; ++turn) {
                if (turn % 4 == 0) TryAnyMove(random);
                Loop::Step(60);
            }
            ASSERT_EQ(ends, 1);
            EXPECT_EQ(CardsInPlay(), dealt);
            ExpectLegalHistory();
        }
    }
};

TEST_F(BotMatches, Plain) { PlayMany(); }

TEST_F(BotMatches, WithTheSwap) {
    // Set once before the loop: all the matches of a test are dealt from the same lobby object,
    // and each test has a new one.
    lobby->lobbyTileSwaps = 3;
    PlayMany();
}

TEST_F(BotMatches, WithBombs) {
    lobby->lobbyType = model::Lobby::LobbyType::TOURNAMENT_BOMB;
    lobby->lobbyInitialBombs = 2;
    PlayMany();
}

TEST_F(BotMatches, WithEighteenJokers) {
    // With so many jokers, melds in which they stand for other cards become common, and the replay
    // has to accept each of those too.
    lobby->lobbyJokers = 18;
    PlayMany();
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer
