// The global leaderboard's screen and its row.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterLeaderboard(Registry& registry);

}  // namespace Vantrel::Kestova::UI
