// The event controllers live in a library above the client; it plugs in here how they are made and refreshed.
#pragma once

#include <memory>
#include <string>

namespace Vantrel::Kestova {

class GameClient;

/// Without a plug the client has no event controllers.
class IEventControllers {
public:
    virtual ~IEventControllers() = default;
    /// At each successful login, after the shop: the leaderboard service, which then asks for the richest players.
    virtual void CreateLeaderboard(GameClient& client) = 0;
    /// At each successful login, after the announcements: the event controllers are made once, then updated.
    virtual void CreateOrUpdateControllers(GameClient& client) = 0;
    /// Fills `EventModes`, and hands each controller its event mode.
    virtual void UpdateTournamentEvents(GameClient& client) = 0;
    /// After a configuration that came by itself has been applied and the event modes filled again.
    virtual void UpdateAfterRefresh(GameClient& client) = 0;
    /// Once a queue request is out: the boards that the screens after the match will show.
    virtual void WarmLeaderboards(GameClient& client) = 0;
    /// The boss of that seat in a boss challenge, in the player's language; empty when its look has none.
    [[nodiscard]] virtual std::string LocalizedChallengeBossName(const GameClient& client, int seat) const = 0;
};

void PlugEventControllers(std::shared_ptr<IEventControllers> plug);
[[nodiscard]] IEventControllers* EventControllers();

}  // namespace Vantrel::Kestova
