/*
 * Turns the mails of the player's record into a list, a lookup by id and a count of unclaimed
 * mails, and plans the device's expiry reminders in the same pass. The reminders of the previous
 * pass are cancelled first, then the list is sorted and listeners are told. A claim changes
 * nothing here: it sends a request, and its effect appears once a later rebuild reads a newer
 * record.
 */
#include "client/mail_controller.h"

#include <algorithm>
#include <cmath>

#include "core/model/inbox.h"
#include "core/model/player.h"
#include "core/model/requests.h"
#include "core/net/game_socket.h"
#include "core/net/request.h"
#include "platform/base/log.h"
#include "platform/vendors/notifications.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

/// Reminders for a mail further away than this wait for a later rebuild.
constexpr int kLongestReminderHours = 48;

/// A mail that expires within `untilHours` whole hours is recalled `hoursBefore` it does.
struct Reminder {
    int untilHours;
    int hoursBefore;
    const char* title;
    const char* text;
};
// The first row that fits wins, so the rows must stay in ascending order of `untilHours`. With 7
// whole hours left the first row applies, with 8 to 23 the second, and from 24 on neither does. No
// row's lead exceeds the hours it serves, which keeps the planned moment from lying before the
// present.
constexpr Reminder kReminders[] = {
    {7, 1, "notification.reward.expiry.1hr.title", "notification.reward.expiry.1hr.msg"},
    {23, 8, "notification.reward.expiry.8hr.title", "notification.reward.expiry.8hr.msg"},
};
const TimeSpan kNextDayReminderTime = TimeSpan::FromMinutes(12 * 60 + 30);

/// The whole hours of the span, cut towards zero.
int WholeHours(TimeSpan span) { return static_cast<int>(std::trunc(span.TotalHours())); }

// A mail without a send date counts as the oldest and sorts to the front.
DateTime SentAt(const MailController::MailPtr& mail) { return mail->mailSendDate.value_or(DateTime::MinValue()); }

}  // namespace

Ref<MailController> MailController::Create(const Ref<PlayerController>& playerController) {
    return CreateUnderClient<MailController>(playerController, "Mail Controller");
}

void MailController::Initialize(const Ref<PlayerController>& playerController) {
    if (PlayerListController::Initialize(playerController)) UpdateMailList();
}

void MailController::UpdateMailList() {
    const auto record = Record();
    // Without a record the old list and reminders stay as they are, and the rebuild isn't marked,
    // so the base class tries again at its next update.
    if (!record) return;
    mails_.clear();
    mailDictionary.clear();
    newMailCount_ = 0;
    // Must come before planning, because ids follow the position among unclaimed mails. If three
    // mails hold 101 to 103 and the first is claimed, the others move to 101 and 102, and the
    // reminder under 103 would otherwise linger.
    ClearExpiryNotification();

    int nextId = kExpiryNotificationIds;
    for (const auto& [id, mail] : record->playerMails) {
        mails_.push_back(mail);
        mailDictionary[mail->_id] = mail;
        if (mail->mailRewardsClaimed) continue;
        ++newMailCount_;
        ++nextId;
        if (!mail->mailExpiryDate) continue;
        const TimeSpan remaining = *mail->mailExpiryDate - GameSocket::ServerTime();
        // Minutes are cut off, so 48 h 59 min still counts as 48 and gets a reminder.
        if (WholeHours(remaining) <= kLongestReminderHours)
            ScheduleExpiryNotification(remaining, *mail->mailExpiryDate, nextId);
    }
    // Stable, so mails sent at the same moment keep the record's order. The reminder ids were
    // given out before this and don't follow the sorted order.
    std::ranges::stable_sort(mails_, std::less<>(), SentAt);
    MarkRebuilt();
    MailListUpdatedEvent.Raise();
}

MailController::MailPtr MailController::GetMailById(const std::string& mailId) const {
    if (!Initialized() || mailId.empty()) return nullptr;
    return mailDictionary.ValueOr(mailId);
}

void MailController::ClaimSingleMail(const std::string& mailId, ClaimSuccess onSuccess, ErrorHandler onFailure) {
    if (!Initialized()) return Fail(onFailure, "MailController has not been initialized");
    const MailPtr mail = GetMailById(mailId);
    if (!mail) return Fail(onFailure, "Cannot find the mail with the specified mailId");
    // False means that neither callback was handed on to run, so the failure has to be reported
    // here.
    if (!SendClaim(std::make_shared<model::RequestClaimMail>(mail->_id), onSuccess, onFailure, false))
        Fail(onFailure, kCannotSendRequest);
}

void MailController::ClearExpiryNotification() {
    auto& notifications = Vendors::Notifications::Current();
    for (const int id : plannedIds_) notifications.Cancel(id);
    plannedIds_.clear();
}

void MailController::ScheduleExpiryNotification(TimeSpan remaining, DateTime expiry, int id) {
    const int hours = WholeHours(remaining);
    // With 59 minutes left the whole hours are 0; an expired mail gives 0 or less. Both end here.
    if (hours < 1) return;
    for (const Reminder& reminder : kReminders) {
        if (hours > reminder.untilHours) continue;
        // For 10 hours left and an expiry at 20:00, the second row gives 12:00, two hours from
        // now.
        const DateTime at = expiry.AddHours(-reminder.hoursBefore);
        Log::Info("===== {}hr Schedule notification {} @ {}", reminder.hoursBefore, id, at.ToString());
        // The reminder is kept by the device, whose clock may differ from the server's.
        return Plan(DateTime::UtcNow() + (at - GameSocket::ServerTime()), id, reminder.title, reminder.text);
    }
    const DateTime tomorrow = DateTime::Today().AddDays(1) + kNextDayReminderTime;
    Log::Info("===== Next Day Schedule notification {} on {} ", kNextDayNotificationId, tomorrow.ToString());
    Plan(tomorrow, kNextDayNotificationId, "notification.reward.expiry.48hr.title",
         "notification.reward.expiry.48hr.msg");
}

void MailController::Plan(DateTime at, int id, const char* titleKey, const char* textKey) {
    Vendors::Notifications::Current().ScheduleAt(at.ToUnixMilliseconds(),
                                                 {id, Localizable::Localize(titleKey), Localizable::Localize(textKey)});
    // The shared next-day id may be planned for several mails in one pass but is listed, and later
    // cancelled, once.
    if (std::ranges::find(plannedIds_, id) == plannedIds_.end()) plannedIds_.push_back(id);
}

void MailController::Forget() {
    mails_.clear();
    mailDictionary.clear();
    newMailCount_ = 0;
}

}  // namespace Vantrel::Kestova
