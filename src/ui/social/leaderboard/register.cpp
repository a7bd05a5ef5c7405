/*
 * Enters the leaderboard screen class in the registry the caller passes, through the AddScreen
 * helper.
 */
#include "ui/social/leaderboard/register.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/social/leaderboard/leaderboard_screen.h"

namespace Vantrel::Kestova::UI {

void RegisterLeaderboard(Registry& registry) { AddScreen<LeaderboardScreenController>(registry); }

}  // namespace Vantrel::Kestova::UI
