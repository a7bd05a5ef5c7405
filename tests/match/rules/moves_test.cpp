/*
 * Checks the rules for melds on the table and for the moves a player puts together. Meld and Move
 * build both from card notation, and an empty target makes a move a new meld instead of a layoff.
 * Evaluating a move can change it, by placing jokers or by dropping what does not fit, so tests
 * build a fresh move where they need an untouched one.
 */
#include <gtest/gtest.h>

#include "core/model/match_requests.h"
#include "match/rules/card_notation.h"
#include "match/rules/request_action.h"

namespace Vantrel::Kestova::Match {
namespace {

MeldPtr Meld(std::string_view cards) {
    // Leaving out the kind makes Create work it out from the cards. The index 3 is arbitrary and
    // turns up again in the request built for a layoff.
    return cards.empty() ? nullptr : MeldController::Create(3, ParseCards(cards), {});
}

RequestActionController Move(std::string_view cards, std::string_view target = "", bool passport = false) {
    return {ParseCards(cards), passport, target.empty() ? MoveKind::MELD : MoveKind::LAYOFF, Meld(target)};
}

TEST(Meld, TellsRunsFromSetsFromNothing) {
    // A run needs two real cards, so 5H with two jokers is a set. The ace may be low or high, but
    // a run cannot pass through it, as K A 2 would. Runs stop at 13 cards and sets at 16: the last
    // two cases have 15 and 16 jokers beside the five.
    const std::pair<const char*, std::optional<MeldKind>> cases[] = {
        {"5H 6H 8H *", MeldKind::RUN},
        {"5H 6H 9H *", {}},
        {"AS 3S *", MeldKind::RUN},
        {"KS AS 2S", {}},
        {"5H 6H 7C", {}},
        {"5H * *", MeldKind::SET},
        {"5H 5H 5C", MeldKind::SET},
        {"* * *", {}},
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS *", {}},
        {"5H * * * * * * * * * * * * * * *", MeldKind::SET},
        {"5H * * * * * * * * * * * * * * * *", {}},
    };
    for (const auto& [cards, kind] : cases) EXPECT_EQ(MeldController::TryCheckValid(ParseCards(cards)), kind) << cards;
    EXPECT_FALSE(MeldController::TryCheckValid(ParseCards("5H 5C *"), true));
}

TEST(Meld, TakesLayoffsAtOneEnd) {
    // The cards must all go to the same end, so 4H 8H fails although the joined run would have no
    // gap. With 9H and a joker, the joker is the 8H. In the JH QH KH case the ace closes the top,
    // and the two jokers would have to go below.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"5H 6H 7H", "4H", true},     {"5H 6H 7H", "4H 8H", false},  {"5H 6H 7H", "9H *", true},
        {"5H 6H 7H", "8C", false},    {"2H 3H 4H", "AH", true},      {"QH KH AH", "2H", false},
        {"5H 6H 7H", "8H 8H", false}, {"JH QH KH", "AH * *", false}, {"5H 5C 5D", "5H *", true},
    };
    for (const auto& [meld, cards, fits] : cases) {
        EXPECT_EQ(Meld(meld)->IsValidAdd(ParseCards(cards)), fits) << cards << " onto " << meld;
    }
}

TEST(Meld, KnowsItsEndsAndRefusesBadRecords) {
    const auto low = Meld("AS 2S 3S");
    EXPECT_EQ(std::pair(low->Min, low->Max), std::pair(1, 3));
    const auto high = Meld("JS QS KS");
    // The same ace that counts as 1 below a two counts as 14 above a king.
    EXPECT_TRUE(high->AddCards(ParseCards("AS")));
    EXPECT_EQ(std::pair(high->Min, high->Max), std::pair(11, 14));

    // A meld on the table has no open questions: a bare joker, a gap, or a stated kind that the
    // cards contradict is refused.
    EXPECT_THROW(Meld("5H 6H *"), std::invalid_argument);
    EXPECT_THROW(Meld("5H 6H 8H"), std::invalid_argument);
    EXPECT_THROW((void)MeldController::Create(0, low->Cards, MeldKind::SET), std::invalid_argument);
}

TEST(Move, ListsThePlacesOfItsJokers) {
    // Order matters: the higher end is listed before the lower. Jokers first fill the gaps between
    // real cards, so 2H with two jokers onto 5H must take 3H and 4H. An ace and a joker onto 3H to
    // QH could close either end, and just the upper one, with KH, is listed.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"8H 9H *", "", {"8H 9H *TH", "8H 9H *7H"}}, {"7H 7C *", "", {"7H 7C *7D"}},
        {"AS 3S * *", "", {"AS 3S *2S *4S"}},        {"KS AS *", "", {"KS AS *QS"}},
        {"*", "5H 6H 7H", {"*8H", "*4H"}},           {"2H * *", "5H 6H 7H", {"2H *4H *3H"}},
        {"AH * *", "9H TH JH", {"AH *QH *KH"}},      {"AH *", "3H 4H 5H 6H 7H 8H 9H TH JH QH", {"AH *KH"}},
    };
    for (const auto& [cards, target, expected] : cases) {
        std::vector<std::string> placed;
        for (const auto& option : Move(cards, target).CalculatePossibleSubs()) {
            // Placing the jokers changes the move, so each option gets its own copy.
            auto move = Move(cards, target);
            EXPECT_TRUE(move.SubstituteJokers(option));
            EXPECT_EQ(move.EvaluatePlayerPrompt(), EPlayerPrompt::Complete);
            placed.push_back(WriteCards(move.Cards));
        }
        EXPECT_EQ(placed, expected);
        // A player is asked when there is a choice; a single placement is made by the evaluation
        // itself.
        EXPECT_EQ(Move(cards, target).EvaluatePlayerPrompt(),
                  expected.size() > 1 ? EPlayerPrompt::SubtituteJokers : EPlayerPrompt::Complete);
    }
    const auto drawn = Move("AH * *", "9H TH JH").CalculatePossibleSubs().front();
    // The option reaches from the target's nine to the king its last joker stands for; End does
    // not count the ace.
    EXPECT_EQ(std::pair(drawn.Start, drawn.End), std::pair(CardNum::NINE, CardNum::KING));
}

TEST(Move, OnlyARunIsAPassport) {
    // The flag marks the move itself as the passport, so it narrows what is valid. In the search
    // the parameter of that name does the reverse and opens up sets and layoffs.
    EXPECT_EQ(Move("5H 6H 7H", "", true).EvaluatePlayerPrompt(), EPlayerPrompt::Complete);
    EXPECT_EQ(Move("7H 7C 7S", "", true).EvaluatePlayerPrompt(), EPlayerPrompt::Invalid);
    EXPECT_EQ(Move("8H", "5H 6H 7H", true).EvaluatePlayerPrompt(), EPlayerPrompt::Invalid);
}

TEST(Move, AsksForWhatIsMissingAndForgetsWhatDoesNotFit) {
    RequestActionController move(ParseCards("8H"), false);
    EXPECT_EQ(move.EvaluatePlayerPrompt(), EPlayerPrompt::ChoosePlayerAction);
    move.ActionType = MoveKind::LAYOFF;
    move.TargetMeld = Meld("5C 6C 7C");
    // The first evaluation reports the misfit and clears the target, so the second one asks for a
    // target again.
    EXPECT_EQ(move.EvaluatePlayerPrompt(), EPlayerPrompt::Invalid);
    EXPECT_EQ(move.EvaluatePlayerPrompt(), EPlayerPrompt::ChooseLayoffTarget);
    EXPECT_EQ(move.CalculatePossibleMelds({Meld("5C 6C 7C"), Meld("5H 6H 7H"), Meld("8C 8D 8S")}).size(), 2);

    auto misplaced = Move("5H 6H *9H");
    EXPECT_EQ(misplaced.EvaluatePlayerPrompt(), EPlayerPrompt::Invalid);
    // The failed evaluation has taken the joker's face away, leaving it bare to be placed anew.
    EXPECT_EQ(misplaced.Cards.JokerCount(), 1);
}

TEST(Move, BuildsItsRequest) {
    const auto set = Move("7H 7C *7D").ConstructRequestMatchAction("match", "prompt");
    EXPECT_EQ(set->requestActionMeldCriteria, MeldKind::SET);
    EXPECT_EQ(set->requestActionMeldIndex, -1);
    EXPECT_FALSE(set->requestActionCards[0]->jokerNum);
    EXPECT_EQ(set->requestActionCards[2]->jokerNum, CardNum::SEVEN);

    // A layoff is sent with the run criterion even here, where both cards and target are sevens.
    // The target is named by its index.
    const auto layoff = Move("7H 7C 7D", "7H 7S 7S").ConstructRequestMatchAction("match", "prompt");
    EXPECT_EQ(layoff->requestActionMeldCriteria, MeldKind::RUN);
    EXPECT_EQ(layoff->requestActionMeldIndex, 3);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
