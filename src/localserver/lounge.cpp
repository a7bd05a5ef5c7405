/*
 * Keeps the tables of the lobbies other than private rooms and brings players to them. `Answer`
 * first clears away spent tables, then finds the player's own and joins, leaves or confirms a
 * seat, or adds table and match to a reply of game data; `Forward` hands requests about a match to
 * its table. They find the table by the player's id in one shared list, and a false answer means
 * that the request was not dealt with here.
 */
#include "localserver/lounge.h"

#include <algorithm>

#include "localserver/championships.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// Null if the request is none of these.
template <class... Requests>
const WireString* MatchIDIn(const RequestMessage& request) {
    const WireString* id = nullptr;
    ((id = request.Is<Requests>() ? &request.As<Requests>()->requestMatchID : id), ...);
    return id;
}

}  // namespace

// `Forward` recognises a request about a match only if its type is listed here, so a new kind has
// to be added.
const WireString* MatchIDOf(const RequestMessage& request) {
    return MatchIDIn<RequestMatchAction, RequestTileSwap, RequestMatchCancelTimedout, RequestMatchActionHistory,
                     RequestMatchEmote>(request);
}

// The list owns the tables, so the answer is good only until the table is erased from it.
Ref<GameTable> Lounge::TableOf(const std::string& playerID) const {
    const auto table = std::ranges::find_if(tables_, [&](const auto& each) { return each->Holds(playerID); });
    return table == tables_.end() ? nullptr : table->get();
}

bool Lounge::Answer(Ledger& ledger, const RequestMessage& request, ResponseMessage& reply) {
    // Comes before the lookup, since erasing destroys the tables and a spent one should not count
    // as the player's.
    std::erase_if(tables_, [](const auto& table) { return table->IsSpent(); });
    const Ref<GameTable> table = TableOf(ledger.player._id);
    if (const auto* join = request.As<RequestJoinTable>()) {
        Join(ledger, *join, dynamic_cast<ResponseJoinTable&>(reply));
    } else if (request.Is<RequestLeaveTable>()) {
        // The request's table id is not to be trusted: an early cancel has none yet. Leaving nothing succeeds too.
        if (table) table->Leave(ledger.player);
        if (table) dynamic_cast<ResponseLeaveTable&>(reply).responseTable = table->Record();
    } else if (const auto* ready = request.As<RequestSetTablePlayerReady>()) {
        // A seat is ready from its join on: the request confirms it at the table where the player waits.
        Require(table && table->Record()->_id == std::string(ready->requestTableID), Rummy::ERR_PLAYER_NOT_IN_TABLE);
        Require(table->IsQueueing(), Rummy::ERR_PLAYER_ALREADY_READY);
        table->Record()->GetTablePlayer(ledger.player._id)->playerReady = true;
        dynamic_cast<ResponseJoinTable&>(reply).responseTable = table->Record();
    } else if (auto* data = dynamic_cast<ResponsePlayerGameData*>(&reply)) {
        if (table) data->responseTable = table->Record();
        if (table) data->responseMatch = table->ViewFor(ledger.player._id);
    } else {
        return false;
    }
    return true;
}

// The refusals come before the old seat is given up, so a player whose join is refused keeps
// waiting where they were.
void Lounge::Join(Ledger& ledger, const RequestJoinTable& request, ResponseJoinTable& reply) {
    const auto lobby = ledger.config.configLobby->GetLobby(request.requestLobbyType, request.requestLobbyNum);
    Require(lobby != nullptr, Rummy::ERR_LOBBY_NOT_FOUND);
    Require(lobby->lobbyType != Lobby::LobbyType::PRIVATE_ROOM, Rummy::ERR_EVENT_NOT_OPEN);
    const Ref<GameTable> previous = TableOf(ledger.player._id);
    Require(!previous || !previous->IsPlaying(), Rummy::ERR_PLAYER_ALREADY_IN_TABLE);
    RequireAdmission(ledger, *lobby, request.requestChipBoost);
    RequireAttempt(ledger, *lobby, request);

    auto table = std::ranges::find_if(
        tables_, [&](const auto& each) { return each->IsQueueing() && each->Record()->tableLobby == lobby; });
    // Inserting moves no table, only the pointers to them, so `previous` stays valid.
    if (table == tables_.end()) table = tables_.insert(table, std::make_unique<GameTable>(world_, dealing, lobby));
    // The table found may be the one where the player waits already: leaving first keeps them from
    // holding two seats.
    if (previous) previous->Leave(ledger.player);
    (*table)->Seat(ledger.player, request.requestChipBoost, request.requestAttemptWeekdayChampion,
                   request.requestAttemptBaWang);
    reply.responseTable = (*table)->Record();
}

bool Lounge::Forward(const Player& player, const RequestMessage& request) {
    const WireString* matchID = MatchIDOf(request);
    if (!matchID) return false;
    // Another match of the player's, a private room's, is not this one's to refuse.
    const Ref<GameTable> table = TableOf(player._id);
    if (!table || !table->Match() || table->Record()->tableMatchID != *matchID) return false;
    table->Handle(player, request);
    return true;
}

void Lounge::OnDisconnected(Player& player) {
    const Ref<GameTable> table = TableOf(player._id);
    // Without a match the seat is given up; with one the table is told that the player is away.
    if (table && !table->Match()) table->Leave(player);
    if (table && table->Match()) table->Away(player._id);
}

}  // namespace Vantrel::Kestova::LocalServer
