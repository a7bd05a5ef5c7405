/*
 * Checks the cards chosen for a move, works out where their free jokers can stand, and turns the
 * finished move into a request. Evaluation branches on the action; a new meld or a layoff then
 * collects the possible placements and applies one unasked when it is the sole one. With several,
 * the caller picks one, passes it to `SubstituteJokers` and evaluates again, which then finds no
 * free joker left to place. `Cards`, `TargetMeld` and `MeldCriteria` carry the state between those
 * calls.
 */
#include "match/rules/request_action.h"

#include <fmt/format.h>

#include "core/model/match_requests.h"

namespace Vantrel::Kestova::Match {
namespace {

using Option = JokerSubstitutionOptionStruct;
using Options = std::vector<Option>;

int Value(CardNum rank) { return CardController::GetRankValue(rank); }

// Both ends are the set's rank and every joker becomes the same card, so a set has one option
// however many jokers it holds.
Option SetOption(CardNum rank, int jokers) {
    return {rank, rank, CardSuit::JOKER, std::vector(jokers, CardStruct{rank, CardSuit::DIAMOND})};
}

/// A joker for each place from `first` to `last`, in that direction, that no card takes.
std::vector<CardStruct> Gaps(const CardCollection& cards, CardSuit suit, int first, int last) {
    std::vector<CardStruct> gaps;
    const int step = last < first ? -1 : 1;
    // `last` itself is visited, since the loop stops one step past it.
    for (int place = first; place != last + step; place += step) {
        const CardNum rank = CardController::GetRank(place);
        if (!cards.Has(rank)) gaps.push_back({rank, suit});
    }
    return gaps;
}

/// The prompt draws the run as far as the outermost joker.
Option ExtendRun(const MeldController& run, const CardCollection& cards, bool above) {
    const int step = above ? 1 : -1;
    const int end = above ? run.Max : run.Min;
    Option option{CardController::GetRank(run.Min), CardController::GetRank(run.Max), run.MeldSuit,
                  Gaps(cards, run.MeldSuit, end + step, end + step * cards.Count())};
    // The gaps run outwards from the meld, so the last is the outermost. On 5-6-7, a 9 and a joker
    // leave a gap at 8, and the option ends at 8, not at 9.
    if (!option.Jokers.empty()) (above ? option.End : option.Start) = option.Jokers.back().Rank;
    return option;
}

Options RunLayoffOptions(const MeldController& run, const CardCollection& cards) {
    const int count = cards.Count();
    const int lowest = Value(cards.GetNonJokerRank());
    // The cards all go on one end, so each end needs room for `count` more places.
    bool above = run.Max + count <= kHighAce;
    bool below = count < run.Min;
    if (lowest <= kKing) {
        // A real card other than an ace settles the side: a 9 can only go above 5-6-7, whatever
        // the jokers could do.
        below = below && lowest < run.Min;
        above = above && lowest > run.Max;
    } else if (cards.AceCount() > 0) {
        // An ace must land exactly on the outermost place. A run up to the jack takes an ace with
        // two jokers, which become queen and king, but not an ace with one.
        above = run.Max + count == kHighAce;
        below = !above && run.Min - count == kLowAce;
    } else if (cards.JokerCount() != count || count == 0) {
        // Jokers alone pass by this and keep each end that has room: two of them on 5-6-7 give 8-9
        // and 3-4.
        return {};
    }
    Options options;
    if (above) options.push_back(ExtendRun(run, cards, true));
    if (below) options.push_back(ExtendRun(run, cards, false));
    return options;
}

Options NewRunOptions(const CardCollection& cards) {
    int low = Value(cards.GetNonJokerRank());
    int high = Value(cards.GetHighestRankBelowAce());
    int length = cards.NormalCardCount() + cards.JokerCount();
    bool looseAce = false;
    if (cards.Has(CardNum::ACE)) {
        if (low == kLowAce + 1) {
            low = kLowAce;
        } else if (high == kKing) {
            high = kHighAce;
        } else {
            // No real card is next to the ace, so jokers must bridge the distance. Until then it
            // counts neither in the length nor in the range.
            looseAce = true;
        }
        length += !looseAce;
    }

    Options options;
    const CardSuit suit = cards.GetNonJokerSuit();
    // The places left over once the inner gaps are filled; the loop shares them out between the
    // two ends. A 5, a 7 and two jokers have length 4 over a span of 3, so one is spare: first 5
    // to 8, then 4 to 7.
    const int spare = length - (high - low + 1);
    for (int below = 0; below <= spare; ++below) {
        const int start = low - below;
        const int end = high + spare - below;
        if (start < kLowAce || end > kHighAce) continue;
        // A loose ace needs the range to reach the two or the king. An ace, 4, 5 and two jokers
        // drop 4-7 and 3-6 and keep 2-5, with the jokers on 2 and 3.
        if (looseAce && start != kLowAce + 1 && end != kKing) continue;
        options.push_back(
            {CardController::GetRank(start), CardController::GetRank(end), suit, Gaps(cards, suit, start, end)});
    }
    return options;
}

}  // namespace

EPlayerPrompt RequestActionController::EvaluatePlayerPrompt() {
    if (!ActionType) return EPlayerPrompt::ChoosePlayerAction;
    if (ActionType == MoveKind::MELD) return EvaluateMeld();
    if (ActionType == MoveKind::LAYOFF) return EvaluateLayoff();
    return EPlayerPrompt::Invalid;
}

EPlayerPrompt RequestActionController::EvaluateMeld() {
    if (const auto prompt = PlaceFreeJokers(); prompt != EPlayerPrompt::Complete) return prompt;
    const auto kind = MeldController::TryCheckValid(Cards, true);
    if (!kind) {
        Cards.UnsubstituteAllJokers();
        return EPlayerPrompt::Invalid;
    }
    MeldCriteria = *kind;
    // A passport set with free jokers has failed above already, as it gets no placements; this
    // catches one whose jokers are all placed or that has none.
    return IsPassport && kind == MeldKind::SET ? EPlayerPrompt::Invalid : EPlayerPrompt::Complete;
}

EPlayerPrompt RequestActionController::EvaluateLayoff() {
    if (!TargetMeld) return EPlayerPrompt::ChooseLayoffTarget;
    MeldCriteria = TargetMeld->MeldCriteria;
    if (!TargetMeld->IsValidAdd(Cards)) {
        // With the target gone, the next evaluation asks for another instead of failing on the
        // same meld again.
        TargetMeld = nullptr;
        return EPlayerPrompt::Invalid;
    }
    if (IsPassport) return EPlayerPrompt::Invalid;
    if (Cards.JokerCount() == 0) return EPlayerPrompt::Complete;

    if (const auto prompt = PlaceFreeJokers(); prompt != EPlayerPrompt::Complete) return prompt;
    if (TargetMeld->IsValidAdd(Cards, true)) return EPlayerPrompt::Complete;
    Cards.UnsubstituteAllJokers();
    return EPlayerPrompt::SubtituteJokers;
}

EPlayerPrompt RequestActionController::PlaceFreeJokers() {
    if (Cards.JokerCount() == 0) return EPlayerPrompt::Complete;
    const Options options = CalculatePossibleSubs();
    if (options.empty()) return EPlayerPrompt::Invalid;
    if (options.size() > 1) return EPlayerPrompt::SubtituteJokers;
    SubstituteJokers(options.front());
    return EPlayerPrompt::Complete;
}

// The target decides the branch, whatever `ActionType` says, so it must be null for a new meld.
Options RequestActionController::CalculatePossibleSubs() const {
    if (TargetMeld) {
        if (IsPassport || !TargetMeld->IsValidAdd(Cards)) return {};
        if (TargetMeld->IsRun()) return RunLayoffOptions(*TargetMeld, Cards);
        // The rank comes from the meld, because the cards laid off may be jokers alone.
        return {SetOption(TargetMeld->MeldRank, Cards.JokerCount())};
    }
    if (MeldController::CheckValidSet(Cards)) {
        if (IsPassport) return {};
        return {SetOption(Cards.GetNonJokerRank(), Cards.JokerCount())};
    }
    return MeldController::CheckValidRun(Cards) ? NewRunOptions(Cards) : Options();
}

bool RequestActionController::CanPerformMeld() const {
    return (!IsPassport && MeldController::CheckValidSet(Cards)) || MeldController::CheckValidRun(Cards);
}

MeldList RequestActionController::CalculatePossibleMelds(const MeldList& table) const {
    MeldList melds;
    for (const auto& meld : table) {
        if (!IsPassport && meld->IsValidAdd(Cards)) melds.push_back(meld);
    }
    return melds;
}

std::shared_ptr<model::RequestMatchAction> RequestActionController::ConstructRequestMatchAction(
    const std::string& matchId, const std::string& promptId) const {
    // True for a new meld only, so a layoff is sent with the run kind even if its target is a set.
    const bool newSet = ActionType == MoveKind::MELD && MeldController::CheckValidSet(Cards);
    auto request = std::make_shared<model::RequestMatchAction>();
    request->requestMatchID = matchId;
    request->requestPromptID = promptId;
    request->requestActionAction = ActionType.value_or(MoveKind::LAYOFF);
    request->requestActionMeldCriteria = newSet ? MeldKind::SET : MeldKind::RUN;
    request->requestActionMeldIndex = TargetMeld ? TargetMeld->Index : -1;
    request->requestActionCards = Cards.ToWire();
    request->requestTimeoutAction = false;
    return request;
}

std::string RequestActionController::ToString() const {
    std::string text = fmt::format("[{}{}]", ActionType ? NameOf(*ActionType) : "",
                                   TargetMeld ? fmt::format(" to meld #{}", TargetMeld->Index) : "");
    if (!Cards.Empty()) text += " --- ";
    for (const auto& card : Cards) text += card.ToString() + " ";
    return text;
}

}  // namespace Vantrel::Kestova::Match
