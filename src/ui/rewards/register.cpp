#include "ui/rewards/register.h"

#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/rewards/daily_quest_screen.h"

namespace Vantrel::Kestova::UI {

void RegisterRewards(Registry& registry) {
    registry.Add<DailyQuestGroupViewController>().Add<DailyQuestItemViewController>().Add<AchievementItemViewController>();
    RegisterDailyQuestActions(registry);

    AddScreen<DailyQuestScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI
