// The tables of the server: who queues where, and which table a request is meant for.
#pragma once

#include "localserver/game_table.h"

namespace Vantrel::Kestova::LocalServer {

/// The match that a request about a match names; null for any other request.
[[nodiscard]] const WireString* MatchIDOf(const model::RequestMessage& request);

class Lounge {
public:
    explicit Lounge(World& world) : world_(world) {}

    /// The table where the player sits, if any.
    [[nodiscard]] Ref<GameTable> TableOf(const std::string& playerID) const;

    /// Fills in the reply to a request to join, to leave or for the player's data; false for any other.
    bool Answer(Ledger& ledger, const model::RequestMessage& request, model::ResponseMessage& reply);
    /// Hands a request about a match to its table, which answers by itself; false for any other, and for a match that
    /// no table of the lounge holds for the player.
    bool Forward(const model::Player& player, const model::RequestMessage& request);
    /// A player who is only queueing gives up the seat; one in a match keeps it.
    void OnDisconnected(model::Player& player);
    /// The tables that an earlier run kept: a match whose lobby is still open waits for its players to come back, and
    /// one that cannot go on is settled.
    void TakeBackKeptTables();

    Dealing dealing;

private:
    void Join(Ledger& ledger, const model::RequestJoinTable& request, model::ResponseJoinTable& reply);

    World& world_;
    std::vector<std::unique_ptr<GameTable>> tables_;
};

}  // namespace Vantrel::Kestova::LocalServer
