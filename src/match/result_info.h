// Everything that the result screens show about a match that has ended, as plain values.
#pragma once

#include <optional>
#include <vector>

#include "match/rules/card.h"
#include "platform/base/ordered_map.h"

namespace Vantrel::Kestova::Match {

struct ResultScreenPlayerStruct {
    std::string lobbyType;
    std::string playerName;
    int seatID = 0;
    std::string avatar;
    std::string equippedBorder;
    OrderedMap<std::string, int64_t> playerBorders;
    std::string sparkle;
    int sparkleLevel = 0;
    bool isSelf = false;
    bool isBoss = false;
    /// The highest lobby that the player's chips reach now, and reached before the match.
    std::string newMaxLobbyDisplayId;
    std::string oldMaxLobbyDisplayId;
    int64_t playerOldRank = 0;
    int64_t playerNewRank = 0;
    int64_t playerOldLevel = 0;
    int64_t playerNewLevel = 0;
    int64_t playerOldMaxStamina = 0;
    int64_t playerNewMaxStamina = 0;
    /// What was left in the hand.
    std::vector<CardStruct> cards;
    int jokerCount = 0;
    /// `totalPoints` = `rawPoints` x `jokerMultiplier` x the match's zib multiplier.
    int rawPoints = 0;
    int jokerMultiplier = 0;
    double totalPoints = 0;
    /// For a win, `finalChangeInBalance` = `rawChangeInBalance` x `chipBoost` x `winModifier`; a loss is not scaled.
    double rawChangeInBalance = 0;
    double chipBoost = 0;
    double winModifier = 0;
    double finalChangeInBalance = 0;
    /// The seat has no score.
    bool burnt = false;
    int matchRankingPosition = 0;
    /// The loss, when it is more than the player sat down with.
    int64_t bankruptAmount = 0;
    int64_t playerNewChips = 0;
    int64_t matchPlayerBossHp = 0;
    int64_t matchPlayerBossLevel = 0;
};

struct ResultScreenInfoStruct {
    /// A made-up result, for previewing the result screens.
    [[nodiscard]] static ResultScreenInfoStruct GenerateDummy();

    /// The human's row first, then the others in seat order.
    std::vector<ResultScreenPlayerStruct> players;
    ResultScreenPlayerStruct humanPlayer;
    /// Of several bosses, the last row.
    std::optional<ResultScreenPlayerStruct> boss;
    std::string lobbyType;
    std::string lobbyDisplayId;
    std::string lobbyName;
    int64_t lobbyBaseBet = 0;
    int zibMultiplier = 0;
    int matchesCompleted = 0;
    int privateRoomMaxRounds = 0;
};

}  // namespace Vantrel::Kestova::Match
