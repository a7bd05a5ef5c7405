// How the game client makes, links and asks the event controllers.
#pragma once

#include "client/event_controllers.h"

namespace Vantrel::Kestova {

class EventControllersPlug final : public IEventControllers {
public:
    void UpdateTournamentEvents(GameClient& client) override;
    void WarmLeaderboards(GameClient& client) override;
    [[nodiscard]] std::string LocalizedChallengeBossName(const GameClient& client, int seat) const override;
};

/// The leaderboard service after the shop, then the boss battle, the boss challenge, the weekday championship, the
/// token mode and the private rooms after the announcements.
void AddEventFeatureControllers();

}  // namespace Vantrel::Kestova
