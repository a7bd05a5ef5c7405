// One table, from the first player in its queue until the last has left after the match.
#pragma once

#include "core/model/requests.h"
#include "localserver/match/hosted_match.h"
#include "localserver/settlement.h"

namespace Vantrel::Kestova::LocalServer {

/// The test controls that concern the next match.
struct Dealing {
    OrderedMap<int, std::string> givenHands;
    /// How long a table waits for people before bots take the empty seats.
    double fillSeconds = 3;
};

class GameTable final : public Object, private MatchHost {
public:
    GameTable(World& world, Dealing& dealing, std::shared_ptr<model::Lobby> lobby);

    [[nodiscard]] const std::shared_ptr<model::Table>& Record() const { return table_; }
    [[nodiscard]] const HostedMatch* Match() const { return match_.get(); }
    [[nodiscard]] bool IsQueueing() const { return table_->tableOpen; }
    [[nodiscard]] bool IsPlaying() const { return match_ && !table_->tableEnded; }
    /// Nobody will ask about it again.
    [[nodiscard]] bool IsSpent() const;
    /// Whether the player sits here and has not left.
    [[nodiscard]] bool Holds(const std::string& playerID) const;
    /// Null while queueing.
    [[nodiscard]] std::shared_ptr<model::Match> ViewFor(const std::string& playerID) const;

    void Seat(model::Player& player, int boost);
    void Leave(model::Player& player);
    /// For a request about the match.
    void Handle(const model::Player& player, const model::RequestMessage& request);

private:
    struct Guest {
        Price boostPaid;
        int startingJokers = 0;
        bool left = false;
    };

    [[nodiscard]] DateTime Now() const override { return world_.Now(); }
    void Send(int seat, model::ResponseMessage& message) override;
    void OnMatchEnded() override;

    void AddSeat(const model::Player& player, int boost);
    void NumberSeats();
    void Start();
    void TakeStakes();
    void FillWithBots();
    void Deal();
    void Emote(int seat, const model::Player& player, const model::RequestMatchEmote& request);
    [[nodiscard]] const model::Lobby& Lobby() const { return *table_->tableLobby; }

    World& world_;
    Dealing& dealing_;
    std::shared_ptr<model::Table> table_;
    /// The people at the table, by player id; the other seats are bots'.
    OrderedMap<std::string, Guest> guests_;
    std::unique_ptr<HostedMatch> match_;
};

}  // namespace Vantrel::Kestova::LocalServer
