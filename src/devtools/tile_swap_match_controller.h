// The sandbox's match: the table's tile-swap phase with no server. Only the sandbox scene creates one.
#pragma once

#include "match/base_match_controller.h"

namespace Vantrel::Kestova::DevTools {

/// Answers a submitted swap at once with the canned exchange; nothing else of a match happens in it: no turns, no
/// melds, no end. It has no table, lobby or connection.
class TileSwapMatchController final : public Match::AbBaseMatchController {
public:
    /// Disposes the current match and makes this one current, in its tile-swap prompt.
    static Ref<TileSwapMatchController> Create(const Match::SeatList& seats, const Match::MeldList& melds,
                                               Match::SeatPtr human = nullptr, Match::SeatPtr active = nullptr);

    void Initialize(const Match::SeatList& seats, const Match::MeldList& melds, Match::SeatPtr human,
                    Match::SeatPtr active) override;
    /// The selection is not looked at: the canned exchange is applied, once. After it a submission changes nothing
    /// and answers false.
    bool SubmitRequestTileSwap(const Match::CardCollection& selected) override;
};

}  // namespace Vantrel::Kestova::DevTools
