#include "ui/home/register.h"

#include "platform/base/registry.h"
#include "ui/home/event_button.h"
#include "ui/home/home_widgets.h"

namespace Vantrel::Kestova::UI {

void RegisterHomeWidgets(Registry& registry) {
    registry.Add<PlayerResourceLabelViewController>("PlayerResourceLabelViewController")
        .Add<NotifyCounterViewController>("NotifyCounterViewController")
        .Add<CountdownLabel>("CountdownLabel")
        .Add<LobbyButtonViewController>("LobbyButtonViewController")
        .Add<EventButtonViewController>("EventButtonViewController")
        .Add<LobbyInfoViewController>("LobbyInfoViewController")
        .Add<ChipBoostButtonViewController>("ChipBoostButtonViewController")
        .Add<QueueTimeViewController>("QueueTimeViewController")
        .Add<ReplaceQueueTips>("ReplaceQueueTips");
    RegisterHomeActions(registry);
}

}  // namespace Vantrel::Kestova::UI
