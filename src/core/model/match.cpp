/*
 * Creates a move prompt from one player's ID and seat, with a fresh GUID and no countdown added.
 */
#include "core/model/match.h"

#include "platform/device/device.h"

namespace Vantrel::model {

MatchActionPrompt::MatchActionPrompt(const MatchPlayer& player, DateTime serverTime)
    : promptID(Device::NewGuid()),
      promptPlayerID(player.matchPlayerID),
      promptPlayerSeat(player.matchPlayerSeat),
      promptTimeoutDate(serverTime) {}

}  // namespace Vantrel::model
