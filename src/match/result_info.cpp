/*
 * Flattens an ended match into one row of plain values per seat. `CreateResultInfo` reads the
 * lobby first, because the rows copy its type and the profile and progress steps depend on it.
 * Each row then passes through four fill steps, and only the finished row is copied out as the
 * human's or the boss's. Progress compares the player's record in the table kept from the start
 * with the one in the latest table, and falls back on the seat where a record is missing.
 * `GenerateDummy` needs no match and fills its rows from random numbers.
 */
#include "match/result_info.h"

#include "core/model/game_config.h"
#include "core/model/table.h"
#include "match/match_controller.h"
#include "match/match_network_controller.h"
#include "match/match_plugs.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::Match {
namespace {

// Stays in the row of a seat without a score, because `FillWinnings` returns before it reads a
// rank.
constexpr int kUnscoredPlace = 4;

// Null when there is no table, the id has no seat in it or the seat has no player; `FillProgress`
// copes with each.
std::shared_ptr<model::Player> PlayerAt(const std::shared_ptr<model::Table>& table, const std::string& id) {
    const auto seat = table ? table->GetTablePlayer(id) : nullptr;
    return seat ? seat->player : nullptr;
}

/// The walk over the lobbies ends at the first that `richest` does not reach.
std::string HighestLobby(const std::string& lobbyType, int64_t chips, int64_t richest) {
    // Also the answer when there is no config, or when the chips reach no lobby of this type.
    std::string displayId = "stone_lobby";
    const auto config = IMatchClient::Plugged ? IMatchClient::Plugged->CurrentGameConfig() : nullptr;
    if (!config || !config->configLobby) return displayId;
    for (const auto& [number, lobby] : config->configLobby->configLobbyMap.ValueOr(lobbyType)) {
        if (!lobby) continue;
        const int64_t minimum = lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
        if (richest < minimum) break;
        // The last lobby reached in map order wins, so the order of the config matters. With
        // minimums of 0, 1000 and 5000, chips of 1200 and `richest` of 3000, the second lobby is
        // kept and the third ends the walk.
        if (chips >= minimum) displayId = lobby->lobbyDisplayID;
    }
    return displayId;
}

// Tries the client's name first, then "tournament" for a type that contains the word in upper or
// lower case, then the bare type.
std::string LobbyName(const std::string& displayId, const std::string& lobbyType) {
    const std::string name = IMatchClient::Plugged ? IMatchClient::Plugged->LobbyDisplayName(displayId) : "";
    if (!name.empty()) return name;
    return Strings::ToLower(lobbyType).find("tournament") != std::string::npos ? "tournament" : lobbyType;
}

void FillProfile(ResultScreenPlayerStruct& row, const PlayerController& seat) {
    row.playerName = seat.Name;
    row.seatID = seat.Seat;
    row.avatar = seat.Avatar;
    row.equippedBorder = seat.matchPlayerEquippedBorder;
    row.playerBorders = seat.matchPlayerBorders;
    row.sparkle = seat.matchPlayerEquippedSparkle;
    row.sparkleLevel = static_cast<int>(seat.matchPlayerEquippedSparkleLevel);
    row.isBoss = seat.matchPlayerBoss;
    // Reads `row.lobbyType`, so the caller must set that first. An empty localized name leaves the
    // seat's own name in place.
    if (row.isBoss && row.lobbyType == NameOf(model::Lobby::LobbyType::BOSS_CHALLENGE) && IMatchClient::Plugged) {
        const std::string name = IMatchClient::Plugged->LocalizedChallengeBossName(seat.Seat);
        if (!name.empty()) row.playerName = name;
    }
}

void FillProgress(ResultScreenPlayerStruct& row, const PlayerController& seat, const model::Player* before,
                  const model::Player* now) {
    // With no current record the old one serves as both, so the row shows no change. With neither,
    // the seat's values fill both sides.
    if (!now) now = before;
    row.playerOldRank = before ? before->playerRank : seat.matchPlayerRank;
    row.playerNewRank = now ? now->playerRank : row.playerOldRank;
    row.playerOldLevel = before ? before->playerLevel : seat.Level;
    row.playerNewLevel = now ? now->playerLevel : row.playerOldLevel;
    row.playerOldMaxStamina = before ? before->playerStaminaCapacity : seat.matchPlayerStaminaCapacity;
    row.playerNewMaxStamina = now ? now->playerStaminaCapacity : row.playerOldMaxStamina;

    const int64_t oldChips = before ? before->playerChips : seat.Chips;
    const int64_t newChips = now ? now->playerChips : seat.Chips;
    // Both calls pass the larger of the two balances, so they walk the same lobbies and differ
    // only in which of them the chips reach.
    row.oldMaxLobbyDisplayId = HighestLobby(row.lobbyType, oldChips, std::max(oldChips, newChips));
    row.newMaxLobbyDisplayId = HighestLobby(row.lobbyType, newChips, std::max(oldChips, newChips));
}

void FillPoints(ResultScreenPlayerStruct& row, const PlayerController& seat, int zibMultiplier) {
    for (const auto& card : seat.Cards) row.cards.push_back(card.Face());
    row.jokerCount = seat.JokerPenalty;
    // The clamp keeps the sum from overflowing and the multiplier at 1 or more, so the division
    // below never meets a zero.
    row.jokerMultiplier = std::clamp(seat.JokerPenalty, 0, INT32_MAX - 1) + 1;
    // The seat's points already include the joker multiplier. With 90 points and a penalty of 2
    // the multiplier is 3 and the raw points are 30; a zib multiplier of 2 makes the total 180.
    row.rawPoints = seat.Points / row.jokerMultiplier;
    row.totalPoints = static_cast<double>(int64_t{seat.Points} * zibMultiplier);
}

void FillWinnings(ResultScreenPlayerStruct& row, const PlayerController& seat) {
    // The seat's boost is a percentage: 50 becomes a factor of 1.5.
    row.chipBoost = 1 + seat.ChipBoost * 0.01;
    row.burnt = !seat.MatchScore;
    row.matchRankingPosition = kUnscoredPlace;
    row.playerNewChips = seat.LobbyChips;
    if (row.burnt) return;

    const model::MatchPlayerScore& score = *seat.MatchScore;
    const int64_t winnings = score.matchPlayerTotalWinnings;
    // An omitted modifier reads as 0.
    row.winModifier = score.matchPlayerWinModifier > 0 ? score.matchPlayerWinModifier : 1;
    row.finalChangeInBalance = static_cast<double>(winnings);
    // Works back from the final sum: winnings of 3000 with a boost of 1.5 and a modifier of 2 give
    // 1000. A loss is divided by 1.
    row.rawChangeInBalance = row.finalChangeInBalance / (winnings > 0 ? row.chipBoost * row.winModifier : 1);
    row.matchRankingPosition = score.matchPlayerRank;
    row.playerNewChips += winnings;
    // Holds the whole loss, not just the part that is not covered: 500 chips and a change of -800
    // leave -300, and -800 is stored.
    row.bankruptAmount = row.playerNewChips < 0 ? winnings : 0;
    row.matchPlayerBossHp = seat.matchPlayerBossHp;
    row.matchPlayerBossLevel = seat.matchplayerBossLevel;
}

}  // namespace

ResultScreenInfoStruct MatchController::CreateResultInfo() const {
    ResultScreenInfoStruct info;
    info.zibMultiplier = ZibMultiplier;
    if (const auto lobby = Lobby()) {
        if (lobby->lobbyType) info.lobbyType = NameOf(*lobby->lobbyType);
        info.lobbyDisplayId = lobby->lobbyDisplayID;
        info.lobbyName = LobbyName(info.lobbyDisplayId, info.lobbyType);
        info.lobbyBaseBet = lobby->lobbyBaseBet;
        info.privateRoomMaxRounds = lobby->privateRoomRounds;
        info.matchesCompleted = Table()->tableCompletedMatches;
    }

    const auto tableAtStart = network_ ? network_->TableModelAtStart : nullptr;
    const int count = static_cast<int>(Players.size());
    for (int i = 0; i < count; ++i) {
        // Starts at the human's seat and wraps around: from seat 2 of 4 the order is 2, 3, 0, 1.
        // Without a human it starts at 0.
        const SeatPtr seat = FindPlayerControllerBySeatId(((HumanPlayer ? HumanPlayer->Seat : 0) + i) % count);
        if (!seat) continue;
        // The reference holds only until the next `emplace_back`, so the row has to be finished
        // within this pass.
        ResultScreenPlayerStruct& row = info.players.emplace_back();
        row.lobbyType = info.lobbyType;
        row.isSelf = HumanPlayer && seat->Id == HumanPlayer->Id;
        FillProfile(row, *seat);
        // The temporary shared pointers live until the call returns, which keeps the raw pointers
        // valid inside it.
        FillProgress(row, *seat, PlayerAt(tableAtStart, seat->Id).get(), PlayerAt(Table(), seat->Id).get());
        FillPoints(row, *seat, ZibMultiplier);
        FillWinnings(row, *seat);
        if (row.isSelf) info.humanPlayer = row;
        if (row.isBoss) info.boss = row;
    }
    return info;
}

ResultScreenInfoStruct ResultScreenInfoStruct::GenerateDummy() {
    constexpr int kRows = 3;
    constexpr int kCards = 8;
    Random& random = Random::Shared();
    ResultScreenInfoStruct info;
    info.lobbyBaseBet = 12500;
    info.zibMultiplier = random.Range(1, 3);
    const int self = random.Range(0, kRows);
    for (int seat = 0; seat < kRows; ++seat) {
        ResultScreenPlayerStruct& row = info.players.emplace_back();
        row.playerName = "Player " + std::to_string(seat);
        row.seatID = seat;
        // Seat 1 gets no cards, so the preview also has a row with an empty hand.
        for (int i = 0; i < kCards && seat != 1; ++i) {
            row.cards.push_back({static_cast<CardNum>(random.Range(1, 11)), static_cast<CardSuit>(random.Range(0, 5))});
        }
        row.isSelf = seat == self;
        row.jokerCount = random.Range(0, 3);
        row.rawPoints = random.Range(1, 15);
        row.jokerMultiplier = row.jokerCount + 1;
        row.totalPoints = row.rawPoints * row.jokerMultiplier;
        row.rawChangeInBalance = row.totalPoints * 1000;
        row.chipBoost = 2;
        row.winModifier = random.Range(0, 3) * 0.25;
        row.finalChangeInBalance = row.totalPoints * row.chipBoost * 5000;
        row.burnt = random.Range(0, 10) > 7;
        // Places run against the seats: seats 0, 1 and 2 get places 3, 2 and 1.
        row.matchRankingPosition = kRows - seat;
        row.bankruptAmount = -1000;
    }
    return info;
}

}  // namespace Vantrel::Kestova::Match
