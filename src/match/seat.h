// A player's seat in a match. The mirror of the logged-in account is the other `PlayerController`, in src/client.
#pragma once

#include "core/model/match.h"
#include "match/rules/card_collection.h"

namespace Vantrel::Kestova::Match {

class PlayerController;
/// Rebuilding a match replaces its seats, so one that was kept from before is stale: look it up again by number.
using SeatPtr = std::shared_ptr<PlayerController>;
using SeatList = std::vector<SeatPtr>;

class PlayerController {
public:
    [[nodiscard]] static SeatPtr Create(const std::shared_ptr<model::MatchPlayer>& player);
    /// A seat of a local match.
    [[nodiscard]] static SeatPtr Create(int seat, const CardCollection& hand, bool dead, bool hasPlayedPassport);

    /// Out before making a first meld.
    [[nodiscard]] bool IsBurnt() const { return IsDead && !HasPlayedPassport; }

    void SetCards(const CardCollection& cards) { Cards = cards; }
    void SetCards(const WireCards& cards) { Cards = CardCollection::Create(cards); }
    /// By id; cards that the hand does not hold are skipped.
    void RemoveCards(const CardCollection& cards);
    void AddCards(const CardCollection& cards) { Cards.AddRange(cards); }
    void UpdateBombCards(const WireCards& cards) { Cards.UpdateCards(cards); }
    void UpdatePlayerBombs(const std::vector<int>& bombs) { MatchPlayerBombs = bombs; }
    void TileSwapUpdate(const std::shared_ptr<model::ResponseTileSwap::PlayerTileSwap>& swap);

    bool Initialized = false;
    std::string Id;
    std::string Name;
    std::string Avatar;
    int64_t Chips = 0;
    int64_t Level = 0;
    /// The balance that the player sits with, in the lobby's currency.
    int64_t LobbyChips = 0;
    /// The finishing place, if the seat was made from a settled record. The player's rank is `matchPlayerRank`.
    int64_t Rank = 1;
    int Seat = -1;
    /// A percentage.
    double ChipBoost = 0;
    /// For the human: false once the choice is sent, and true again when the swap has happened.
    bool TileSwapAvailable = false;
    /// Empty for the other seats until the match ends; see `RemainingCards`.
    CardCollection Cards;
    /// Before the swap, the server's suggestion.
    CardCollection TileSwapDiscardCards;
    CardCollection TileSwapObtainedCards;
    bool HasPlayedPassport = false;
    bool IsDead = false;
    int JokerPenalty = 0;
    /// Changes only at the swap and at the end.
    int Points = 0;
    /// The server plays for this seat.
    bool AutoplayOn = false;
    /// Null until the end, and for good if the seat is burnt.
    std::shared_ptr<model::MatchPlayerScore> MatchScore;
    int RemainingCards = 0;
    std::string matchPlayerEquippedBorder;
    OrderedMap<std::string, int64_t> matchPlayerBorders;
    std::string matchPlayerEquippedSparkle;
    int64_t matchPlayerEquippedSparkleLevel = 1;
    int64_t matchPlayerRank = 1;
    int64_t matchPlayerStaminaCapacity = 0;
    bool matchPlayerBoss = false;
    int64_t matchPlayerBossHp = 0;
    int64_t matchplayerBossLevel = 0;
    /// The multiplier of each bomb in the hand.
    std::vector<int> MatchPlayerBombs;
};

}  // namespace Vantrel::Kestova::Match
