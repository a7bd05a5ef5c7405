// The private rooms of the server: creating them, finding them by code, and answering their requests.
#pragma once

#include "localserver/ledger.h"
#include "localserver/private_room.h"

namespace Vantrel::Kestova::LocalServer {

class PrivateRooms {
public:
    PrivateRooms(World& world, Dealing& dealing) : world_(world), dealing_(dealing) {}

    /// The room where the player sits and that has not ended, if any.
    [[nodiscard]] Ref<PrivateRoom> RoomOf(const std::string& playerID) const;

    /// Fills in the reply to a room request; false for any other. A player seated in a room joins no other table.
    bool Answer(Ledger& ledger, const model::RequestMessage& request, model::ResponseMessage& reply);
    /// Hands a request about a room's match to its room; false for any other.
    bool Forward(const model::Player& player, const model::RequestMessage& request);
    void OnDisconnected(const model::Player& player);
    /// The rooms that the profile kept when the server last stopped.
    void TakeBackKeptRooms();
    /// A person with an account of its own, who is not connected, takes a free seat in the newest room that is still
    /// open, and gets ready. Throws when no room has a free seat.
    void SeatAFriend();

    RoomBots bots;

private:
    void Create(Ledger& ledger, const model::RequestCreatePrivateRoom& request,
                model::ResponseCreatePrivateRoom& reply);
    void List(const model::Player& player, model::ResponseGetPrivateRooms& reply) const;
    [[nodiscard]] PrivateRoom& WithID(const std::string& tableID) const;
    [[nodiscard]] std::string NewCode();

    World& world_;
    Dealing& dealing_;
    std::vector<std::unique_ptr<PrivateRoom>> rooms_;
};

}  // namespace Vantrel::Kestova::LocalServer
