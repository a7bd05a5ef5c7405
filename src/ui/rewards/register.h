// The screens of quests, achievements, mail, the punch card, codes and the year in review, and their flow actions.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterRewards(Registry& registry);

}  // namespace Vantrel::Kestova::UI
