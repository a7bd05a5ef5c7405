// One of the server's numbered actions, in the match's own terms: what the next-turn event hands to the table.
#pragma once

#include "match/rules/meld.h"
#include "match/seat.h"

namespace Vantrel::Kestova::Match {

class AbBaseMatchController;
class MatchActionController;
using MatchActionPtr = std::shared_ptr<const MatchActionController>;

class MatchActionController {
public:
    /// Throws for an action without a kind, or whose cards are not the meld that it announces.
    [[nodiscard]] static MatchActionPtr Create(const std::shared_ptr<model::ResponseMatchAction>& action,
                                               const AbBaseMatchController& match);

    /// Whether the match, as it stands, can take this action.
    [[nodiscard]] bool IsValid(const AbBaseMatchController& match) const;

    SeatPtr Player;
    CardCollection Cards;
    MoveKind ActionType = MoveKind::AUTO;
    /// The server made this move for a seat whose time ran out.
    bool TimeoutAction = false;
    /// Only for a new meld. The table holds a copy: find that by `MeldIndex`.
    MeldPtr Meld;
    int MeldIndex = 0;
    int PlayerPoints = 0;
    int JokerPenalty = 0;
    int ZibMultiplier = 0;
    /// The seat that receives this move's bombs, and for the human which of its cards now carry them.
    int BombPlayerSeat = -1;
    WireCards BombCards;
    /// The seats that died with this move.
    std::vector<int> DeadPlayerSeats;
    DateTime ResponseServerTime;
};

}  // namespace Vantrel::Kestova::Match
