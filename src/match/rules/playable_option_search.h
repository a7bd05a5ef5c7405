// Finds every move that a hand can make, and the few that are worth suggesting.
#pragma once

#include <array>
#include <vector>

#include "match/rules/request_action.h"

namespace Vantrel::Kestova::Match {

/// Keep one and reuse it: a search allocates nothing once its lists and the card pool are warm.
class PlayableOptionSearch {
public:
    void CalculatePlayableOptions(const CardCollection& hand, bool hasPassport, const MeldList& table);

    /// The cards of every option that contains all the selected ones, each once.
    [[nodiscard]] CardCollection GetPlayableCards(const CardCollection& selected = {}) const;

    /// Every complete move, with its jokers placed: layoffs in table order, then new sets, then new runs.
    std::vector<RequestActionController> Options;
    /// Copies of the options that spend the fewest jokers: runs by suit and start, then at most one set per rank.
    /// It can be empty while there are options, since a move of jokers alone is never suggested.
    std::vector<RequestActionController> Hints;

private:
    /// How the jokers of the selection came to be there, which decides whether it makes a good hint.
    struct JokerUse {
        bool startWithJoker = false;
        /// An earlier joker took a place for which the hand holds the real card.
        bool unoptimizedJokerUsedPreviously = false;
    };

    void CalculateLayoffToMeld(const CardCollection& hand, const MeldPtr& meld);
    void CalculateMeldSet(const CardCollection& hand);
    void CalculateMeldRun(const CardCollection& hand);

    void SearchSets(const CardCollection& hand, CardNum rank, const MeldPtr& target);
    void DFSSuit(int position, CardNum rank, const MeldPtr& target);

    void TakeSuit(const CardCollection& hand, CardSuit suit);
    void DFSRun(bool left, int rankValue, CardSuit runSuit, JokerUse use, const MeldPtr& target);

    /// Adds the selection to `Options` if it is a complete move.
    bool TrySelection(const MeldPtr& target);
    /// The same for the run search, which knows whether a new run is long enough.
    bool TryRunSelection(const MeldPtr& target, bool longEnough);
    void AddOption(const MeldPtr& target, MeldKind kind);
    [[nodiscard]] const RequestActionController& NewestOption() const { return Options[optionCount_ - 1]; }
    /// Offers the newest option as a hint.
    void AddToHintList(const CardController& lastAddedCard, int rankValue, bool hasUsedNormalCard, JokerUse use);
    void FilterOutHints();

    /// The cards that the set search may use, its free jokers among them.
    std::vector<CardController> available_;
    /// The real cards of the run search's suit by rank, each rank in hand order.
    std::array<std::vector<CardController>, static_cast<size_t>(CardNum::JOKER) + 1> runCards_;
    /// The free jokers that the run search may use.
    std::vector<CardController> jokers_;
    CardCollection selected_;
    /// Positions in `Options`.
    std::vector<size_t> hintCandidates_;
    /// How many moves of `Options` the current calculation has made. It overwrites the moves of the last one and drops
    /// what is left of them at the end, so that their collections need not go back to the pool and come out again.
    size_t optionCount_ = 0;
};

}  // namespace Vantrel::Kestova::Match
