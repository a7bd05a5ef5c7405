// Where a table meets its match. The table knows players, accounts and connections; the match knows seats and cards.
#pragma once

#include "core/model/responses.h"
#include "platform/base/ref.h"

namespace Vantrel::Kestova::LocalServer {

/// What a match needs of its table. The table outlives the match.
class MatchHost {
public:
    /// The server's clock, which a test may have moved away from the device's.
    [[nodiscard]] virtual DateTime Now() const = 0;
    /// Writes the message out at once; a seat of a bot, or of somebody who left, gets nothing. It fills in the id, and
    /// "SUCCESS" and the time where the message has none. A reply carries the `requestID` that the match gave it.
    virtual void Send(int seat, model::ResponseMessage& message) = 0;
    /// The match is over and scored. The table settles the accounts and sends each seat its `EndFor`.
    virtual void OnMatchEnded() = 0;
    /// The record has moved on: a move, a swap, a seat's time-out. A table that outlives its server writes it down.
    virtual void OnMatchChanged() {}

protected:
    ~MatchHost() = default;
};

struct MatchSetup {
    /// With its ids, date and seats (`matchPlayers`, with profile, boost and chips), but no cards yet.
    std::shared_ptr<model::Match> match;
    /// For the lobby's rules, the previous winner, and who is a bot (`player->IsBot()`).
    std::shared_ptr<const model::Table> table;
    uint64_t seed = 0;
    /// For tests: by seat, cards that a hand must hold, such as "3H 4H 5H TS QD AC *"; the rest is dealt by chance.
    /// With any given, the lowest such seat begins.
    OrderedMap<int, std::string> givenHands;
};

class HostedMatch : public Object {
public:
    /// Deals and starts the clocks. It calls nothing of the host but `Now` before it returns.
    /// Throws `std::invalid_argument` for given hands that the shoe cannot supply.
    [[nodiscard]] static std::unique_ptr<HostedMatch> Deal(MatchHost& host, MatchSetup setup);
    /// A match from its whole record, as `Record` gave it, with its clocks stopped until `Continue`. An ended one is
    /// only there to be seen. Throws `std::invalid_argument` for a record that does not hold together.
    [[nodiscard]] static std::unique_ptr<HostedMatch> Resume(MatchHost& host, std::shared_ptr<model::Match> record,
                                                             std::shared_ptr<const model::Table> table, uint64_t seed);

    /// The whole truth, with every hand, each seat's statistics and, at the end, the scores. Never send it.
    [[nodiscard]] virtual const model::Match& Record() const = 0;
    /// The match as that seat may see it.
    [[nodiscard]] virtual std::shared_ptr<model::Match> ViewFor(int seat) const = 0;
    /// Once over: the last action or the tile swap, and the revealed match. The table adds the rest.
    [[nodiscard]] virtual std::shared_ptr<model::ResponseMatchEnd> EndFor(int seat) const = 0;

    /// Answers a `RequestMatchAction`, `RequestTileSwap`, `RequestMatchCancelTimedout` or `RequestMatchActionHistory`,
    /// also after the end. The table has checked the match id; emotes are its own business.
    virtual void Handle(int seat, const model::RequestMessage& request) = 0;
    /// The player left: the server plays that seat from now on.
    virtual void Abandon(int seat) = 0;
    /// A resumed match starts its clocks again: the open turn, or the tile swap, begins afresh.
    virtual void Continue() = 0;
    /// The server plays every seat at once to the end, which the host is told of as usual.
    virtual void PlayOut() = 0;
};

}  // namespace Vantrel::Kestova::LocalServer
