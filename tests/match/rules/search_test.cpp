/*
 * Tests the search for playable moves in four ways: against small hands with known answers,
 * against each move's own evaluation, against a second, plain statement of the rules, and against
 * a digest of results over seeded games. The plain rules try all faces for a joker and small
 * groups of cards, then must agree with the search on whether a hand has a move. The games are
 * played on with moves the search found, so later turns meet tables and hands that real play leads
 * to. Seeds make a failing deal repeatable.
 */
#include <gtest/gtest.h>

#include "match/rules/card_notation.h"
#include "match/rules/playable_option_search.h"
#include "match/rules/shoe.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::Match {
namespace {

using Texts = std::vector<std::string>;
using Cards = std::vector<CardController>;

Texts Write(const std::vector<RequestActionController>& moves) {
    Texts texts;
    for (const auto& move : moves) texts.push_back(WriteCards(move.Cards));
    return texts;
}

Texts Hints(std::string_view hand, bool passport, std::string_view meld = "") {
    MeldList table;
    // The lone meld gets its kind from its cards, so a hint onto it is a layoff.
    if (!meld.empty()) table.push_back(MeldController::Create(0, ParseCards(meld), {}));
    PlayableOptionSearch search;
    search.CalculatePlayableOptions(ParseCards(hand), passport, table);
    return Write(search.Hints);
}

TEST(Search, FindsEveryRunAndTheCardsThatGoWithASelection) {
    const CardCollection hand = ParseCards("5H 6H 7H 8H KS");
    PlayableOptionSearch search;
    search.CalculatePlayableOptions(hand, false, {});
    EXPECT_EQ(Write(search.Options), (Texts{"5H 6H 7H", "5H 6H 7H 8H", "6H 7H 8H"}));
    EXPECT_EQ(WriteCards(search.GetPlayableCards()), "5H 6H 7H 8H");
    // The king belongs to no option, so selecting it leaves nothing playable.
    EXPECT_TRUE(search.GetPlayableCards(hand[CardNum::KING]).Empty());
}

TEST(Search, HintsTheLongestMovesThatSpendTheFewestJokers) {
    // The runs of three inside this run are options too, but a shorter move is not hinted beside
    // the longer one.
    EXPECT_EQ(Hints("5H 6H 7H 8H", false), Texts{"5H 6H 7H 8H"});
    EXPECT_EQ(Hints("7H 7C 7S", false), Texts{});
    EXPECT_EQ(Hints("7H 7C *", true), Texts{"7C 7H *7S"});
    // 5H 6H and the joker would make a third run of three. It is not hinted because the other two
    // cost no joker.
    EXPECT_EQ(Hints("9D 9C 9S 2C 3C AC 5H 6H *", true), (Texts{"2C 3C AC", "9D 9C 9S"}));
    EXPECT_EQ(Hints("KH AH *", false), Texts{"*QH KH AH"});
    // The joker could be laid off at either end of the run, but a move that spends nothing but a
    // joker is not a hint.
    EXPECT_EQ(Hints("* 2C", true, "5H 6H 7H"), Texts{});
    EXPECT_EQ(Hints("8H 9H", true, "5H 6H 7H"), Texts{"8H 9H"});
}

TEST(Search, LetsJokersFillNewRunsWhereverTwoRealCardsHoldThem) {
    // A joker goes into the gap first: QH AH needs KH, and a second joker may then extend the run
    // to JH. The two 3H are different cards with the same text, so the options using one are
    // repeated for the other.
    const std::pair<std::string_view, Texts> cases[] = {
        {"5H 7H *", {"5H *6H 7H"}},
        {"QH AH * *", {"*JH QH *KH AH", "QH *KH AH"}},
        {"2H 3H 3H *", {"*AH 2H 3H", "*AH 2H 3H", "2H 3H *4H", "2H 3H *4H"}},
    };
    for (const auto& [hand, options] : cases) {
        PlayableOptionSearch search;
        search.CalculatePlayableOptions(ParseCards(hand), false, {});
        EXPECT_EQ(Write(search.Options), options) << hand;
    }
}

TEST(Search, ListsOnlyMovesThatTheirOwnEvaluationFindsComplete) {
    MeldList table;
    for (const char* meld : {"2H 3H *4H", "*JS QS KS", "*7D 7C 7S", "AD 2D 3D", "9C TC JC QC"}) {
        table.push_back(MeldController::Create(static_cast<int>(table.size()), ParseCards(meld), {}));
    }
    for (int seed = 0; seed < 100 && !HasFailure(); ++seed) {
        Random random(seed);
        auto shoe = MakeShoe(2, 4, 18);
        random.Shuffle(shoe);
        PlayableOptionSearch search;
        search.CalculatePlayableOptions(CardCollection::Create(std::span(shoe).first(20)), true, table);
        for (const auto& option : search.Options) {
            // Built anew from the option's cards, kind and target, without its criterion. The
            // evaluation must reach the same criterion and leave the jokers' faces as the search
            // set them. The false says that the move is not itself a passport, though the search
            // ran with one.
            RequestActionController move(option.Cards, false, option.ActionType, option.TargetMeld);
            ASSERT_EQ(move.EvaluatePlayerPrompt(), EPlayerPrompt::Complete) << option.ToString();
            ASSERT_EQ(move.MeldCriteria, option.MeldCriteria) << option.ToString();
            ASSERT_EQ(WriteCards(move.Cards), WriteCards(option.Cards)) << option.ToString();
        }
    }
}

// The rules once more, as plainly as they can be written. Jokers here already stand for a card.

bool IsRun(const Cards& cards) {
    // IsJoker still holds for a joker that stands for a card, so this asks for two real cards.
    const int count = std::ssize(cards);
    if (count < 3 || count > 13 || count - std::ranges::count_if(cards, &CardController::IsJoker) < 2) return false;
    // The ace is tried at 1 and then at 14, the same for the whole run. Q K A gives 1, 12, 13 and
    // fails, then 12, 13, 14, which spans three places for three cards. K A 2 spans 13 both times.
    for (const int ace : {1, 14}) {
        std::set<int> places;
        for (const auto& card : cards) {
            if (card.EffectiveSuit() != cards[0].EffectiveSuit()) return false;
            places.insert(card.EffectiveRank() == CardNum::ACE ? ace : static_cast<int>(card.EffectiveRank()) + 2);
        }
        // The set swallows equal ranks, so a smaller size means a duplicate; the span then rules
        // out gaps.
        if (places.size() == count && *places.rbegin() - *places.begin() + 1 == count) return true;
    }
    return false;
}

bool IsSet(const Cards& cards) {
    // Suits may repeat. The size is tested first, which keeps cards[0] valid for the last test.
    return cards.size() >= 3 && cards.size() <= 16 && !std::ranges::all_of(cards, &CardController::IsJoker) &&
           std::ranges::all_of(cards,
                               [&](const auto& card) { return card.EffectiveRank() == cards[0].EffectiveRank(); });
}

bool IsLegal(Cards cards, const MeldPtr& target, bool passport) {
    if (!target) return IsRun(cards) || (passport && IsSet(cards));
    // The cards are a copy, so joining the target's cards leaves hand and table alone. The whole
    // is then judged as one meld of the target's kind, without regard to which end a card joins.
    cards.insert(cards.end(), target->Cards.begin(), target->Cards.end());
    return passport && (target->IsRun() ? IsRun(cards) : IsSet(cards));
}

/// Tries every face for every joker, in the suit of the first real card or of the target.
bool CanBeLegal(Cards cards, const MeldPtr& target, bool passport) {
    // Finds a joker that stands for nothing yet; one already placed has the rank of its card. Each
    // call takes its own copy, so the choices of one branch do not reach another.
    const auto joker = std::ranges::find(cards, CardNum::JOKER, &CardController::EffectiveRank);
    if (joker == cards.end()) return IsLegal(cards, target, passport);
    // The least suit is a real card's as long as JOKER orders last in CardSuit. For a set the
    // choice makes no difference, since IsSet compares ranks alone.
    const CardSuit suit = target ? target->MeldSuit : std::ranges::min(cards, {}, &CardController::Suit).Suit;
    // Thirteen faces per joker. The ace appears once, as 14, because IsRun tries both of its
    // places.
    for (int value = 2; value <= 14; ++value) {
        if (joker->SubtituteJoker(CardController::GetRank(value), suit) && CanBeLegal(cards, target, passport)) {
            return true;
        }
    }
    return false;
}

/// Every layoff begins with a layoff of one card, and a meld of any size has a legal one of three or, for a run whose
/// two real cards lie far apart, of those two and jokers.
bool HasMove(const Cards& hand, bool passport, const MeldList& table) {
    const int jokers = std::ranges::count_if(hand, &CardController::IsJoker);
    for (size_t a = 0; a < hand.size(); ++a) {
        for (const auto& meld : table) {
            if (CanBeLegal({hand[a]}, meld, passport)) return true;
        }
        for (size_t b = a + 1; b < hand.size(); ++b) {
            for (size_t c = b + 1; c < hand.size(); ++c) {
                if (CanBeLegal({hand[a], hand[b], hand[c]}, nullptr, passport)) return true;
            }
            // Testing the first card for a joker is enough: if the second is one, its suit differs
            // from a real card's.
            if (hand[a].IsJoker() || hand[a].Suit != hand[b].Suit || hand[a].Rank == hand[b].Rank) continue;
            // With a braced list, minmax returns values; given two temporaries directly it would
            // return references to them, gone by the next line.
            const auto [low, high] = std::minmax({hand[a].RankValue(), hand[b].RankValue()});
            // The number of places between the two cards, each needing a joker. An ace may also
            // lie low: for 5 and ace the distances are 9 and 4, so 4 - 1 = 3 jokers do, for 2, 3
            // and 4. A gap of 0 means neighbours, which the groups of three above cover.
            const int gap = std::min(high - low, high == 14 ? low - 1 : 99) - 1;
            if (gap > 0 && gap <= jokers) return true;
        }
    }
    return false;
}

void ExpectLegal(const RequestActionController& move, CardCollection hand, bool passport) {
    ASSERT_TRUE(IsLegal(Cards(move.Cards.begin(), move.Cards.end()), move.TargetMeld, passport)) << move.ToString();
    // The hand is a copy from which each card is taken once, so a move that uses a card twice or
    // one not held fails here. A failed ASSERT ends just this helper, and the loop over seeds
    // looks at HasFailure to stop.
    for (const auto& card : move.Cards) ASSERT_TRUE(hand.RemoveByGuid(card.Id)) << move.ToString();
}

/// Checks the search for one turn, and plays one of its options. False when there is none.
bool PlayTurn(CardCollection& hand, bool passport, MeldList& table, Random& random) {
    PlayableOptionSearch search;
    search.CalculatePlayableOptions(hand, passport, table);
    // Compares whether there is a move, not how many. The moves themselves are checked for
    // legality below.
    EXPECT_EQ(!search.Options.empty(), HasMove(Cards(hand.begin(), hand.end()), passport, table)) << hand.ToString();
    for (const auto& move : search.Options) ExpectLegal(move, hand, passport);
    for (const auto& move : search.Hints) ExpectLegal(move, hand, passport);
    if (search.Options.empty()) return false;

    const auto& move = search.Options[random.Range(0, static_cast<int>(search.Options.size()))];
    for (const auto& card : move.Cards) hand.RemoveByGuid(card.Id);
    // The target is shared with the table, so the meld there grows too. If it refuses the cards,
    // this hand ends as if it were stuck.
    if (move.TargetMeld) return move.TargetMeld->AddCards(move.Cards, true);
    table.push_back(MeldController::Create(static_cast<int>(table.size()), move.Cards, move.MeldCriteria));
    return true;
}

TEST(Search, AgreesWithBruteForceOverSeededDeals) {
    for (int seed = 0; seed < 1000 && !HasFailure(); ++seed) {
        Random random(seed);
        auto shoe = MakeShoe(2, 4, seed % 10 == 0 ? 18 : 6);
        random.Shuffle(shoe);
        MeldList table;
        // Four hands a seed, each played until it is stuck. The short ones are those that often have no move at all.
        std::span<const CardController> rest = shoe;
        // Together 46 cards, taken one after another from the same shoe. The table stays, so later
        // hands find melds to lay off on.
        for (const int size : {20, 12, 8, 6}) {
            auto hand = CardCollection::Create(rest.first(size));
            rest = rest.subspan(size);
            // The hand of 20 starts without a passport, and so do the others on even seeds. The
            // first move must then be a new run, and whatever was played, the next turn has the
            // passport.
            for (bool passport = seed % 2 && size < 20; PlayTurn(hand, passport, table, random);) passport = true;
        }
    }
}

/// Every field that a move's player or view reads, in order, folded into one number.
class Digest {
public:
    void Add(int64_t value) {
        // Takes eight bytes whatever the value, lowest first, so neighbouring values cannot run
        // together. A negative value keeps its sign as it shifts: -1 gives eight bytes of 0xff.
        // Multiplying after each byte makes the order count.
        for (int byte = 0; byte < 8; ++byte, value >>= 8) value_ = (value_ ^ (value & 0xff)) * 0x100000001b3u;
    }
    void Add(const std::vector<RequestActionController>& moves) {
        // The counts of moves and cards go in first, so moving a card from one move to the next
        // changes the number even if the sequence of cards stays the same.
        Add(std::ssize(moves));
        for (const auto& move : moves) {
            // Table indexes start at 0, so -1 stands apart for a move without a target.
            Add(move.TargetMeld ? move.TargetMeld->Index : -1);
            Add(move.ActionType ? static_cast<int>(*move.ActionType) : -1);
            Add(static_cast<int>(move.MeldCriteria));
            Add(move.IsPassport);
            Add(move.Cards.Count());
            for (const auto& card : move.Cards) {
                for (const int field : {card.Id, static_cast<int>(card.Rank), static_cast<int>(card.Suit),
                                        static_cast<int>(card.IsJokerSubtituted), static_cast<int>(card.JokerRank),
                                        static_cast<int>(card.JokerSuit)}) {
                    Add(field);
                }
            }
        }
    }
    [[nodiscard]] uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325u;
};

// The search has been made faster more than once; each time it had to find the same moves, with the same cards and
// jokers, in the same order, and the same hints. The number is what it found before the first of those changes.
TEST(Search, FindsTheSameMovesInTheSameOrderOverSeededGames) {
    Digest digest;
    for (int seed = 0; seed < 400; ++seed) {
        Random random(seed);
        // The ids are part of the answer, so every shoe gets the same.
        CardController::TEST_ID = -1;
        auto shoe = MakeShoe(2, 4, seed % 4 == 0 ? 18 : 6);
        random.Shuffle(shoe);
        MeldList table;
        std::span<const CardController> rest = shoe;
        // One search serves all turns of a seed, unlike in PlayTurn, so anything left over from an
        // earlier turn would show in the digest.
        PlayableOptionSearch search;
        for (const int size : {20, 14, 9}) {
            auto hand = CardCollection::Create(rest.first(size));
            rest = rest.subspan(size);
            for (bool passport = seed % 3 == 0;; passport = true) {
                search.CalculatePlayableOptions(hand, passport, table);
                // Added before the test for an empty list, so that finding nothing is part of the
                // answer too.
                digest.Add(search.Options);
                digest.Add(search.Hints);
                if (search.Options.empty()) break;
                // Refers into the search's own list and is used up before the next calculation
                // replaces it.
                const auto& move = search.Options[random.Range(0, static_cast<int>(search.Options.size()))];
                for (const auto& card : move.Cards) hand.RemoveByGuid(card.Id);
                if (move.TargetMeld) {
                    if (!move.TargetMeld->AddCards(move.Cards, true)) break;
                } else {
                    table.push_back(
                        MeldController::Create(static_cast<int>(table.size()), move.Cards, move.MeldCriteria));
                }
            }
        }
    }
    // The number also rests on the shoe, the shuffle and the draws of Random; a change to those
    // moves it even when the search finds the same for a given hand.
    EXPECT_EQ(digest.Value(), 13961368864543323172u);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
