/*
 * Builds seats, either from a server record or for a local match, and keeps a hand up to date as
 * cards leave and arrive. Both factories start from a default seat and set `Initialized` last, so
 * a field they don't fill keeps the default from its declaration. A tile swap runs through the
 * same add and remove methods as other changes to the hand.
 */
#include "match/seat.h"

#include "platform/device/device.h"

namespace Vantrel::Kestova::Match {

SeatPtr PlayerController::Create(const std::shared_ptr<model::MatchPlayer>& player) {
    auto seat = std::make_shared<PlayerController>();
    // Without a record the caller still gets a seat, never null, but `Initialized` stays false.
    if (!player) return seat;
    seat->Id = player->matchPlayerID;
    seat->Name = player->matchPlayerName;
    seat->Avatar = player->matchPlayerAvatar;
    seat->Chips = player->matchPlayerChips;
    seat->Level = player->matchPlayerLevel;
    seat->LobbyChips = player->matchPlayerLobbyChips;
    // A record that has no score yet gives 0, while a seat made without a record keeps the default
    // of 1.
    seat->Rank = player->matchPlayerScore ? player->matchPlayerScore->matchPlayerRank : 0;
    seat->Seat = player->matchPlayerSeat;
    seat->ChipBoost = player->matchPlayerChipBoost;
    seat->TileSwapAvailable = player->matchPlayerTileSwapAvailable;
    seat->SetCards(player->matchPlayerCards);
    // When no swap is on offer, both swap collections stay empty, whatever the record holds.
    if (seat->TileSwapAvailable) {
        seat->TileSwapDiscardCards = CardCollection::Create(player->matchPlayerTileSwapDiscardCards);
        seat->TileSwapObtainedCards = CardCollection::Create(player->matchPlayerTileSwapObtainedCards);
    }
    seat->HasPlayedPassport = player->matchPlayerHasPassport;
    seat->IsDead = player->matchPlayerDead;
    seat->JokerPenalty = player->matchPlayerJokerPenalty;
    seat->Points = player->matchPlayerPoints;
    seat->AutoplayOn = player->matchPlayerTimedout;
    seat->MatchScore = player->matchPlayerScore;
    seat->RemainingCards = player->matchPlayerRemainingCards;
    seat->matchPlayerEquippedBorder = player->matchPlayerEquippedBorder;
    seat->matchPlayerBorders = player->matchPlayerBorders;
    seat->matchPlayerEquippedSparkle = player->matchPlayerEquippedSparkle;
    seat->matchPlayerEquippedSparkleLevel = player->matchPlayerEquippedSparkleLevel;
    seat->matchPlayerRank = player->matchPlayerRank;
    seat->matchPlayerStaminaCapacity = player->matchPlayerStaminaCapacity;
    seat->matchPlayerBoss = player->matchPlayerBoss;
    seat->matchPlayerBossHp = player->matchPlayerBossHP;
    seat->matchplayerBossLevel = player->matchPlayerBossLevel;
    seat->MatchPlayerBombs = player->matchPlayerBombs;
    seat->Initialized = true;
    return seat;
}

SeatPtr PlayerController::Create(int number, const CardCollection& hand, bool dead, bool hasPlayedPassport) {
    auto seat = std::make_shared<PlayerController>();
    // A new id on each call tells local seats apart, since they all share one name.
    seat->Id = Device::NewGuid();
    seat->Name = "Test Player";
    seat->Seat = number;
    seat->IsDead = dead;
    seat->HasPlayedPassport = hasPlayedPassport;
    seat->Cards = hand;
    seat->Initialized = true;
    return seat;
}

void PlayerController::RemoveCards(const CardCollection& cards) {
    // Over a copy, since the cards may be the hand itself.
    for (const auto& card : CardCollection(cards)) Cards.RemoveByGuid(card.Id);
}

// A null swap leaves the seat as it was. `TileSwapAvailable` and `RemainingCards` are not touched
// here.
void PlayerController::TileSwapUpdate(const std::shared_ptr<model::ResponseTileSwap::PlayerTileSwap>& swap) {
    if (!swap) return;
    TileSwapDiscardCards = CardCollection::Create(swap->discardedCards);
    // Discards go before the new cards come in: an id that is in both lists then ends up in the
    // hand, where the reverse order would remove it again.
    RemoveCards(TileSwapDiscardCards);
    TileSwapObtainedCards = CardCollection::Create(swap->obtainedCards);
    AddCards(TileSwapObtainedCards);
    // These replace the old values and are not added to them, so the swap must carry totals.
    IsDead = swap->dead;
    JokerPenalty = swap->jokerPenalty;
    Points = swap->points;
}

}  // namespace Vantrel::Kestova::Match
