/*
 * Turns a dated asset into a local notification. When the asset is enabled, its fields are checked
 * as a date, the server's time is subtracted, and the remaining delay goes to
 * ScheduleNotificationAfter with the text for the current language. A date well past gives a
 * negative delay, which is logged but not scheduled.
 */
#include "services/notifications/scheduled_notification.h"

#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {

void ScheduleNotificationAfter(TimeSpan delay, const Vendors::Notification& notification) {
    const int64_t seconds = std::llrint(delay.TotalSeconds());
    Log::Info("Schedule notification {} after {} seconds", notification.title, seconds);
    // The sign is tested after rounding: -0.4 seconds becomes 0 and is still scheduled, -0.6
    // becomes -1 and is not.
    if (seconds >= 0) Vendors::Notifications::Current().Schedule(seconds, notification);
}

void ScheduledNotificationScriptable::Describe(Fields& f) {
    f("notificationID", notificationID)("year", year)("month", month)("day", day)("hour", hour)("minute", minute)(
        "second", second);
    f("titleEn", titleEn)("messageEN", messageEN)("titleCn", titleCn)("messageCN", messageCN);
}

std::optional<DateTime> ScheduledNotificationScriptable::Date() const {
    // A date carries a part that is too large over into the next, so only a real one reads back as it was given.
    const DateTime date(year, month, day, hour, minute, second);
    // 30 February 2025 reads back as 2 March, so the comparison fails and no date is returned.
    const bool real = std::tuple(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()) ==
                      std::tie(year, month, day, hour, minute, second);
    return real ? std::optional(DateTime(year, month, day, hour, minute, second, DateTimeKind::Local)) : std::nullopt;
}

void ScheduledNotificationScriptable::OnEnable() {
    if (!Vendors::Notifications::Current().IsInitialized()) return;
    const auto date = Date();
    if (!date) return Log::Warning("Scheduled notification {} has an impossible date", notificationID);

    const DateTime now = GameSocket::ServerTime();
    // Any other language gets the English texts.
    const bool chinese = Localizable::Language() == "loc_cn";
    ScheduleNotificationAfter(*date - now,
                              {notificationID, chinese ? titleCn : titleEn, chinese ? messageCN : messageEN});
}

}  // namespace Vantrel::Kestova
