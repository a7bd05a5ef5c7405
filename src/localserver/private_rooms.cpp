/*
 * Holds the rooms in rooms_, oldest first, and passes requests on to the room they concern. Answer
 * first clears out the rooms that are gone, then either handles the request or returns false so
 * that the caller can deal with it; requests about a room's match come through Forward instead.
 * Creation checks settings and funds before it charges, and keeps the new room at once, so that
 * TakeBackKeptRooms can restore it when the server starts again. Searches for the newest room walk
 * rooms_ backwards and so depend on its order.
 */
#include "localserver/private_rooms.h"

#include <algorithm>

#include "localserver/lounge.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// So many rooms may a player have created that are not over yet.
constexpr int kRoomsOpenAtOnce = 5;
/// Without the letters and digits that are easy to mistake for one another.
constexpr std::string_view kCodeCharacters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// The characters above are 24 letters and 8 digits, so five places give 32^5 = 33,554,432 codes,
// and NewCode seldom has to draw twice.
constexpr int kCodeLength = 5;

template <class List, class Value>
bool Offers(const List& options, const Value& value) {
    return std::ranges::find(options, value) != options.end();
}

}  // namespace

// The first match is enough, because Answer refuses to join a player to a second room while this
// finds one. A room whose table has ended no longer counts, so its players may join elsewhere
// while it is still listed.
Ref<PrivateRoom> PrivateRooms::RoomOf(const std::string& playerID) const {
    const auto room = std::ranges::find_if(rooms_, [&](const auto& each) {
        return !each->IsGone() && !each->Record()->tableEnded && each->Seats(playerID);
    });
    return room == rooms_.end() ? nullptr : room->get();
}

bool PrivateRooms::Answer(Ledger& ledger, const RequestMessage& request, ResponseMessage& reply) {
    // Rooms are destroyed here, before the request is looked at, and not by the branches below, so
    // a reference from WithID stays valid through the branch that uses it. A room that is gone but
    // still playing waits for a later pass.
    std::erase_if(rooms_, [](const auto& room) {
        if (!room->IsGone() || room->IsPlaying()) return false;
        // This must come before the erasure: for a room that is gone, Keep removes the record from
        // the profile, which would otherwise bring the room back at the next start.
        room->Keep();
        return true;
    });
    const Player& player = ledger.player;
    if (request.Is<RequestJoinTable>()) {
        // Joining an ordinary table is only vetoed here; false leaves the join itself to the
        // caller.
        Require(!RoomOf(player._id), Rummy::ERR_PLAYER_ALREADY_IN_TABLE);
        return false;
    }
    // A returning client leaves the table that its login named; a room is left only by its own request, so the player
    // keeps the seat, and the reply says where it is.
    if (const auto* leave = request.As<RequestLeaveTable>()) {
        const Ref<PrivateRoom> room = RoomOf(player._id);
        if (!room || room->Record()->_id != std::string(leave->requestTableID)) return false;
        // The caller must pass the reply type that belongs to the request: a dynamic_cast to a
        // reference throws std::bad_cast on a mismatch.
        dynamic_cast<ResponseLeaveTable&>(reply).responseTable = room->Record();
        return true;
    }
    if (const auto* create = request.As<RequestCreatePrivateRoom>()) {
        Create(ledger, *create, dynamic_cast<ResponseCreatePrivateRoom&>(reply));
    } else if (request.Is<RequestGetPrivateRooms>()) {
        List(player, dynamic_cast<ResponseGetPrivateRooms&>(reply));
    } else if (const auto* join = request.As<RequestJoinPrivateRoom>()) {
        const auto room = std::ranges::find_if(rooms_, [&](const auto& each) {
            return !each->IsGone() && each->Code() == std::string(join->requestRoomCode);
        });
        Require(room != rooms_.end(), Rummy::ERR_TABLE_NOT_FOUND);
        const Ref<PrivateRoom> seated = RoomOf(player._id);
        // Joining again the room where the player already sits is let through to Join; only a seat
        // in a different room refuses.
        Require(!seated || seated == room->get(), Rummy::ERR_PLAYER_ALREADY_IN_TABLE);
        (*room)->Join(player, dynamic_cast<ResponseJoinTable&>(reply));
    } else if (const auto* ready = request.As<RequestSetPrivateRoomReady>()) {
        WithID(ready->requestTableID).SetReady(player, ready->requestReady, dynamic_cast<ResponseJoinTable&>(reply));
    } else if (const auto* abandon = request.As<RequestSetPrivateRoomAbandon>()) {
        WithID(abandon->requestTableID).VoteAbandon(player, abandon->requestAbandon, reply);
    } else if (const auto* leave = request.As<RequestLeavePrivateRoom>()) {
        WithID(leave->requestTableID).Leave(player, dynamic_cast<ResponseLeaveTable&>(reply));
    } else if (const auto* listen = request.As<RequestListenPrivateRoom>()) {
        WithID(listen->requestTableID)
            .Listen(player, listen->requestListen, dynamic_cast<ResponseListenPrivateRoom&>(reply));
    } else if (const auto* cancel = request.As<RequestCancelPrivateRoom>()) {
        // Cancel leaves the room in rooms_ until a later request clears it out, so the reference
        // can still be asked for KeysPaid. The refund comes after Cancel, because a refused
        // cancellation must give nothing back.
        PrivateRoom& room = WithID(cancel->requestTableID);
        room.Cancel(player, dynamic_cast<ResponseCancelPrivateRoom&>(reply));
        // Nobody has played: the keys go back.
        ledger.Add(Currency::PRIVATE_ROOM_KEY, room.KeysPaid());
    } else {
        return false;
    }
    return true;
}

// The checks all stand before the charge, so a refused request costs no keys and adds no room.
void PrivateRooms::Create(Ledger& ledger, const RequestCreatePrivateRoom& request, ResponseCreatePrivateRoom& reply) {
    const auto& lobbies = *ledger.config.configLobby;
    Require(!lobbies.IsPrivateRoomOnMaintenance(ledger.now), Rummy::ERR_PRIVATE_ROOM_MAINTENANCE);
    const auto lobby = lobbies.GetLobby(Lobby::LobbyType::PRIVATE_ROOM, request.requestLobbyNum);
    Require(lobby != nullptr, Rummy::ERR_LOBBY_NOT_FOUND);
    // The rounds are checked against the table of key costs, which also guarantees that the at()
    // below finds a price. The other settings must each be among the options that the lobby lists.
    Require(lobby->privateRoomRoundsKeyCosts.contains(request.requestRounds) &&
                Offers(lobby->privateRoomTileSwapsOptions, request.requestTileSwaps) &&
                Offers(lobby->privateRoomBombsOptions, request.requestBombs) &&
                Offers(lobby->privateRoomCountdownTimeOptions, request.requestCountdownTime) &&
                Offers(lobby->privateRoomJokersOptions, request.requestJokers) &&
                Offers(lobby->privateRoomJokerPenaltyOptions, request.requestJokerPenalty) &&
                Offers(lobby->privateRoomBaseBetOptions, request.requestBaseBet) &&
                Offers(lobby->privateRoomVoiceChatOptions, request.requestVoiceChat),
            Rummy::ERR_INVALID_PRIVATE_ROOM_OPTIONS);
    // Rooms that have ended or are gone do not count. With four still open a fifth may be created;
    // with five the request is refused.
    const auto open = std::ranges::count_if(rooms_, [&](const auto& room) {
        return room->IsCreator(ledger.player._id) && !room->IsGone() && !room->Record()->tableEnded;
    });
    Require(open < kRoomsOpenAtOnce, Rummy::ERR_TOO_MANY_PRIVATE_ROOMS_OPEN);
    const int64_t cost = lobby->privateRoomRoundsKeyCosts.at(request.requestRounds);
    ledger.RequireFunds(Currency::PRIVATE_ROOM_KEY, cost);

    // The choices go into a copy, because the configured lobby is also the template for rooms
    // created later.
    const auto settings = std::make_shared<Lobby>(*lobby);
    settings->privateRoomRounds = request.requestRounds;
    settings->lobbyTileSwaps = request.requestTileSwaps;
    settings->lobbyInitialBombs = request.requestBombs;
    settings->lobbyPromptCountdownTime = request.requestCountdownTime;
    settings->lobbyJokers = request.requestJokers;
    settings->lobbyJokerPenalty = request.requestJokerPenalty;
    settings->lobbyBaseBet = request.requestBaseBet;
    settings->privateRoomVoiceChat = request.requestVoiceChat;
    ledger.Charge(Currency::PRIVATE_ROOM_KEY, cost);
    // The room remembers the cost, so that cancelling gives back what was paid for this room.
    rooms_.push_back(std::make_unique<PrivateRoom>(world_, dealing_, bots, settings, ledger.player, NewCode(), cost));
    rooms_.back()->Keep();
    reply.responseTable = rooms_.back()->Record();
}

/// The rooms that the player created or sits in, the newest first.
void PrivateRooms::List(const Player& player, ResponseGetPrivateRooms& reply) const {
    // Marks the list as present, so that a player without rooms gets an empty list and not a
    // missing field.
    reply.responseTables = kPresent;
    for (auto room = rooms_.rbegin(); room != rooms_.rend(); ++room) {
        if (!(*room)->IsGone() && (*room)->Concerns(player._id)) reply.responseTables.push_back((*room)->Record());
    }
}

// Rooms that are gone are not skipped, unlike in the search by code, so one that still plays its
// match can be found by its ID.
PrivateRoom& PrivateRooms::WithID(const std::string& tableID) const {
    const auto room = std::ranges::find_if(rooms_, [&](const auto& each) { return each->Record()->_id == tableID; });
    Require(room != rooms_.end(), Rummy::ERR_TABLE_NOT_FOUND);
    return **room;
}

// Draws whole codes until one differs from that of each room in rooms_, gone or not, since a join
// by code takes the first room that matches.
std::string PrivateRooms::NewCode() {
    const auto taken = [this](const std::string& code) {
        return std::ranges::any_of(rooms_, [&](const auto& room) { return room->Code() == code; });
    };
    std::string code;
    do {
        code.clear();
        for (int index = 0; index < kCodeLength; ++index) code += world_.Pick(kCodeCharacters);
    } while (taken(code));
    return code;
}

bool PrivateRooms::Forward(const Player& player, const RequestMessage& request) {
    const WireString* matchID = MatchIDOf(request);
    if (!matchID) return false;
    const auto room = std::ranges::find_if(rooms_, [&](const auto& each) {
        // Ended tables are not left out here, so their players can still ask about the last match.
        // Match() is checked too, because Handle needs a match to pass the request to.
        return each->Seats(player._id) && each->Match() && each->Record()->tableMatchID == *matchID;
    });
    if (room == rooms_.end()) return false;
    (*room)->Handle(player, request);
    return true;
}

void PrivateRooms::TakeBackKeptRooms() {
    for (const KeptRoom& kept : PrivateRoom::ReadKept()) {
        // The try stands inside the loop, so one record that cannot go on is forgotten and the
        // rest are still restored.
        try {
            auto room = std::make_unique<PrivateRoom>(world_, dealing_, bots, kept);
            if (room->IsGone()) {
                // A room that is gone is not taken back; Keep drops its record, so it is not read
                // again at the next start.
                room->Keep();
                continue;
            }
            rooms_.push_back(std::move(room));
        } catch (const std::exception& error) {
            Log::Warning("Local server: the kept room {} cannot go on: {}", kept.table->_id, error.what());
            PrivateRoom::Forget(kept.table->_id);
        }
    }
    // The oldest first, as they were made.
    std::ranges::stable_sort(rooms_, [](const auto& one, const auto& other) {
        return one->Record()->tableCreatedDate < other->Record()->tableCreatedDate;
    });
}

// Walks backwards to reach the newest room first. An open room with a player count of four, say,
// is passed over once four are seated.
void PrivateRooms::SeatAFriend() {
    const auto room = std::ranges::find_if(rooms_.rbegin(), rooms_.rend(), [](const auto& each) {
        const Table& table = *each->Record();
        return !each->IsGone() && table.tableOpen && !table.tableEnded &&
               std::ssize(table.tablePlayers) < table.tableLobby->lobbyPlayerCount;
    });
    // Thrown before Enrol, so that a failure does not leave behind an account without a seat.
    if (room == rooms_.rend()) throw std::invalid_argument("no room has a free seat");
    const Player& person = *Ledger::Enrol(world_).player;
    ResponseJoinTable reply;
    (*room)->Join(person, reply);
    (*room)->SetReady(person, true, reply);
}

// A player without a seat in a running room needs nothing done, and a room that has ended is not
// told.
void PrivateRooms::OnDisconnected(const Player& player) {
    if (const Ref<PrivateRoom> room = RoomOf(player._id)) room->OnDisconnected(player);
}

}  // namespace Vantrel::Kestova::LocalServer
