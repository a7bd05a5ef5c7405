// How the game client makes and refreshes the event controllers.
#pragma once

#include "client/event_controllers.h"

namespace Vantrel::Kestova {

class EventControllersPlug final : public IEventControllers {
public:
    void CreateLeaderboard(GameClient& client) override;
    void CreateOrUpdateControllers(GameClient& client) override;
    void UpdateTournamentEvents(GameClient& client) override;
    void UpdateAfterRefresh(GameClient& client) override;
    void WarmLeaderboards(GameClient& client) override;
    [[nodiscard]] std::string LocalizedChallengeBossName(const GameClient& client, int seat) const override;
};

}  // namespace Vantrel::Kestova
