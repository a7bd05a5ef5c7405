// The player's mailbox, as the record has it: the list, the count of unclaimed mails, and the reminders of rewards
// that are about to expire.
#pragma once

#include "client/player_list_controller.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/signal.h"

namespace Vantrel::model {
struct Mail;
}

namespace Vantrel::Kestova {

class MailController final : public PlayerListController {
public:
    static constexpr float MAIL_LIST_UPDATE_FREQUENCY = kListUpdateFrequency;
    /// The n-th unclaimed mail owns the id after this plus n, whether or not it has a reminder.
    static constexpr int kExpiryNotificationIds = 100;
    /// Every mail that expires in a day or two shares the one reminder at midday tomorrow.
    static constexpr int kNextDayNotificationId = 99;

    using MailPtr = std::shared_ptr<model::Mail>;

    /// A node "Mail Controller" under the client's. None, after a warning, without a player.
    [[nodiscard]] static Ref<MailController> Create(const Ref<PlayerController>& playerController);
    void Initialize(const Ref<PlayerController>& playerController);

    void UpdateMailList();
    /// Every mail of the record, the oldest first. The mails are the record's own.
    [[nodiscard]] const std::vector<MailPtr>& Mails() const { return mails_; }
    /// Mails whose rewards have not been claimed.
    [[nodiscard]] int NewMailCount() const { return newMailCount_; }
    [[nodiscard]] double lastMailListUpdateTimestamp() const { return LastRebuild(); }
    /// None when uninitialised, for an empty id, or when no mail has it.
    [[nodiscard]] MailPtr GetMailById(const std::string& mailId) const;

    /// Exactly one of the callbacks runs, unless the controller goes first. A refusal reaches `onFailure` with its
    /// status; the reward itself comes with the record that the reply carries.
    void ClaimSingleMail(const std::string& mailId, ClaimSuccess onSuccess, ErrorHandler onFailure);

    /// Cancels the reminders that this mailbox planned, and no other notification.
    void ClearExpiryNotification();
    /// A reminder for a mail that expires within 48 whole hours; none in the last hour.
    void ScheduleExpiryNotification(TimeSpan remaining, DateTime expiry, int id);

    Signal<> MailListUpdatedEvent;

private:
    void Rebuild() override { UpdateMailList(); }
    void Forget() override;
    /// At a moment of the device's clock.
    void Plan(DateTime at, int id, const char* titleKey, const char* textKey);

    std::vector<MailPtr> mails_;
    OrderedMap<std::string, MailPtr> mailDictionary;
    int newMailCount_ = 0;
    std::vector<int> plannedIds_;
};

}  // namespace Vantrel::Kestova
