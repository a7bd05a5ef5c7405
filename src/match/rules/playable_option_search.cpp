#include "match/rules/playable_option_search.h"

#include <algorithm>
#include <climits>

namespace Vantrel::Kestova::Match {
namespace {

constexpr CardSuit kSuits[] = {CardSuit::DIAMOND, CardSuit::CLUB, CardSuit::HEART, CardSuit::SPADE};
constexpr int kLastRunStart = kHighAce - kMinMeldSize + 1;
/// How many moves ahead of the one written the search fetches the memory of a move.
constexpr size_t kFetchAhead = 6;

int LowestValue(const CardCollection& cards) { return CardController::GetRankValue(cards.GetNonJokerRank()); }

bool HasLowAce(const CardCollection& cards) { return cards.Has(CardNum::ACE) && !cards.Has(CardNum::KING); }

bool IsRunMove(const RequestActionController& move) { return move.MeldCriteria == MeldKind::RUN; }

int RunStart(const CardCollection& cards) {
    return HasLowAce(cards) && cards.Has(CardNum::TWO) ? kLowAce : LowestValue(cards);
}

/// The rank value at which the run ends once the move is made.
int RunEnd(const RequestActionController& move) {
    CardCollection run = move.Cards;
    if (move.TargetMeld) run.AddRange(move.TargetMeld->Cards);
    return HasLowAce(run) ? run.Count() : run.Count() + LowestValue(run) - 1;
}

}  // namespace

void PlayableOptionSearch::CalculatePlayableOptions(const CardCollection& hand, bool hasPassport,
                                                    const MeldList& table) {
    optionCount_ = 0;
    Hints.clear();
    hintCandidates_.clear();
    if (hasPassport) {
        for (const auto& meld : table) CalculateLayoffToMeld(hand, meld);
        CalculateMeldSet(hand);
    }
    CalculateMeldRun(hand);
    Options.erase(Options.begin() + static_cast<std::ptrdiff_t>(optionCount_), Options.end());
    FilterOutHints();
}

CardCollection PlayableOptionSearch::GetPlayableCards(const CardCollection& selected) const {
    CardCollection playable;
    for (const auto& option : Options) {
        const auto inOption = [&](const CardController& card) { return option.Cards.HasCardWithGuid(card.Id); };
        if (!std::all_of(selected.begin(), selected.end(), inOption)) continue;
        for (const auto& card : option.Cards) {
            if (!playable.HasCardWithGuid(card.Id)) playable.Add(card);
        }
    }
    return playable;
}

void PlayableOptionSearch::CalculateLayoffToMeld(const CardCollection& hand, const MeldPtr& meld) {
    if (!meld->IsRun()) return SearchSets(hand, meld->MeldRank, meld);
    TakeSuit(hand, meld->MeldSuit);
    DFSRun(true, meld->Min - 1, meld->MeldSuit, {}, meld);
    DFSRun(false, meld->Max + 1, meld->MeldSuit, {}, meld);
}

void PlayableOptionSearch::CalculateMeldSet(const CardCollection& hand) {
    for (int rankValue = kLowAce + 1; rankValue <= kHighAce; ++rankValue) {
        const CardNum rank = CardController::GetRank(rankValue);
        if (hand.Has(rank)) SearchSets(hand, rank, nullptr);
    }
}

void PlayableOptionSearch::CalculateMeldRun(const CardCollection& hand) {
    for (const CardSuit suit : kSuits) {
        if (hand.GetSuitCount(suit) == 0) continue;
        TakeSuit(hand, suit);
        for (int start = kLowAce; start <= kLastRunStart; ++start) DFSRun(false, start, suit, {}, nullptr);
    }
}

void PlayableOptionSearch::SearchSets(const CardCollection& hand, CardNum rank, const MeldPtr& target) {
    available_.clear();
    for (const auto& card : hand) {
        if (card.EffectiveRank() == rank || card.EffectiveRank() == CardNum::JOKER) available_.push_back(card);
    }
    std::sort(available_.begin(), available_.end());
    DFSSuit(0, rank, target);
}

void PlayableOptionSearch::DFSSuit(int position, CardNum rank, const MeldPtr& target) {
    for (int i = position; i < std::ssize(available_); ++i) {
        CardController card = available_[i];
        // The twin from the other deck, or another joker, would only repeat this branch.
        if (i > position && card.Rank == available_[i - 1].Rank && card.Suit == available_[i - 1].Suit) continue;
        card.SubtituteJoker(rank, CardSuit::SPADE);
        selected_.Add(card);
        const bool complete = TrySelection(target);
        if (complete) AddToHintList(card, CardController::GetRankValue(rank), true, {.startWithJoker = true});
        if (complete || (!target && selected_.Count() < kMinMeldSize)) DFSSuit(i + 1, rank, target);
        selected_.RemoveAt(selected_.Count() - 1);
    }
}

void PlayableOptionSearch::TakeSuit(const CardCollection& hand, CardSuit suit) {
    for (auto& cards : runCards_) cards.clear();
    jokers_.clear();
    for (const auto& card : hand) {
        if (card.EffectiveSuit() == suit) runCards_[static_cast<int>(card.EffectiveRank())].push_back(card);
        if (card.EffectiveSuit() == CardSuit::JOKER) jokers_.push_back(card);
    }
}

void PlayableOptionSearch::DFSRun(bool left, int rankValue, CardSuit runSuit, JokerUse use, const MeldPtr& target) {
    if (rankValue < kLowAce || rankValue > kHighAce || selected_.Count() == kMaxRunSize) return;
    const CardNum rank = CardController::GetRank(rankValue);
    bool hasUsedNormalCard = false;

    const auto place = [&](const CardController& card) {
        selected_.Add(card);
        const bool longEnough =
            selected_.Count() >= kMinMeldSize && selected_.Count() - selected_.RealJokerCount() >= 2;
        const bool complete = TryRunSelection(target, longEnough);
        if (complete) AddToHintList(card, rankValue, hasUsedNormalCard, use);
        if (complete || (!target && !longEnough)) {
            JokerUse next = use;
            next.startWithJoker |= card.IsJoker() && selected_.Count() == 1;
            next.unoptimizedJokerUsedPreviously |= card.IsJoker() && hasUsedNormalCard;
            DFSRun(left, left ? rankValue - 1 : rankValue + 1, runSuit, next, target);
        }
        selected_.RemoveAt(selected_.Count() - 1);
    };

    // A branch meets each rank once, so a real card never has to be taken out of `runCards_`.
    const auto joker = jokers_.empty() ? std::nullopt : std::optional(jokers_.front());
    for (const auto& card : runCards_[static_cast<int>(rank)]) {
        hasUsedNormalCard = true;
        place(card);
    }
    if (!joker) return;

    // One joker per level. It goes to the back afterwards, so that all of them show up among the playable cards.
    jokers_.erase(std::ranges::find(jokers_, joker->Id, &CardController::Id));
    CardController substitute = *joker;
    substitute.SubtituteJoker(rank, runSuit);
    place(substitute);
    jokers_.push_back(*joker);
}

// The searches place every joker that they select, and a candidate is never the passport, so the evaluation of the
// move comes down to the meld rules. The selection is judged before it is copied, so that a failure costs no copy.
bool PlayableOptionSearch::TrySelection(const MeldPtr& target) {
    std::optional<MeldKind> kind;
    if (target) {
        if (target->IsValidAdd(selected_)) kind = target->MeldCriteria;
    } else if (selected_.Count() >= kMinMeldSize) {
        kind = MeldController::TryCheckValid(selected_, true);
    }
    if (kind) AddOption(target, *kind);
    return kind.has_value();
}

// The run search lays one rank after the next in one suit, which leaves the rules little to check. A new run is
// complete as soon as it is long enough. A layoff is judged in full for its first card, which shows that the cards fit
// at that end of the run. Every further card lies next to the one before, in the run's `MeldSuit` (the suit of its
// cards), and only has to keep the run within its greatest length.
bool PlayableOptionSearch::TryRunSelection(const MeldPtr& target, bool longEnough) {
    if (target && selected_.Count() == 1) return TrySelection(target);
    const bool complete = target ? target->Cards.Count() + selected_.Count() <= kMaxRunSize : longEnough;
    if (complete) AddOption(target, target ? target->MeldCriteria : MeldKind::RUN);
    return complete;
}

void PlayableOptionSearch::AddOption(const MeldPtr& target, MeldKind kind) {
    const MoveKind action = target ? MoveKind::LAYOFF : MoveKind::MELD;
    if (optionCount_ == Options.size()) {
        Options.emplace_back(selected_, false, action, target);
    } else {
        auto& move = Options[optionCount_];
        move.Cards = selected_;
        move.IsPassport = false;
        move.ActionType = action;
        // Most options have the target of the one that they overwrite; assigning it anyway would count its owners up
        // and down again for nothing.
        if (move.TargetMeld != target) move.TargetMeld = target;
    }
    Options[optionCount_++].MeldCriteria = kind;
    // The moves of a costly search fill far more memory than the caches hold, and each is written a few hundred
    // instructions after the one before: fetching a later one's memory now saves waiting for it then.
    if (optionCount_ + kFetchAhead < Options.size()) {
        Options[optionCount_ + kFetchAhead].Cards.PrepareToBeAssigned(selected_.Count() + 1);
    }
}

void PlayableOptionSearch::AddToHintList(const CardController& lastAddedCard, int rankValue, bool hasUsedNormalCard,
                                         JokerUse use) {
    const auto& move = NewestOption();
    const bool longerThanNeeded = move.Cards.Count() > kMinMeldSize;
    const bool isNewRun = IsRunMove(move) && !move.TargetMeld;
    if (use.unoptimizedJokerUsedPreviously) return;
    if (lastAddedCard.IsJoker() && longerThanNeeded) return;
    // A joker in front is as good as one behind, unless the run ends at the ace and has no room behind.
    if (isNewRun && use.startWithJoker && (rankValue != kHighAce || longerThanNeeded)) return;
    if (IsRunMove(move) && lastAddedCard.IsJoker() && hasUsedNormalCard) return;
    if (move.Cards.Count() == move.Cards.RealJokerCount()) return;
    hintCandidates_.push_back(optionCount_ - 1);
}

void PlayableOptionSearch::FilterOutHints() {
    int fewestJokers = INT_MAX;
    for (const size_t index : hintCandidates_) {
        fewestJokers = std::min(fewestJokers, Options[index].Cards.RealJokerCount());
    }

    using ByRankValue = std::array<const RequestActionController*, kHighAce + 1>;
    std::array<ByRankValue, std::size(kSuits)> longestRunHint{};
    ByRankValue longestSetHint{};
    for (const size_t index : hintCandidates_) {
        const auto& move = Options[index];
        if (move.Cards.RealJokerCount() != fewestJokers) continue;
        auto& longest = IsRunMove(move)
                            ? longestRunHint[static_cast<int>(move.Cards.GetNonJokerSuit())][RunStart(move.Cards)]
                            : longestSetHint[LowestValue(move.Cards)];
        if (!longest || longest->Cards.Count() < move.Cards.Count()) longest = &move;
    }

    const auto keep = [this](const RequestActionController& move) {
        // The buffer is reused; sorting the collection itself would make it remember its old order.
        available_.assign(move.Cards.begin(), move.Cards.end());
        std::sort(available_.begin(), available_.end());
        Hints.emplace_back(move).Cards = CardCollection::Create(available_);
    };
    for (const auto& suit : longestRunHint) {
        int reach = 0;
        for (const auto* move : suit) {
            if (!move || RunEnd(*move) <= reach) continue;
            reach = RunEnd(*move);
            keep(*move);
        }
    }
    for (const auto* move : longestSetHint) {
        if (move) keep(*move);
    }
}

}  // namespace Vantrel::Kestova::Match
