// The event controllers live in a library above the client: it adds them to the list of feature controllers, and
// plugs in here how they are linked to the event modes and what else the client asks of them.
#pragma once

#include <memory>
#include <string>

namespace Vantrel::Kestova {

class GameClient;

/// Without a plug the client has no event controllers.
class IEventControllers {
public:
    virtual ~IEventControllers() = default;
    /// Fills `EventModes`, and hands each controller its event mode.
    virtual void UpdateTournamentEvents(GameClient& client) = 0;
    /// Once a queue request is out: the boards that the screens after the match will show.
    virtual void WarmLeaderboards(GameClient& client) = 0;
    /// The boss of that seat in a boss challenge, in the player's language; empty when its look has none.
    [[nodiscard]] virtual std::string LocalizedChallengeBossName(const GameClient& client, int seat) const = 0;
};

void PlugEventControllers(std::shared_ptr<IEventControllers> plug);
[[nodiscard]] IEventControllers* EventControllers();

}  // namespace Vantrel::Kestova
