/*
 * Keeps the client's picture of private rooms: tables cached by room code, the code of the current
 * room, whether the player sits in one, and the seat of the voice call's host. It changes along
 * two paths: the callbacks of requests that go out through Send, and the handlers that
 * OnInitialize registers for messages from the server. The table queries send nothing and read the
 * cache, so an unknown code gives null or false. A change of account empties the picture and lists
 * the rooms afresh, and a login that brings no table checks whether the player's room still
 * exists.
 */
#include "events/private_room_controller.h"

#include "client/controller_node.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kUnableToSend = "Unable to send request";
constexpr const char* kSetupVoiceCall = "SETUP_VOICE_CALL";
constexpr const char* kRoomStarted = "ERR_PRIVATE_ROOM_STARTED";
constexpr size_t kRoomCodeLength = 5;

/// A list of the rooms asked for by the controller itself: nobody waits on it, and the next one may answer.
void WarnListFailed(const std::string&) { Log::Warning("error in getting private rooms"); }

// The room code is the cache's key, so a null table or one without a code does not count as a
// room's.
bool IsRoomTable(const std::shared_ptr<model::Table>& table) { return table && !table->privateRoomCode.empty(); }

void ApplyPlayer(const std::shared_ptr<model::Player>& record) {
    // A reply without a player record, or a time without a current client, changes nothing.
    if (record && GameClient::Current) GameClient::Current->UpdateAccount(record);
}

std::string PlayerIdOf(const Ref<IPlayerController>& player) {
    // Empty without a controller or a model, which spares callers a null check of their own.
    return player && player->Model() ? std::string(player->Model()->_id) : std::string();
}

}  // namespace

Ref<PrivateRoomController> PrivateRoomController::Create(const std::shared_ptr<model::GameConfig>& config,
                                                         const Ref<IPlayerController>& player) {
    return CreateControllerNode<PrivateRoomController>("Private Room Controller", config, player);
}

void PrivateRoomController::OnInitialize() {
    const auto& record = player->Model();
    roomTokens_ = record ? record->playerPrivateRoomKeys : 0;
    // Kept so that OnPlayerUpdate can tell a new account from a mere change to the same player.
    knownPlayerId_ = PlayerId();
    lobby3P_ = GetPrivateRoomLobby(NORMAL_3P_LOBBY_ID);
    lobby4P_ = GetPrivateRoomLobby(NORMAL_4P_LOBBY_ID);
    lobby3PBomb_ = GetPrivateRoomLobby(BOMB_3P_LOBBY_ID);
    ListRoomsAndFindOwn();

    // ResponseJoinTable is registered twice below: OnJoin deals with seating and the voice host,
    // OnAbandon with the vote to abandon. One such message concerns both.
    ListenFor<model::ResponseLeaveTable>(&listening_, Guard(this, &PrivateRoomController::OnLeave));
    ListenFor<model::ResponseJoinTable>(&listening_, Guard(this, &PrivateRoomController::OnJoin));
    ListenFor<model::ResponseCancelPrivateRoom>(&listening_, Guard(this, &PrivateRoomController::OnCancel));
    ListenFor<model::ResponseJoinTable>(&listening_, Guard(this, &PrivateRoomController::OnAbandon));
    ListenFor<model::ResponseMatchEnd>(&listening_, Guard(this, &PrivateRoomController::OnMatchEnd));
    ListenFor<model::ResponseListenPrivateRoom>(&listening_, Guard(this, &PrivateRoomController::OnListen));
    if (GameSocket::Current) {
        GameSocket::Current->OnLoginEvent.Add(&listening_, Guard(this, &PrivateRoomController::OnLogin));
    }
    ListenFor<model::ResponseTableUpdate>(&listening_, Guard(this, &PrivateRoomController::OnTableUpdate));
}

std::string PrivateRoomController::PlayerId() const { return PlayerIdOf(player); }

void PrivateRoomController::ListRoomsAndFindOwn() {
    GetPrivateRooms(
        [this](const Tables& tables) {
            // GetPrivateRooms has cached the tables by now, so storing the code is enough for
            // CurrentTable to find the room. The first table that has not ended and seats the
            // player wins; if there is none, the fields stay as they were.
            const std::string id = PlayerId();
            for (const auto& table : tables) {
                if (table->tableEnded || !table->tablePlayerSeats.contains(id)) continue;
                playerInPrivateRoom_ = true;
                currentRoomID_ = table->privateRoomCode;
                return;
            }
        },
        WarnListFailed);
}

void PrivateRoomController::OnPlayerUpdate() {
    const auto& record = player->Model();
    roomTokens_ = record ? record->playerPrivateRoomKeys : 0;
    if (const std::string id = PlayerId(); id != knownPlayerId_) {
        // Another account: what was known of rooms was the previous player's.
        knownPlayerId_ = id;
        tableListByRoomCode_.clear();
        currentRoomID_.clear();
        currentHostSeat_ = -1;
        playerInPrivateRoom_ = false;
        ListRoomsAndFindOwn();
    }
    // Raised at every update, after any reset, so listeners do not see the former account's rooms.
    PlayerUpdatedEvent.Raise();
}

// Requests

template <class Reply>
void PrivateRoomController::Send(const RequestPtr& request, ReplyHandler<Reply> onReply, const ErrorHandler& onError) {
    // Takes its own copy of onError, because a failure can arrive after Send has returned, and
    // accepts an empty one.
    const auto fail = [onError](const std::string& text) {
        if (onError) onError(text);
    };
    // A request that could not be sent ends in the same handler as one that failed later, so
    // callers deal with errors in one place.
    if (!Ask<Reply>(this, request, std::move(onReply), fail)) fail(kUnableToSend);
}

void PrivateRoomController::GetPrivateRooms(std::function<void(const Tables&)> success, ErrorHandler error) {
    // Adds and replaces cache entries but removes none. A room that has dropped out of the list
    // stays cached until a cancellation, a change of account or the check in OnLogin takes it out.
    Send<model::ResponseGetPrivateRooms>(
        std::make_shared<model::RequestGetPrivateRooms>(),
        [this, success = std::move(success)](const auto& reply) {
            // The reply's player is not applied: the room list is asked for again at every player update.
            for (const auto& table : reply->responseTables) Cache(table);
            if (success) success(reply->responseTables);
        },
        error);
}

void PrivateRoomController::RequestCreatePrivateRoom(const model::CreateRoomOptions& options,
                                                     ReplyHandler<model::ResponseCreatePrivateRoom> onSuccess,
                                                     ErrorHandler onError) {
    // Forgets the last room's host, so that the new room's host counts as a change. If both rooms
    // had their host in seat 2, CheckForVoiceCallUpdate would otherwise see 2 against 2 and not
    // broadcast the voice setup.
    currentHostSeat_ = -1;
    Send<model::ResponseCreatePrivateRoom>(
        std::make_shared<model::RequestCreatePrivateRoom>(options),
        [this, onSuccess = std::move(onSuccess)](const auto& reply) {
            CacheAsCurrent(reply->responseTable);
            ApplyPlayer(reply->responsePlayer);
            if (onSuccess) onSuccess(reply);
        },
        onError);
}

void PrivateRoomController::RequestJoinPrivateRoom(const std::string& roomCode, Done onSuccess, ErrorHandler onError) {
    currentHostSeat_ = -1;
    Send<model::ResponseJoinTable>(
        std::make_shared<model::RequestJoinPrivateRoom>(roomCode),
        [this, onSuccess = std::move(onSuccess)](const auto& reply) {
            // Makes the room current before onSuccess runs, so the callback can read it through
            // CurrentTable. playerInPrivateRoom_ is not set here but in OnJoin, once the table
            // shows the player's seat.
            CacheAsCurrent(reply->responseTable);
            if (onSuccess) onSuccess();
        },
        onError);
}

void PrivateRoomController::RequestPlayerReady(const std::string& tableId, bool ready, Done onSuccess,
                                               ErrorHandler onError) {
    // The expected reply is of the same class as for a join, and its table replaces the cached
    // one.
    Send<model::ResponseJoinTable>(
        std::make_shared<model::RequestSetPrivateRoomReady>(tableId, ready),
        [this, onSuccess = std::move(onSuccess)](const auto& reply) {
            CacheAsCurrent(reply->responseTable);
            ApplyPlayer(reply->responsePlayer);
            if (onSuccess) onSuccess();
        },
        onError);
}

void PrivateRoomController::RequestCancelPrivateRoom(const std::string& tableId, const std::string& roomCode,
                                                     Done onSuccess, ErrorHandler onError) {
    Send<model::ResponseCancelPrivateRoom>(
        std::make_shared<model::RequestCancelPrivateRoom>(tableId),
        [this, roomCode, onSuccess = std::move(onSuccess)](const auto& reply) {
            // Erased under the code that the caller passed, so it does not matter whether the
            // reply carries a table.
            tableListByRoomCode_.erase(roomCode);
            ApplyPlayer(reply->responsePlayer);
            if (onSuccess) onSuccess();
        },
        onError);
}

void PrivateRoomController::RequestAbandonPrivateRoom(const std::string& tableId, bool abandon,
                                                      ResponseHandler onSuccess, ErrorHandler onError) {
    // Asks for the base class because two kinds of reply are valid: a join reply with the table,
    // or a cancellation. A narrower type here would not let both through to the tests below.
    Send<model::ResponseMessage>(
        std::make_shared<model::RequestSetPrivateRoomAbandon>(tableId, abandon),
        [this, onSuccess = std::move(onSuccess), onError](const ResponsePtr& reply) {
            std::shared_ptr<model::PlayerResponse> withPlayer;
            std::shared_ptr<model::Table> table;
            if (const auto join = model::As<model::ResponseJoinTable>(reply)) {
                // Both kinds share the PlayerResponse base, so the cache and the account are
                // updated in one place below.
                withPlayer = join;
                table = join->responseTable;
            } else if (const auto cancel = model::As<model::ResponseCancelPrivateRoom>(reply)) {
                withPlayer = cancel;
                table = cancel->responseTable;
            } else {
                // Any other class is reported as an error, and neither the cache nor the account
                // is touched.
                if (onError) onError(FailureStatus(*reply));
                return;
            }
            CacheAsCurrent(table);
            ApplyPlayer(withPlayer->responsePlayer);
            if (onSuccess) onSuccess(reply);
        },
        onError);
}

void PrivateRoomController::RequestLeavePrivateRoom(const std::string& tableId, Done onSuccess, ErrorHandler onError) {
    // Changes no room state of its own; the seat flag and the cached table are updated in OnLeave.
    Send<model::ResponseMessage>(
        std::make_shared<model::RequestLeavePrivateRoom>(tableId),
        [onSuccess = std::move(onSuccess)](const ResponsePtr&) {
            if (onSuccess) onSuccess();
        },
        onError);
}

void PrivateRoomController::RequestListenPrivateRoom(const std::string& tableId, bool listen, Done onSuccess,
                                                     ErrorHandler onError) {
    Send<model::ResponseListenPrivateRoom>(
        std::make_shared<model::RequestListenPrivateRoom>(tableId, listen),
        [this, onSuccess = std::move(onSuccess)](const auto& reply) {
            // A reply without a table leaves both the cache and the current room as they were.
            Cache(reply->responseTable);
            if (onSuccess) onSuccess();
            if (reply->responseTable) currentRoomID_ = reply->responseTable->privateRoomCode;
        },
        onError);
}

// Queries

bool PrivateRoomController::CheckCanPlayerCreateRoom() const {
    // Without a lobby configuration creation is allowed; with one, maintenance is judged by the
    // server's time, not the device's.
    return !config || !config->configLobby ||
           !config->configLobby->IsPrivateRoomOnMaintenance(GameSocket::ServerTime());
}

std::shared_ptr<model::Lobby> PrivateRoomController::GetPrivateRoomLobby(int lobbyNum) const {
    if (!config || !config->configLobby) return nullptr;
    return config->configLobby->GetLobby(model::Lobby::LobbyType::PRIVATE_ROOM, lobbyNum);
}

int64_t PrivateRoomController::GetRoundCountdown(int lobbyNum) const {
    const auto lobby = GetPrivateRoomLobby(lobbyNum);
    if (!lobby) {
        Log::Warning("Incorrect lobby id in get round countdown");
        return 0;
    }
    // The first option listed is the one used. 0 comes back both for a lobby without options and,
    // after the warning, for an unknown lobby.
    return lobby->privateRoomCountdownTimeOptions.empty() ? 0 : lobby->privateRoomCountdownTimeOptions.front();
}

int64_t PrivateRoomController::GetRoundCost(int lobbyNum, int rounds) const {
    const auto lobby = GetPrivateRoomLobby(lobbyNum);
    // -1 means that there is no price, either because the lobby is unknown or because it lists
    // none for that number of rounds. Callers must test for it before they treat the result as an
    // amount of keys.
    return lobby ? lobby->privateRoomRoundsKeyCosts.ValueOr(rounds, -1) : -1;
}

GameClient::PlayerValidationResult PrivateRoomController::ValidateRoomCode(std::string_view roomCode) {
    // Only the length is checked: five characters pass whatever they are, and whether such a room
    // exists is left to the join request.
    if (Utf8::Length(roomCode) == kRoomCodeLength) return {true, ""};
    return {false, Localizable::Localize("privateroom.join.instruction.label", {}, "Please enter valid room ID")};
}

std::shared_ptr<model::Table> PrivateRoomController::GetTableDetails(const std::string& roomCode) const {
    // Null for an unknown code. An empty code finds nothing either, since Cache stores no table
    // without one, so CurrentTable is null while there is no current room.
    return tableListByRoomCode_.ValueOr(roomCode);
}

std::shared_ptr<model::Table> PrivateRoomController::CurrentTable() const { return GetTableDetails(currentRoomID_); }

bool PrivateRoomController::IsPlayerSeatedInTable(const std::string& playerID, const std::string& roomCode) const {
    const auto table = GetTableDetails(roomCode);
    return table && table->tablePlayerSeats.contains(playerID);
}

std::shared_ptr<model::TablePlayer> PrivateRoomController::SeatOf(const std::string& playerID,
                                                                  const std::string& roomCode) const {
    const auto table = GetTableDetails(roomCode);
    // Null covers both an unknown room and a player without a seat, which lets CanAbandon and
    // CanReady test the seat alone.
    return table && table->tablePlayerSeats.contains(playerID) ? table->GetTablePlayer(playerID) : nullptr;
}

bool PrivateRoomController::CanAbandon(const std::string& playerID, const std::string& roomCode) const {
    const auto seat = SeatOf(playerID, roomCode);
    // A seat proves that the table is cached, so the second lookup needs no null check. With 0
    // completed matches the answer is false; with 1 it depends on the player not being ready.
    return seat && GetTableDetails(roomCode)->tableCompletedMatches > 0 && !seat->playerReady;
}

bool PrivateRoomController::CanReady(const std::string& playerID, const std::string& roomCode) const {
    const auto seat = SeatOf(playerID, roomCode);
    return seat && !seat->playerReady && !seat->playerAbandon;
}

bool PrivateRoomController::HasPlayerVoteAbandon(const std::string& roomCode) const {
    const auto table = GetTableDetails(roomCode);
    // -1 stands for no initiator. The answer is about the table, whoever started the vote.
    return table && table->privateRoomAbandonInitiator != -1;
}

bool PrivateRoomController::CheckAndUpdateCurrentTableEnded(const std::string& roomCode) {
    // More than a query: it reports the end of the current room once. The first call after the
    // table ended clears the flag and returns true; a second returns false until the player is
    // seen in a room again.
    if (!playerInPrivateRoom_ || roomCode != currentRoomID_) return false;
    const auto table = GetTableDetails(roomCode);
    if (!table || !table->tableEnded) return false;
    playerInPrivateRoom_ = false;
    return true;
}

bool PrivateRoomController::isVoiceCallHost() const {
    const auto table = CurrentTable();
    if (!table) return false;
    // The host is known by seat number, so the seat's player is compared with the local id. An
    // empty or unknown seat makes the answer false.
    const auto seat = table->tablePlayers.ValueOr(currentHostSeat_);
    return seat && seat->player && seat->player->_id == PlayerId();
}

bool PrivateRoomController::isCreatorAndListening() const {
    const auto table = CurrentTable();
    return table && table->privateRoomCreator && table->privateRoomCreator->_id == PlayerId() &&
           table->privateRoomCreatorListening;
}

// The cache and the voice call

void PrivateRoomController::Cache(const std::shared_ptr<model::Table>& table) {
    // The newest table replaces the whole entry. Callers may pass null or a table that is no
    // private room's, which is ignored.
    if (IsRoomTable(table)) tableListByRoomCode_[table->privateRoomCode] = table;
}

void PrivateRoomController::CacheAsCurrent(const std::shared_ptr<model::Table>& table) {
    // A reply without a table leaves the current room unchanged.
    if (!table) return;
    currentRoomID_ = table->privateRoomCode;
    Cache(table);
}

void PrivateRoomController::CheckForVoiceCallUpdate(const model::Table& table) {
    if (!table.tableLobby || !table.tableLobby->privateRoomVoiceChat) return;
    // Table messages repeat the host's seat, so only a change is broadcast: a move from seat 1 to
    // 3 gives one setup event, and later tables that still say 3 give none.
    if (table.privateRoomVoiceChatHost == currentHostSeat_) return;
    // Stored before the broadcast, so a listener that calls isVoiceCallHost is answered for the
    // new seat.
    currentHostSeat_ = table.privateRoomVoiceChatHost;
    BroadcastFlowEvent(kSetupVoiceCall);
}

// What the server pushes

void PrivateRoomController::OnLeave(const std::shared_ptr<model::ResponseLeaveTable>& message) {
    if (!message->isResponseSuccess()) return;
    // A success without a table is taken as the player's own departure. One with a table leaves
    // the flag alone and refreshes the room.
    if (playerInPrivateRoom_ && !message->responseTable) playerInPrivateRoom_ = false;
    if (IsRoomTable(message->responseTable)) {
        Cache(message->responseTable);
        CheckForVoiceCallUpdate(*message->responseTable);
    }
    PlayerLeavePrivateRoomEvent.Raise();
}

void PrivateRoomController::OnJoin(const std::shared_ptr<model::ResponseJoinTable>& message) {
    if (!message->isResponseSuccess() || !IsRoomTable(message->responseTable)) return;
    const auto& table = message->responseTable;
    // The message may be about someone else joining, so the flag is set only when the table seats
    // the local player.
    if (!playerInPrivateRoom_ && table->tablePlayerSeats.contains(PlayerId())) playerInPrivateRoom_ = true;
    Cache(table);
    // Raised after the caching, so listeners can look the new table up; the argument tells whether
    // a match came with the message.
    PlayerJoinPrivateRoomEvent.Raise(message->responseMatch != nullptr);
    CheckForVoiceCallUpdate(*table);
}

void PrivateRoomController::OnCancel(const std::shared_ptr<model::ResponseCancelPrivateRoom>& message) {
    if (!message->isResponseSuccess()) return;
    const std::string roomCode = message->responseTable ? std::string(message->responseTable->privateRoomCode) : "";
    // A message about another room leaves the player where they are.
    if (roomCode.empty() || roomCode == currentRoomID_) playerInPrivateRoom_ = false;
    ApplyPlayer(message->responsePlayer);
    // Comes before the erase below, so a listener can still read the cancelled table if it is in
    // the cache.
    CancelPrivateRoomEvent.Raise();
    // The room is gone: nobody is to be sent back to it.
    if (!roomCode.empty()) tableListByRoomCode_.erase(roomCode);
}

void PrivateRoomController::OnAbandon(const std::shared_ptr<model::ResponseJoinTable>& message) {
    if (!message->isResponseSuccess() || !IsRoomTable(message->responseTable)) return;
    // Caches the table itself, since HasPlayerVoteAbandon reads it back from the cache on the next
    // line; the result does not depend on OnJoin having run first.
    Cache(message->responseTable);
    // Raised for ordinary joins as well, with false when the table has no initiator, so listeners
    // must read the argument and not take the event itself for a vote.
    AbandonPrivateRoomEvent.Raise(HasPlayerVoteAbandon(message->responseTable->privateRoomCode));
}

void PrivateRoomController::OnMatchEnd(const std::shared_ptr<model::ResponseMatchEnd>& message) {
    // Needs no test of the table, because Cache ignores null and tables without a room code.
    if (message->isResponseSuccess()) Cache(message->responseTable);
}

void PrivateRoomController::OnListen(const std::shared_ptr<model::ResponseListenPrivateRoom>& message) {
    // Handles a single refusal, that the room has already started. The table of a successful reply
    // is cached by the callback in RequestListenPrivateRoom.
    if (!message->isResponseSuccess() && message->responseStatus == kRoomStarted) {
        NotSeatedPrivateRoomStartedEvent.Raise();
    }
}

void PrivateRoomController::OnTableUpdate(const std::shared_ptr<model::ResponseTableUpdate>& message) {
    if (!message->isResponseSuccess() || !IsRoomTable(message->responseTable)) return;
    CheckForVoiceCallUpdate(*message->responseTable);
    Cache(message->responseTable);
    TableUpdatedEvent.Raise();
}

void PrivateRoomController::OnLogin(const LoginResponsePtr& reply) {
    if (!reply->responseReconnectTableData.empty()) {
        // The login carries the table as compressed JSON. Decoding runs inside LogIfThrows so that
        // a payload that cannot be read is logged and OnReconnectEvent is still raised below.
        LogIfThrows("PrivateRoomController",
                    [&] { Cache(JsonUtil::DecompressJson<model::Table>(reply->responseReconnectTableData)); });
    } else if (playerInPrivateRoom_) {
        // The login names no room of the player's: the one that he sat in ended, or went, while he was away, and what
        // is known of it is from before. It is asked for again, so that nobody is taken back to a room that is over.
        GetPrivateRooms(
            [this, room = currentRoomID_](const Tables& tables) {
                const bool listed = std::ranges::any_of(
                    tables, [&](const auto& table) { return table && table->privateRoomCode == room; });
                // Past this line the room is both missing from the list and still current, so the
                // flag and the cached table are dropped together.
                if (listed || room != currentRoomID_) return;
                playerInPrivateRoom_ = false;
                tableListByRoomCode_.erase(room);
            },
            WarnListFailed);
    }
    // Raised for every login, with or without a table to return to.
    OnReconnectEvent.Raise(reply);
}

}  // namespace Vantrel::Kestova
