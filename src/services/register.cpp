/*
 * Fills the given registry in two steps: first the four types named in the chained Add calls, then
 * eight Action functions that each receive the same registry. A new type or action group is
 * registered from here once it joins this list.
 */
#include "services/register.h"

#include "services/actions/service_actions.h"
#include "services/ads/ad_unit.h"
#include "services/notifications/deep_link_init.h"
#include "services/notifications/scheduled_notification.h"
#include "services/purchases/iap_item.h"

namespace Vantrel::Kestova {

void RegisterServices(Registry& registry) {
    registry.Add<Admob::AdUnitSetting>()
        .Add<IAP::Action::IAPItem>()
        .Add<ScheduledNotificationScriptable>()
        .Add<DeepLink::DeepLinkInit>();

    Action::RegisterServiceWait(registry);
    Action::RegisterReportingActions(registry);
    Action::RegisterAdActions(registry);
    Action::RegisterAdConfigActions(registry);
    Action::RegisterPurchaseActions(registry);
    Action::RegisterSocialActions(registry);
    Action::RegisterNotificationActions(registry);
    Action::RegisterScreenshotActions(registry);
}

}  // namespace Vantrel::Kestova
