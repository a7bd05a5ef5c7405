/*
 * Plays the tile-swap phase without a server: Create replaces the current match with one that
 * already shows its swap prompt, and a submitted swap is answered within the same call from the
 * canned reply.
 */
#include "devtools/tile_swap_match_controller.h"

#include "core/codec/json_util.h"
#include "core/model/match.h"
#include "devtools/tile_swap_canned.h"

namespace Vantrel::Kestova::DevTools {

Ref<TileSwapMatchController> TileSwapMatchController::Create(const Match::SeatList& seats, const Match::MeldList& melds,
                                                             Match::SeatPtr human, Match::SeatPtr active) {
    // The old match goes before the new one is built, and the new one becomes current only after
    // Initialize, so it is never current half set up.
    Cleanup();
    auto owned = std::make_unique<TileSwapMatchController>();
    // Taken while `owned` still holds the match; after the move into MakeCurrent it is empty.
    const Ref<TileSwapMatchController> match = owned.get();
    match->Initialize(seats, melds, std::move(human), std::move(active));
    MakeCurrent(std::move(owned));
    return match;
}

void TileSwapMatchController::Initialize(const Match::SeatList& seats, const Match::MeldList& melds,
                                         Match::SeatPtr human, Match::SeatPtr active) {
    AbBaseMatchController::Initialize(seats, melds, std::move(human), std::move(active));
    TileSwapPrompt = true;
    // One empty action: the time of the latest move.
    auto start = std::make_shared<model::ResponseMatchAction>();
    start->responseServerTime = DateTime::Now();
    MatchHistory = {start};
    MatchCreatedDate = DateTime::Now();
}

bool TileSwapMatchController::SubmitRequestTileSwap(const Match::CardCollection& /*selected*/) {
    // Applied twice, the canned exchange would hand out the same cards again.
    if (!Initialized || !TileSwapPrompt) return false;
    const auto swap = JsonUtil::FromJson<model::ResponseTileSwap>(kCannedTileSwap);
    OnMatchTileSwapResponse(*swap);
    return true;
}

}  // namespace Vantrel::Kestova::DevTools
