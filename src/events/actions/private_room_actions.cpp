// Flow actions of the private room screens: the room requests with their outcomes, whether the player sits in a room,
// the voice-call settings, and the maintenance window in which no room can be created.
#include <charconv>

#include "client/actions/client_action.h"
#include "events/private_room_controller.h"
#include "events/register.h"

namespace Vantrel::Kestova::Action {
namespace {

// These flow actions connect the private room screens to the PrivateRoomController. The five
// requests derive from RoomRequest, which finds the controller, guards the callbacks and sends
// failures to one error variable and one event; two of them override the error step, because a
// room that is already gone counts as abandoned or left. The remaining actions read the
// controller's state and answer at once, apart from two that merely finish. The controller's flag
// for being in a room ties both groups together: the overrides clear it, and
// CheckPlayerInPrivateRoom reads it.
constexpr const char* kTableNotFound = "ERR_TABLE_NOT_FOUND";
constexpr const char* kNotInTable = "ERR_PLAYER_NOT_IN_TABLE";
// This code and the next are produced here, before a request goes out. The two above are compared
// with the reason that a request failed with.
constexpr const char* kInvalidParams = "ERR_INVALID_PARAMS";
constexpr const char* kUninitialized = "UNINITIALIZED";

Ref<PrivateRoomController> Rooms() { return GameClient::Current ? GameClient::Current->PrivateRoom : nullptr; }

// Accepts a text only if the whole of it is one decimal number. 30 and -5 pass; an empty text,
// 30s, a leading space, a plus sign and a number too large for 64 bits give no value.
std::optional<int64_t> ParseDecimal(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so 30s
    // would count as 30 without the comparison of end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A room request: its callbacks fall silent when the state is left.
class RoomRequest : public ClientAction {
protected:
    // Shared by the five requests. The base does not publish these two, so each Describe below has
    // to list them itself.
    Var<std::string> errorCode;
    FlowEvent onFail;

    /// `Ask` one room operation; without the controller it fails at once.
    template <class F>
    void Request(F ask) {
        // ask runs before Request returns, which is why the callers' lambdas may capture their
        // local variables by reference.
        const Ref<PrivateRoomController> rooms = Rooms();
        // Goes straight to Fail and not through OnError, so the overrides below deal only with
        // reasons that come from a request.
        if (!rooms) return Fail(errorCode, kUninitialized, onFail);
        ask(*rooms, Guard(WhileInState(), [this](const std::string& reason) { OnError(reason); }));
    }
    // The hook for requests in which some reasons do not count as failures. Overrides handle those
    // and treat the rest as a failure.
    virtual void OnError(const std::string& reason) { Fail(errorCode, reason, onFail); }
    // Makes the success callback for requests whose reply carries nothing the graph needs. The
    // event is captured by reference, so it must be a member of the action and not a temporary.
    [[nodiscard]] std::function<void()> Succeed(const FlowEvent& event) {
        return Guard(WhileInState(), [this, &event] { Send(event); });
    }
};

// Collects the room's settings from the graph, asks for the room and hands back its code. It is
// the one request here that checks an input before it asks.
class RequestPrivateRoomCreate final : public RoomRequest {
    FlowEvent onSuccess;
    Var<int> lobbyNum, rounds, tileswaps, bombs, jokers, baseBet;
    Var<std::string> countdown, roomCode;
    Var<bool> jokerPenalty, voiceChat;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onFail", onFail)("errorCode", errorCode)("lobbyNum", lobbyNum)("rounds", rounds);
        f("tileswaps", tileswaps)("bombs", bombs)("countdown", countdown)("jokers", jokers);
        f("jokerPenalty", jokerPenalty)("baseBet", baseBet)("voiceChat", voiceChat)("roomCode", roomCode);
    }
    void OnEnter() override {
        Finish();
        const auto countdownTime = ParseDecimal(*countdown);
        // The countdown reaches the graph as text. If it is not a clean number the action fails
        // here and no request is sent.
        if (!countdownTime) return Fail(errorCode, kInvalidParams, onFail);
        // Designated initialisers have to follow the order in which the struct declares its
        // members, so a new option must be placed to match.
        const model::CreateRoomOptions options{.lobbyNum = *lobbyNum,
                                               .rounds = *rounds,
                                               .tileSwaps = *tileswaps,
                                               .bombs = *bombs,
                                               .countdownTime = *countdownTime,
                                               .jokers = *jokers,
                                               .jokerPenalty = *jokerPenalty,
                                               .baseBet = *baseBet,
                                               .voiceChat = *voiceChat};
        Request([&](PrivateRoomController& rooms, ErrorHandler onError) {
            rooms.RequestCreatePrivateRoom(
                options,
                Guard(WhileInState(),
                      [this](const std::shared_ptr<model::ResponseCreatePrivateRoom>& reply) {
                          // A reply without a table still counts as success and leaves the code
                          // empty. The code is written before the event is sent, so the steps that
                          // follow can read it.
                          roomCode = reply->responseTable ? std::string(reply->responseTable->privateRoomCode) : "";
                          Send(onSuccess);
                      }),
                std::move(onError));
        });
    }
};

// Joins by room code. It uses the base's error handling unchanged, so each reason ends in
// errorCode and onFail.
class RequestJoinPrivateRoom final : public RoomRequest {
    FlowEvent onSuccess;
    Var<std::string> roomCode;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onFail", onFail)("errorCode", errorCode)("roomCode", roomCode);
    }
    void OnEnter() override {
        Finish();
        Request([&](PrivateRoomController& rooms, ErrorHandler onError) {
            rooms.RequestJoinPrivateRoom(*roomCode, Succeed(onSuccess), std::move(onError));
        });
    }
};

// Cancels a room, named by both table id and room code. Unlike abandoning or leaving, a table that
// is not found counts as a failure here.
class RequestCancelPrivateRoom final : public RoomRequest {
    FlowEvent onCancelSuccess;
    Var<std::string> tableId, roomCode;

    void Describe(Fields& f) override {
        f("onCancelSuccess", onCancelSuccess)("onFail", onFail)("tableId", tableId)("roomCode", roomCode);
        f("errorCode", errorCode);
    }
    void OnEnter() override {
        Finish();
        Request([&](PrivateRoomController& rooms, ErrorHandler onError) {
            rooms.RequestCancelPrivateRoom(*tableId, *roomCode, Succeed(onCancelSuccess), std::move(onError));
        });
    }
};

// Abandons a room, directly or by a vote as isVoteAbandon says. Success has two outcomes, told
// apart by the type of the reply.
class RequestAbandonPrivateRoom final : public RoomRequest {
    FlowEvent onAbandonSuccess, onAwaitCancelResponse;
    Var<std::string> tableId;
    Var<bool> isVoteAbandon;

    void Describe(Fields& f) override {
        f("onAbandonSuccess", onAbandonSuccess)("onAwaitCancelResponse", onAwaitCancelResponse)("onFail", onFail);
        f("tableId", tableId)("isVoteAbandon", isVoteAbandon)("errorCode", errorCode);
    }
    void OnEnter() override {
        Finish();
        Request([&](PrivateRoomController& rooms, ErrorHandler onError) {
            rooms.RequestAbandonPrivateRoom(*tableId, *isVoteAbandon,
                                            Guard(WhileInState(),
                                                  [this](const auto& reply) {
                                                      // A cancel means that the vote ended the room; else it goes on.
                                                      const bool ended =
                                                          model::As<model::ResponseCancelPrivateRoom>(reply) != nullptr;
                                                      // A reply of another type means that the answer to
                                                      // the vote is still awaited, and the graph is sent
                                                      // to wait for it.
                                                      Send(ended ? onAbandonSuccess : onAwaitCancelResponse);
                                                  }),
                                            std::move(onError));
        });
    }
    // Only a table that was not found is turned into success. On that path errorCode is not
    // written, so it may still hold the text of an earlier failure.
    void OnError(const std::string& reason) override {
        if (reason != kTableNotFound) return RoomRequest::OnError(reason);
        // The room is already gone.
        if (const auto rooms = Rooms()) rooms->PlayerInPrivateRoom(false);
        // Sent after the flag has been cleared, so a check that the graph makes next no longer
        // finds the player in the room.
        Send(onAbandonSuccess);
    }
};

// Leaves a room. It forgives one reason more than abandoning does: a player who is not at the
// table has nothing left to leave.
class RequestLeavePrivateRoom final : public RoomRequest {
    FlowEvent onLeaveSuccess;
    Var<std::string> tableId;

    void Describe(Fields& f) override {
        f("onLeaveSuccess", onLeaveSuccess)("onFail", onFail)("tableId", tableId)("errorCode", errorCode);
    }
    void OnEnter() override {
        Finish();
        Request([&](PrivateRoomController& rooms, ErrorHandler onError) {
            rooms.RequestLeavePrivateRoom(*tableId, Succeed(onLeaveSuccess), std::move(onError));
        });
    }
    void OnError(const std::string& reason) override {
        // Written first, so the reason can be read even when the action goes on to report success.
        errorCode = reason;
        // If the graph has not connected onLeaveSuccess, even the forgiven reasons go to onFail;
        // otherwise the flow would have no way on.
        if (!onLeaveSuccess || (reason != kTableNotFound && reason != kNotInTable)) return Send(onFail);
        // The server no longer seats the player there: as good as left.
        if (const auto rooms = Rooms()) rooms->PlayerInPrivateRoom(false);
        Send(onLeaveSuccess);
    }
};

// Sorts the player into one of four situations and sends one event for it. Being in a room is
// tested before being its listening creator, so a player to whom both apply is not reported as
// viewing.
class CheckPlayerInPrivateRoom final : public InstantAction {
    FlowEvent playerInRoom, playerNotInRoom, tableEnded, playerViewing;
    Var<std::string> privateRoomId;

    void Describe(Fields& f) override {
        f("playerInRoom", playerInRoom)("playerNotInRoom", playerNotInRoom)("tableEnded", tableEnded);
        f("playerViewing", playerViewing)("privateRoomId", privateRoomId);
    }
    void Work() override {
        const Ref<PrivateRoomController> rooms = Rooms();
        if (!rooms) return Send(playerNotInRoom);
        const std::string roomCode = rooms->GetCachedRoomId();
        if (rooms->PlayerInPrivateRoom()) {
            // Set before the table is looked up, so the graph has the room id even if the answer
            // is playerNotInRoom because the details are missing.
            privateRoomId = roomCode;
            if (!rooms->GetTableDetails(roomCode)) return Send(playerNotInRoom);
            // The call may update the controller as well as answer, as its name says, so it is
            // made once and only after the table is known to exist.
            return Send(rooms->CheckAndUpdateCurrentTableEnded(roomCode) ? tableEnded : playerInRoom);
        }
        // The creator can follow a room without sitting in it; that case also passes on the room
        // id.
        if (rooms->isCreatorAndListening()) {
            privateRoomId = roomCode;
            return Send(playerViewing);
        }
        Send(playerNotInRoom);
    }
};

class CheckIfVoiceCallEnabled final : public InstantAction {
    Var<std::string> roomId;
    FlowEvent voiceCallEnabled, voiceCallDisabled;

    void Describe(Fields& f) override {
        f("roomId", roomId)("voiceCallEnabled", voiceCallEnabled)("voiceCallDisabled", voiceCallDisabled);
    }
    void Work() override {
        const Ref<PrivateRoomController> rooms = Rooms();
        const auto table = rooms ? rooms->GetTableDetails(*roomId) : nullptr;
        // A missing controller, table or lobby counts as disabled, so voice is offered only where
        // the table's lobby says so.
        const bool enabled = table && table->tableLobby && table->tableLobby->privateRoomVoiceChat;
        Send(enabled ? voiceCallEnabled : voiceCallDisabled);
    }
};

class CheckIfVoiceCallHost final : public InstantAction {
    Var<bool> IsHost;

    void Describe(Fields& f) override { f("IsHost", IsHost); }
    void Work() override {
        const Ref<PrivateRoomController> rooms = Rooms();
        // Assigned on each run, so without a controller the variable becomes false and does not
        // keep an old true.
        IsHost = rooms && rooms->isVoiceCallHost();
    }
};

/// The voice call is not part of the game: these two only hold the place in the flow.
class ConnectToVoiceChat final : public FlowAction {
    Var<std::string> roomCode;
    Var<bool> isHost;

    void Describe(Fields& f) override { f("roomCode", roomCode)("isHost", isHost); }
    // Finishes at once, so a graph that contains this step does not wait; the two variables are
    // published but not read.
    void OnEnter() override { Finish(); }
};

class DisconnectToVoiceChat final : public FlowAction {
    void OnEnter() override { Finish(); }
};

// Tells the graph whether rooms can be created now. It does no time arithmetic of its own and
// relies on the controller's answer.
class CheckMaintenanceCountdown final : public InstantAction {
    FlowEvent onMaintenanceEvent, onNotMaintenanceEvent;

    void Describe(Fields& f) override {
        f("onMaintenanceEvent", onMaintenanceEvent)("onNotMaintenanceEvent", onNotMaintenanceEvent);
    }
    void Work() override {
        const Ref<PrivateRoomController> rooms = Rooms();
        // Without a controller the answer is maintenance, the cautious choice, since no room could
        // be created then either.
        Send(rooms && rooms->CanCreateRooms() ? onNotMaintenanceEvent : onMaintenanceEvent);
    }
};

}  // namespace

// RoomRequest is not listed, as it is only a base. A new request has to be added here even though
// it shares that base.
void RegisterPrivateRoomActions(Registry& registry) {
    registry.Add<RequestPrivateRoomCreate>();
    registry.Add<RequestJoinPrivateRoom>();
    registry.Add<RequestCancelPrivateRoom>();
    registry.Add<RequestAbandonPrivateRoom>();
    registry.Add<RequestLeavePrivateRoom>();
    registry.Add<CheckPlayerInPrivateRoom>();
    registry.Add<CheckIfVoiceCallEnabled>();
    registry.Add<CheckIfVoiceCallHost>();
    registry.Add<ConnectToVoiceChat>();
    registry.Add<DisconnectToVoiceChat>();
    registry.Add<CheckMaintenanceCountdown>();
}

}  // namespace Vantrel::Kestova::Action
