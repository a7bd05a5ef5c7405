#include "ui/home/register.h"

#include "platform/base/registry.h"
#include "ui/home/chip_boost_button.h"
#include "ui/home/countdown_label.h"
#include "ui/home/event_button.h"
#include "ui/home/lobby_button.h"
#include "ui/home/lobby_info.h"
#include "ui/home/notify_counter.h"
#include "ui/home/queue_widgets.h"
#include "ui/home/resource_label.h"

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
