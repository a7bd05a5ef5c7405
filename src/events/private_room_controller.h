// Private rooms: tables that a player creates with chosen settings and that friends join by a five-letter code. The
// server owns every room; this keeps the tables it has seen, the room the player is in, and the voice-call host seat.
#pragma once

#include "client/feature_controller.h"
#include "client/game_client.h"
#include "core/model/match_requests.h"
#include "core/model/responses.h"
#include "core/net/request.h"

namespace Vantrel::Kestova {

class IPlayerController;

class PrivateRoomController final : public FeatureController {
public:
    static constexpr int NORMAL_3P_LOBBY_ID = 1;
    static constexpr int NORMAL_4P_LOBBY_ID = 2;
    static constexpr int BOMB_3P_LOBBY_ID = 3;

    using PlayerUpdateDeletegate = Signal<>;
    using TableUpdateDeletegate = Signal<>;
    using PlayerLeavePrivateRoomDelegate = Signal<>;
    using PlayerJoinPrivateRoomDelegate = Signal<bool>;  ///< the room's match has started
    using CancelPrivateRoomDelegate = Signal<>;
    using AbandonPrivateRoomDelegate = Signal<bool>;  ///< an abandon vote runs
    using NotSeatedPrivateRoomStartedDelegate = Signal<>;
    using OnReconnectDelegate = Signal<const LoginResponsePtr&>;

    using Tables = std::vector<std::shared_ptr<model::Table>>;
    using Done = std::function<void()>;

    PlayerUpdateDeletegate PlayerUpdatedEvent;  ///< after `RoomTokens` has been refreshed
    TableUpdateDeletegate TableUpdatedEvent;
    PlayerLeavePrivateRoomDelegate PlayerLeavePrivateRoomEvent;
    PlayerJoinPrivateRoomDelegate PlayerJoinPrivateRoomEvent;
    CancelPrivateRoomDelegate CancelPrivateRoomEvent;
    AbandonPrivateRoomDelegate AbandonPrivateRoomEvent;
    NotSeatedPrivateRoomStartedDelegate NotSeatedPrivateRoomStartedEvent;
    OnReconnectDelegate OnReconnectEvent;  ///< every login reply, once its room table is cached

    /// Null, after a warning, without both. The node goes under the game client's.
    static Ref<PrivateRoomController> Create(const std::shared_ptr<model::GameConfig>& config,
                                             const Ref<IPlayerController>& player);

    // Requests. A refusal, a reply of another class and a time-out all reach `onError`, with the status name, or
    // "Unable to send request" at once when the request cannot be sent.
    void GetPrivateRooms(std::function<void(const Tables&)> success, ErrorHandler error);
    void RequestCreatePrivateRoom(const model::CreateRoomOptions& options,
                                  ReplyHandler<model::ResponseCreatePrivateRoom> onSuccess, ErrorHandler onError);
    void RequestJoinPrivateRoom(const std::string& roomCode, Done onSuccess, ErrorHandler onError);
    void RequestPlayerReady(const std::string& tableId, bool ready, Done onSuccess, ErrorHandler onError);
    void RequestCancelPrivateRoom(const std::string& tableId, const std::string& roomCode, Done onSuccess,
                                  ErrorHandler onError);
    /// The reply is a `ResponseCancelPrivateRoom` when the vote ended the room, else a `ResponseJoinTable`.
    void RequestAbandonPrivateRoom(const std::string& tableId, bool abandon, ResponseHandler onSuccess,
                                   ErrorHandler onError);
    /// The table leaves the cache with the server's leave message.
    void RequestLeavePrivateRoom(const std::string& tableId, Done onSuccess, ErrorHandler onError);
    void RequestListenPrivateRoom(const std::string& tableId, bool listen, Done onSuccess, ErrorHandler onError);

    [[nodiscard]] int64_t RoomTokens() const { return roomTokens_; }
    /// The player sits at a room table that has not ended.
    [[nodiscard]] bool PlayerInPrivateRoom() const { return playerInPrivateRoom_; }
    void PlayerInPrivateRoom(bool inRoom) { playerInPrivateRoom_ = inRoom; }
    [[nodiscard]] bool CanCreateRooms() const { return CheckCanPlayerCreateRoom(); }
    [[nodiscard]] bool CheckCanPlayerCreateRoom() const;
    [[nodiscard]] const std::shared_ptr<model::Lobby>& Lobby3PConfig() const { return lobby3P_; }
    [[nodiscard]] const std::shared_ptr<model::Lobby>& Lobby4PConfig() const { return lobby4P_; }
    [[nodiscard]] const std::shared_ptr<model::Lobby>& Lobby3PBombConfig() const { return lobby3PBomb_; }

    [[nodiscard]] std::shared_ptr<model::Lobby> GetPrivateRoomLobby(int lobbyNum) const;
    /// The first countdown offered; 0 without such a lobby or option.
    [[nodiscard]] int64_t GetRoundCountdown(int lobbyNum) const;
    /// Room keys; -1 when that number of rounds is not offered, or there is no such lobby.
    [[nodiscard]] int64_t GetRoundCost(int lobbyNum, int rounds) const;
    [[nodiscard]] static GameClient::PlayerValidationResult ValidateRoomCode(std::string_view roomCode);
    [[nodiscard]] std::shared_ptr<model::Table> GetTableDetails(const std::string& roomCode) const;
    [[nodiscard]] bool IsPlayerSeatedInTable(const std::string& playerID, const std::string& roomCode) const;
    /// Seated, at least one match played, and not ready.
    [[nodiscard]] bool CanAbandon(const std::string& playerID, const std::string& roomCode) const;
    /// Seated, and neither ready nor abandoning.
    [[nodiscard]] bool CanReady(const std::string& playerID, const std::string& roomCode) const;
    [[nodiscard]] bool HasPlayerVoteAbandon(const std::string& roomCode) const;
    /// True, and the player is no longer marked in a room, when the current room's table has ended.
    bool CheckAndUpdateCurrentTableEnded(const std::string& roomCode);
    [[nodiscard]] const std::string& GetCachedRoomId() const { return currentRoomID_; }
    [[nodiscard]] bool isVoiceCallHost() const;
    [[nodiscard]] bool isCreatorAndListening() const;
    void ResetVoiceCall() { currentHostSeat_ = -1; }

private:
    /// The tokens, the three lobbies and the player's own room, then the room messages.
    void OnInitialize() override;

    [[nodiscard]] std::string PlayerId() const;
    [[nodiscard]] std::shared_ptr<model::Table> CurrentTable() const;
    [[nodiscard]] std::shared_ptr<model::TablePlayer> SeatOf(const std::string& playerID,
                                                             const std::string& roomCode) const;
    void Cache(const std::shared_ptr<model::Table>& table);
    void CacheAsCurrent(const std::shared_ptr<model::Table>& table);
    void ListRoomsAndFindOwn();
    void CheckForVoiceCallUpdate(const model::Table& table);
    template <class Reply>
    void Send(const RequestPtr& request, ReplyHandler<Reply> onReply, const ErrorHandler& onError);

    void OnPlayerUpdate() override;
    void OnLeave(const std::shared_ptr<model::ResponseLeaveTable>& message);
    void OnJoin(const std::shared_ptr<model::ResponseJoinTable>& message);
    void OnCancel(const std::shared_ptr<model::ResponseCancelPrivateRoom>& message);
    void OnAbandon(const std::shared_ptr<model::ResponseJoinTable>& message);
    void OnMatchEnd(const std::shared_ptr<model::ResponseMatchEnd>& message);
    void OnListen(const std::shared_ptr<model::ResponseListenPrivateRoom>& message);
    void OnTableUpdate(const std::shared_ptr<model::ResponseTableUpdate>& message);
    void OnLogin(const LoginResponsePtr& reply);

    OrderedMap<std::string, std::shared_ptr<model::Table>> tableListByRoomCode_;
    std::string currentRoomID_;
    int currentHostSeat_ = -1;
    int64_t roomTokens_ = 0;
    bool playerInPrivateRoom_ = false;
    std::shared_ptr<model::Lobby> lobby3P_, lobby4P_, lobby3PBomb_;
    /// Whose rooms these are: another login starts over.
    std::string knownPlayerId_;
};

}  // namespace Vantrel::Kestova
