/*
 * Feeds hand-made server actions to DemoUtil::UpdateMatch and checks what they change in a match:
 * melds, hands, flags, scores and the action history. The fixture sets up two seats and one run,
 * and Action fills in a reply for seat 0 that the tests then adjust. GetCardsInString serves as
 * the short form for comparing cards and has its own test at the end.
 */
#include "devtools/demo_util.h"

#include <gtest/gtest.h>

namespace Vantrel::Kestova::DevTools {
namespace {

using model::Card;
using model::Match;
using Num = Card::CardNum;
using Suit = Card::CardSuit;

// Makes a new object on each call, so a card in an action is never the same pointer as the one in
// the hand; removal from the hand has to match by content.
std::shared_ptr<Card> Hearts(int id, Num number) { return std::make_shared<Card>(id, number, Suit::HEART); }

class MatchRecord : public testing::Test {
protected:
    MatchRecord() {
        for (const int seat : {0, 1}) {
            auto player = std::make_shared<model::MatchPlayer>();
            player->matchPlayerSeat = seat;
            match.matchPlayers[seat] = player;
        }
        // The 4 and the 8 fit the two ends of the 5-6-7 run below, and the 9 is left over.
        match.matchPlayers[0]->matchPlayerCards = {Hearts(1, Num::FOUR), Hearts(2, Num::EIGHT), Hearts(3, Num::NINE)};
        match.matchMelds[0] = std::make_shared<model::MatchMeld>(
            0, Match::MeldCriteria::RUN,
            model::CardList{Hearts(10, Num::FIVE), Hearts(11, Num::SIX), Hearts(12, Num::SEVEN)});
    }

    std::shared_ptr<model::ResponseMatchAction> Action(Match::Action kind, model::CardList cards) {
        auto action = std::make_shared<model::ResponseMatchAction>();
        action->responseActionPlayerSeat = 0;
        action->responseActionAction = kind;
        action->responseActionCards = std::move(cards);
        action->responseActionMeldIndex = 0;
        // 77, 2 and 3 differ from one another, so a test can tell which value reached which field.
        action->responsePlayerPoints = 77;
        action->responsePlayerJokerPenalty = 2;
        action->responseMatchZibMultiplier = 3;
        action->responseMatchActionPrompt = std::make_shared<model::MatchActionPrompt>();
        return action;
    }

    Match match;
};

TEST_F(MatchRecord, ALayoffGoesToTheSideThatTheServerNames) {
    // responseActionLayoffRight isn't set, so the card goes to the left: 4 before 5, 6, 7.
    DemoUtil::UpdateMatch(match, Action(Match::Action::LAYOFF, {Hearts(1, Num::FOUR)}));
    EXPECT_EQ(DemoUtil::GetCardsInString(match.matchMelds[0]->meldCards), "4♥5♥6♥7♥");
    auto right = Action(Match::Action::LAYOFF, {Hearts(2, Num::EIGHT)});
    right->responseActionLayoffRight = true;
    right->responseActionMeldComplete = true;
    DemoUtil::UpdateMatch(match, right);
    EXPECT_EQ(DemoUtil::GetCardsInString(match.matchMelds[0]->meldCards), "4♥5♥6♥7♥8♥");
    EXPECT_TRUE(match.matchMelds[0]->meldComplete);
    EXPECT_EQ(DemoUtil::GetCardsInString(match.matchPlayers[0]->matchPlayerCards), "9♥");
    EXPECT_EQ(match.matchActions.size(), 2U);
}

TEST_F(MatchRecord, OnlyARunGivesThePassport) {
    // A single card goes through as a set, so the update records what it is told without asking
    // for a full meld.
    auto set = Action(Match::Action::MELD, {Hearts(3, Num::NINE)});
    set->responseActionMeldIndex = 1;
    set->responseActionMeldCriteria = Match::MeldCriteria::SET;
    DemoUtil::UpdateMatch(match, set);
    EXPECT_FALSE(match.matchPlayers[0]->matchPlayerHasPassport);
    ASSERT_TRUE(match.matchMelds.contains(1));
    auto run = Action(Match::Action::MELD, {Hearts(2, Num::EIGHT)});
    run->responseActionMeldIndex = 2;
    run->responseActionMeldCriteria = Match::MeldCriteria::RUN;
    DemoUtil::UpdateMatch(match, run);
    EXPECT_TRUE(match.matchPlayers[0]->matchPlayerHasPassport);
    EXPECT_EQ(DemoUtil::GetCardsInString(match.matchPlayers[0]->matchPlayerCards), "4♥");
}

TEST_F(MatchRecord, AnAutomaticMoveUpdatesAllButTheHand) {
    auto action = Action(Match::Action::AUTO, {});
    action->responseTimeoutAction = true;
    // Seat 9 isn't in the match and must be passed over; seat 1 is marked dead.
    action->responseMatchDeadPlayerSeats = std::vector{1, 9};
    action->responseMatchPlayerScores = {{1, std::make_shared<model::MatchPlayerScore>()}};
    DemoUtil::UpdateMatch(match, action);
    const model::MatchPlayer& actor = *match.matchPlayers[0];
    EXPECT_TRUE(actor.matchPlayerTimedout);
    EXPECT_EQ(actor.matchPlayerCards.size(), 3U);
    EXPECT_EQ(actor.matchPlayerPoints, 77);
    EXPECT_EQ(actor.matchPlayerJokerPenalty, 2);
    EXPECT_EQ(match.matchZibMultiplier, 3);
    EXPECT_TRUE(match.matchPlayers[1]->matchPlayerDead);
    EXPECT_TRUE(match.matchPlayers[1]->matchPlayerScore);
    EXPECT_EQ(match.matchActionPrompt, action->responseMatchActionPrompt);
    // A null action is ignored and adds nothing to the history, which still holds one entry.
    DemoUtil::UpdateMatch(match, nullptr);
    EXPECT_EQ(match.matchActions.size(), 1U);
}

// A card gives two characters. In the expected text, T♠ is the ten, 5* the joker standing for a
// five, ** the joker without a number, 2X the card without a suit, then A♦ and 9♣. A joker keeps *
// as its suit, so the club it stands for isn't shown.
TEST(CardLetters, NameTheNumberAJokerStandsForAndItsOwnSuit) {
    auto joker = std::make_shared<Card>(104, Num::JOKER, Suit::JOKER);
    auto five = std::make_shared<Card>(105, Num::JOKER, Suit::JOKER);
    five->jokerNum = Num::FIVE;
    five->jokerSuit = Suit::CLUB;
    auto noSuit = std::make_shared<Card>(7, Num::TWO, std::nullopt);
    EXPECT_EQ(DemoUtil::GetCardsInString({std::make_shared<Card>(1, Num::TEN, Suit::SPADE), five, joker, noSuit,
                                          std::make_shared<Card>(2, Num::ACE, Suit::DIAMOND),
                                          std::make_shared<Card>(3, Num::NINE, Suit::CLUB)}),
              "T♠5***2XA♦9♣");
    EXPECT_EQ(DemoUtil::GetCardsInString({}), "");
}

}  // namespace
}  // namespace Vantrel::Kestova::DevTools
