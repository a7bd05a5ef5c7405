// A move under construction: after every choice it tells what it still needs, and at last it builds the request.
#pragma once

#include "match/rules/meld.h"
#include "platform/base/enum_names.h"

namespace Vantrel::model {
struct RequestMatchAction;
}

namespace Vantrel::Kestova::Match {

NAMED_ENUM(EPlayerPrompt, Invalid, ChoosePlayerAction, ChooseLayoffTarget, SubtituteJokers, Complete);

class RequestActionController {
public:
    RequestActionController(const CardCollection& cards, bool isPassport, std::optional<MoveKind> actionType = {},
                            MeldPtr targetMeld = nullptr)
        : Cards(cards), IsPassport(isPassport), ActionType(actionType), TargetMeld(std::move(targetMeld)) {}

    /// Not a pure query: it places the jokers when only one way fits, frees them when they stand for cards that do
    /// not, and clears a target that refuses the cards.
    EPlayerPrompt EvaluatePlayerPrompt();
    bool SubstituteJokers(const JokerSubstitutionOptionStruct& option) { return Cards.SubstituteJokers(option); }

    /// Every way of placing the free jokers, those that reach highest first.
    [[nodiscard]] std::vector<JokerSubstitutionOptionStruct> CalculatePossibleSubs() const;
    [[nodiscard]] bool CanPerformMeld() const;
    /// Those of the table's melds that take the cards; none before the passport.
    [[nodiscard]] MeldList CalculatePossibleMelds(const MeldList& table) const;

    /// Only for a move that is `Complete`.
    [[nodiscard]] std::shared_ptr<model::RequestMatchAction> ConstructRequestMatchAction(
        const std::string& matchId, const std::string& promptId) const;
    [[nodiscard]] std::string ToString() const;

    CardCollection Cards;
    /// The move would be the seat's first, which must be a run.
    bool IsPassport;
    std::optional<MoveKind> ActionType;
    MeldPtr TargetMeld;
    /// The kind found for a new meld, or the target's kind.
    MeldKind MeldCriteria = MeldKind::RUN;

private:
    EPlayerPrompt EvaluateMeld();
    EPlayerPrompt EvaluateLayoff();
    /// `Complete` when no joker is left free.
    EPlayerPrompt PlaceFreeJokers();
};

}  // namespace Vantrel::Kestova::Match
