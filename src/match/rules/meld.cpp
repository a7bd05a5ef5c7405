/*
 * Judges runs, sets and layoffs from the rank and suit counts of a collection, and builds melds
 * from cards that pass. The checks come before a meld is made or its cards are added to. The suit,
 * rank and ends of a meld are derived from its cards and kind, so they must be worked out again
 * after either changes.
 */
#include "match/rules/meld.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"

namespace Vantrel::Kestova::Match {
namespace {

constexpr int kMinRealCardsInRun = 2;

int Value(CardNum rank) { return CardController::GetRankValue(rank); }

int RealCardCount(const CardCollection& cards) { return cards.Count() - cards.RealJokerCount(); }

/// Free jokers count as a rank and a suit of their own, which the rules leave aside.
int WithoutFreeJokers(int unique, const CardCollection& cards) { return unique - (cards.JokerCount() > 0); }

/// Whether the cards fill as many places in a row as they are many, starting next to `end`.
bool FillsPlacesBeyond(int end, int step, const CardCollection& cards) {
    // Beyond a run up to 7, a free joker and a 9 reach last = 9 with a gap at 8, one gap for one
    // joker. Two eights also reach 9, but leave a gap that no joker fills.
    const int last = end + step * cards.Count();
    if (last < kLowAce || last > kHighAce) return false;
    int gaps = 0;
    for (int place = last; place != end; place -= step) gaps += !cards.Has(CardController::GetRank(place));
    return gaps == cards.JokerCount();
}

}  // namespace

// A run needs at least two different ranks and a set exactly one, so no cards pass both checks.
std::optional<MeldKind> MeldController::TryCheckValid(const CardCollection& cards, bool strict) {
    if (CheckValidRun(cards, strict)) return MeldKind::RUN;
    if (CheckValidSet(cards, strict)) return MeldKind::SET;
    return std::nullopt;
}

bool MeldController::CheckValidRun(const CardCollection& cards, bool strict) {
    if (strict && cards.JokerCount() > 0) return false;
    if (cards.Count() < kMinMeldSize || cards.Count() > kMaxRunSize) return false;
    if (WithoutFreeJokers(cards.GetUniqueSuitCount(), cards) > 1) return false;
    if (RealCardCount(cards) < kMinRealCardsInRun) return false;
    // Free jokers aside, a rank held twice makes fewer ranks than cards: 7 7 8 gives 2 against 3.
    const bool everyRankOnce =
        WithoutFreeJokers(cards.GetUniqueRankCount(), cards) == cards.Count() - cards.JokerCount();
    if (!everyRankOnce) return false;

    // The free jokers fill the gaps, so the run is valid when its span is no longer than its cards are many.
    const int low = Value(cards.GetNonJokerRank());
    // Two different ranks are certain by now, so one of them lies below the ace and neither end is
    // JOKER.
    const int high = Value(cards.GetHighestRankBelowAce());
    // The ace goes to the end that makes the shorter span. A 2 3 gives min(3 - 1, 14 - 2) + 1 = 3
    // and fits; 2 K A gives min(13 - 1, 14 - 2) + 1 = 13, too long for three cards.
    const int span = cards.Has(CardNum::ACE) ? std::min(high - kLowAce, kHighAce - low) + 1 : high - low + 1;
    return span <= cards.Count();
}

bool MeldController::CheckValidSet(const CardCollection& cards, bool strict) {
    if (strict && cards.JokerCount() > 0) return false;
    if (cards.Count() < kMinMeldSize || cards.Count() > kMaxSetSize) return false;
    // Suits play no part. With 7 7 and a free joker there are two ranks, less one for the joker,
    // which leaves 1.
    return RealCardCount(cards) > 0 && WithoutFreeJokers(cards.GetUniqueRankCount(), cards) == 1;
}

bool MeldController::CheckValidRun(const CardCollection& run, const CardCollection& added, bool strict) {
    if (run.Empty()) return CheckValidRun(added, strict);
    if (run.JokerCount() > 0 || (strict && added.JokerCount() > 0)) return false;
    if (run.Count() + added.Count() > kMaxRunSize) return false;
    const CardSuit suit = run.GetNonJokerSuit();
    for (const auto& card : added) {
        if (card.Suit != suit && card.Suit != CardSuit::JOKER) return false;
    }

    int low = Value(run.GetNonJokerRank());
    int high = Value(run.GetHighestRankBelowAce());
    // Neither low nor high takes the ace into account so far, so the end it holds is set here: Q K
    // A ends at 14, and A 2 3 starts at 1.
    if (run.GetRankCount(CardNum::ACE) == 1) {
        if (run.GetRankCount(CardNum::KING) == 1) {
            high = kHighAce;
        } else if (run.GetRankCount(CardNum::TWO) == 1) {
            low = kLowAce;
        }
    }
    return FillsPlacesBeyond(low, -1, added) || FillsPlacesBeyond(high, 1, added);
}

MeldPtr MeldController::Create(const std::shared_ptr<model::MatchMeld>& meld) {
    if (!meld) throw std::invalid_argument("Cannot initialize a Meld without a model");
    Log::Warning("initializing meld");
    return Create(meld->meldIndex, CardCollection::Create(meld->meldCards), meld->meldCriteria);
}

MeldPtr MeldController::Create(int index, const CardCollection& cards, std::optional<MeldKind> criteria) {
    if (cards.JokerCount() > 0) throw std::invalid_argument("Cannot add unsubstituted Joker into a Meld");
    const auto kind = TryCheckValid(cards);
    if (!kind) throw std::invalid_argument("Trying to add invalid list of cards to meld!");
    if (criteria && criteria != kind) {
        throw std::invalid_argument("Trying to create a meld with conflicting meld criteria!");
    }
    auto meld = std::make_shared<MeldController>();
    meld->Index = index;
    meld->Cards = cards;
    meld->MeldCriteria = *kind;
    // Comes last, since it reads the cards and, through IsRun(), the kind.
    meld->UpdateMeldRankSuit();
    return meld;
}

MeldPtr MeldController::Create(const MeldController& other) {
    return Create(other.Index, other.Cards, other.MeldCriteria);
}

bool MeldController::IsValidAdd(const CardCollection& cards, bool strict) const {
    if (IsRun()) return CheckValidRun(Cards, cards, strict);
    CardCollection together = Cards;
    together.AddRange(cards);
    return CheckValidSet(together, strict);
}

bool MeldController::IsValidAdd(const CardController& card, bool strict) const {
    CardCollection together = Cards;
    together.Add(card);
    return IsRun() ? CheckValidRun(together, strict) : CheckValidSet(together, strict);
}

bool MeldController::AddCards(const CardCollection& cards, bool strict) {
    if (!IsValidAdd(cards, strict)) return false;
    Cards.AddRange(cards);
    UpdateMeldRankSuit();
    return true;
}

void MeldController::UpdateMeldRankSuit() {
    MeldSuit = Cards.GetNonJokerSuit();
    MeldRank = Cards.GetNonJokerRank();
    const CardNum highest = Cards.GetHighestRankBelowAce();
    const bool hasAce = Cards.Has(CardNum::ACE);
    // In a run the ace is low unless the king is there: A 2 3 has the ends 1 and 3, Q K A has 12
    // and 14. A set of aces has no rank below the ace, so Max takes kHighAce, not the value of
    // JOKER.
    const bool aceIsLow = IsRun() && hasAce && highest != CardNum::KING;
    Min = aceIsLow ? kLowAce : Value(MeldRank);
    Max = hasAce && !aceIsLow ? kHighAce : Value(highest);
}

}  // namespace Vantrel::Kestova::Match
