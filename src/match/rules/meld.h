// A meld on the table, and the rules of what is a run, a set and a layoff.
#pragma once

#include <memory>
#include <vector>

#include "core/model/match.h"
#include "match/rules/card_collection.h"

namespace Vantrel::Kestova::Match {

namespace UI {
class CardRow;
}

using MeldKind = model::Match::MeldCriteria;
using MoveKind = model::Match::Action;

inline constexpr int kMinMeldSize = 3;
inline constexpr int kMaxRunSize = 13;
inline constexpr int kMaxSetSize = 16;

class MeldController;
using MeldPtr = std::shared_ptr<MeldController>;
using MeldList = std::vector<MeldPtr>;

/// Always valid: `Create` throws `std::invalid_argument` for cards that are no meld of the kind announced.
/// Throughout, a strict check is one that refuses free jokers.
class MeldController {
public:
    /// The kind of meld that the cards make; a run is tried first.
    [[nodiscard]] static std::optional<MeldKind> TryCheckValid(const CardCollection& cards, bool strict = false);
    [[nodiscard]] static bool CheckValidRun(const CardCollection& cards, bool strict = false);
    [[nodiscard]] static bool CheckValidSet(const CardCollection& cards, bool strict = false);
    /// Whether all the `added` cards fit at one end of the run.
    [[nodiscard]] static bool CheckValidRun(const CardCollection& run, const CardCollection& added, bool strict);

    [[nodiscard]] static MeldPtr Create(const std::shared_ptr<model::MatchMeld>& meld);
    [[nodiscard]] static MeldPtr Create(int index, const CardCollection& cards, std::optional<MeldKind> criteria);
    [[nodiscard]] static MeldPtr Create(const MeldController& other);

    [[nodiscard]] bool IsValidAdd(const CardCollection& cards, bool strict = false) const;
    [[nodiscard]] bool IsValidAdd(const CardController& card, bool strict = false) const;
    /// Changes nothing when the cards do not fit.
    bool AddCards(const CardCollection& cards, bool strict = false);
    void UpdateMeldRankSuit();

    [[nodiscard]] bool IsRun() const { return MeldCriteria == MeldKind::RUN; }

    /// In the order played, not from left to right.
    CardCollection Cards;
    MeldKind MeldCriteria = MeldKind::RUN;
    int Index = -1;
    /// A run's suit and a set's rank.
    CardSuit MeldSuit{};
    CardNum MeldRank{};
    /// The rank values at the two ends: from 1 for a low ace to 14 for a high one.
    int Min = 0;
    int Max = 0;
    /// The row that shows this meld; only the table uses it.
    Ref<UI::CardRow> CardRow;
};

}  // namespace Vantrel::Kestova::Match
