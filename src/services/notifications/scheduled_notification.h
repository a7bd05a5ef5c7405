// Scheduling local notifications, and the data asset that schedules a dated one when it is loaded.
#pragma once

#include "platform/base/date_time.h"
#include "platform/content/asset.h"
#include "platform/vendors/notifications.h"

namespace Vantrel::Kestova {

/// Rounds the delay to whole seconds, halves to the even one, and logs it. A negative delay schedules nothing.
void ScheduleNotificationAfter(TimeSpan delay, const Vendors::Notification& notification);

/// It does nothing, and does not try again, when it is loaded before the notification service has started.
class ScheduledNotificationScriptable final : public Asset {
public:
    int notificationID = 0;
    /// The moment, on the server's clock as the device's time zone shows it.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string titleEn, messageEN;
    std::string titleCn, messageCN;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    [[nodiscard]] std::optional<DateTime> Date() const;
};

}  // namespace Vantrel::Kestova
