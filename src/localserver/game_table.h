// One table, from the first player in its queue until the last has left after the match.
#pragma once

#include <functional>

#include "core/model/requests.h"
#include "localserver/match/hosted_match.h"
#include "localserver/settlement.h"

namespace Vantrel::Kestova::LocalServer {

struct KeptTable;

/// The test controls that concern the next match.
struct Dealing {
    OrderedMap<int, std::string> givenHands;
    /// How long a table waits for people before bots take the empty seats.
    double fillSeconds = 3;
};

/// What the other seats may know of a player.
[[nodiscard]] std::shared_ptr<model::Player> PublicCopy(const model::Player& player);
/// A seat of a match that is being dealt, from the seat at the table.
[[nodiscard]] std::shared_ptr<model::MatchPlayer> MatchSeatOf(const model::TablePlayer& seated);

/// The next match at the table, with the hands that the test controls gave, if they can be dealt. `dress` sees the
/// match once its seats are filled, before the deal.
[[nodiscard]] std::unique_ptr<HostedMatch> DealAt(World& world, Dealing& dealing,
                                                  const std::shared_ptr<model::Table>& table, MatchHost& host,
                                                  const std::function<void(model::Match&)>& dress = nullptr);

class GameTable final : public Object, private MatchHost {
public:
    GameTable(World& world, Dealing& dealing, std::shared_ptr<model::Lobby> lobby);
    /// A table that an earlier run of the server kept, with its match stopped until a player comes back. Throws for
    /// one that does not hold together.
    GameTable(World& world, Dealing& dealing, const KeptTable& kept);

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

    /// With the weekday or the token flag, the seat plays an attempt at that mode.
    void Seat(model::Player& player, int boost, bool weekdayAttempt = false, bool tokenAttempt = false);
    void Leave(model::Player& player);
    /// The player's connection is gone; he keeps the seat.
    void Away(const std::string& playerID);
    /// The player has logged in again: a resumed match goes on. True when the match ended while he was away, which he
    /// is then shown once.
    bool ComeBack(const std::string& playerID);
    /// Whether the lobby is still offered, and open, so that a resumed match may go on.
    [[nodiscard]] bool LobbyStillOpen() const;
    /// Settles a resumed match that cannot go on: the server plays it out at once.
    void PlayOut();
    /// For a request about the match.
    void Handle(const model::Player& player, const model::RequestMessage& request);

private:
    struct Guest {
        Price boostPaid;
        int startingJokers = 0;
        bool left = false;
        bool away = false;
        /// The match ended while he was away.
        bool endUnseen = false;
    };

    [[nodiscard]] DateTime Now() const override { return world_.Now(); }
    void Send(int seat, model::ResponseMessage& message) override;
    void OnMatchEnded() override;
    void OnMatchChanged() override { Keep(); }
    /// Writes the table down while somebody has yet to see its match end, and forgets it after.
    void Keep();

    void AddSeat(const model::Player& player, int boost);
    void NumberSeats();
    void Start();
    void TakeStakes();
    void FillWithBots();
    void Deal();
    void SettleBots();
    void Emote(int seat, const model::Player& player, const model::RequestMatchEmote& request);
    [[nodiscard]] const model::Lobby& Lobby() const { return *table_->tableLobby; }

    World& world_;
    Dealing& dealing_;
    std::shared_ptr<model::Table> table_;
    /// The people at the table, by player id; the other seats are bots'.
    OrderedMap<std::string, Guest> guests_;
    std::unique_ptr<HostedMatch> match_;
    /// The text last kept.
    std::string kept_;
};

}  // namespace Vantrel::Kestova::LocalServer
