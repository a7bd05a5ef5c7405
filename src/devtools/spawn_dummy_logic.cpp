/*
 * Builds the seats from the canned records, makes a match of them, and then puts the screen flow
 * under this node.
 */
#include "devtools/spawn_dummy_logic.h"

#include "core/codec/json_util.h"
#include "devtools/tile_swap_canned.h"
#include "devtools/tile_swap_match_controller.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova::DevTools {

void SpawnDummyLogic::OnStart() {
    Component::OnStart();
    Match::SeatList seats;
    for (const std::string_view record : kCannedSeats) {
        seats.push_back(Match::PlayerController::Create(JsonUtil::FromJson<model::MatchPlayer>(record)));
    }
    (void)TileSwapMatchController::Create(seats, {});
    // The match is created first, so the screens find it current when they start.
    if (tileMatchScreenflowTemplate) (void)tileMatchScreenflowTemplate->Instantiate(GetNode());
}

}  // namespace Vantrel::Kestova::DevTools
