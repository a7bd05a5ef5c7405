// The seats gathered for a lobby. A private room is a table that also uses the `privateRoom…` fields.
#pragma once

#include "core/model/lobby.h"
#include "core/model/player.h"

namespace Vantrel::model {

struct TablePlayer : Model {
    std::shared_ptr<Player> player;
    int64_t playerLobbyChips = 0;
    int playerSeat = -1;
    int playerChipBoost = 0;
    bool playerAttemptingWeekdayChampion = false;
    bool playerAttemptingBaWang = false;
    // Starts true, unlike the other flags here, so code that needs a player to confirm first must
    // clear it.
    bool playerReady = true;
    bool playerDisconnected = false;
    bool playerAbandon = false;
    bool playerDeclineAbandon = false;
    int tournamentRank = 0;
    int64_t tournamentScore = 0;
    bool playerFrenzy = false;

    // False while no player is attached, so it can be asked of an empty record.
    [[nodiscard]] bool IsBoss() const { return player && player->IsBoss(); }
    void Describe(WireFields& f);
};

struct Table : Model {
    struct PrivateRoomPlayerResult {
        bool burnt = false;
        int64_t winnings = 0;
        int scoreRank = 0;

        void Describe(WireFields& f);
    };
    struct PrivateRoomMatchResult {
        WireString matchID;
        WireMap<int, std::shared_ptr<PrivateRoomPlayerResult>> playerResults = kPresent;

        void Describe(WireFields& f);
    };

    WireString _id;
    std::shared_ptr<Lobby> tableLobby;
    WireString tableMatchID;
    // Player id to seat number, which is the key into `tablePlayers`. The two maps must change
    // together: a player missing here is not found by id, though GetTableBossPlayer, which reads
    // only `tablePlayers`, still finds a boss.
    WireMap<std::string, int> tablePlayerSeats = kPresent;
    WireMap<int, std::shared_ptr<TablePlayer>> tablePlayers = kPresent;
    int tablePlayerCount = 0;
    bool tableOpen = true;
    bool tableEnded = false;
    int tableCompletedMatches = 0;
    int tablePreviousMatchWinnerSeat = -1;
    // Taken from DateTime::Now() when the object is built, as `tableUpdatedDate` is, and not from
    // GameSocket::ServerTime(), so it can differ from the server's time.
    std::optional<DateTime> tableCreatedDate = DateTime::Now();
    std::optional<DateTime> tableLastMatchEndDate;
    DateTime tableUpdatedDate = DateTime::Now();
    std::optional<DateTime> tableJoinDelayDate;

    std::shared_ptr<Player> privateRoomCreator;
    bool privateRoomCreatorListening = false;
    WireString privateRoomCode;
    WireList<std::shared_ptr<PrivateRoomMatchResult>> privateRoomMatchResults;
    int privateRoomAbandonInitiator = -1;  ///< a seat
    int privateRoomVoiceChatHost = -1;
    std::optional<DateTime> privateRoomInvitationExpiryDate;
    std::optional<DateTime> privateRoomMatchesExpiryDate;
    std::optional<DateTime> privateRoomVisibleExpiryDate;

    // Makes no id and attaches no lobby; the created and updated dates are set even so.
    Table() = default;
    /// With a fresh id.
    explicit Table(std::shared_ptr<Lobby> lobby);

    [[nodiscard]] std::shared_ptr<TablePlayer> GetTablePlayer(std::string_view playerID) const;
    [[nodiscard]] std::shared_ptr<TablePlayer> GetTableBossPlayer() const;
    // Scans the seats on each call and caches nothing, so it follows a change in `tablePlayers` at
    // once.
    [[nodiscard]] bool HasBoss() const { return GetTableBossPlayer() != nullptr; }
    [[nodiscard]] bool IsTablePlayerBoss(std::string_view playerID) const;
    [[nodiscard]] bool IsTablePlayerBoss(int seat) const;
    [[nodiscard]] bool HasWeekdayChampionAttempt() const;
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
