// The mailbox: a row for each unclaimed mail, with its title, message, first reward and the time it has left. A row's
// collect button and "Claim All" report through the option record; the graph claims, then flies the rewards to the
// header, and the rows of claimed mails go when the mail controller rebuilds its list.
#pragma once

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class FlyingRewardMagnet;
}

namespace Vantrel::model {
struct Mail;
}

namespace Vantrel::Kestova::UI {

/// Children: "[Title]", "[Message]", "[Item Graphic]", "[Amount Label]", "[Expiry Time]", "[Collect Label]",
/// "[Collect Btn]".
class MailItemViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::Mail>& Mail() const { return mail_; }
    /// Redraws the row once it has started.
    void SetMail(const std::shared_ptr<model::Mail>& mail);
    void SetupItem(const std::shared_ptr<model::Mail>& mail);
    void UpdateStatus();
    /// Empty without a date: such a mail never expires.
    [[nodiscard]] static std::string FormatExpiryTime(const std::optional<DateTime>& expiry);
    void DoClaimAnimation();
    /// The collect button reports to this, and only to this.
    void OnCollect(std::function<void()> report);

    /// The texts of a mail in the current language: its own, or else those of its keys with its variables.
    struct Texts {
        std::string title, content;
    };
    [[nodiscard]] static Texts TextsOf(const model::Mail& mail, const std::string& playerName);

private:
    void OnStart() override;
    void SlowUpdate() override;

    std::shared_ptr<model::Mail> mail_;
    bool requiresUpdate_ = true;
    DateTime lastupdatedtime_;
};

struct MailboxScreenOption {
    Callback<std::shared_ptr<model::Mail>> onSelected;
    Callback<std::vector<std::string>> onSelectedAll;
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

class MailboxScreenController final : public Screen<MailboxScreenController, MailboxScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Mailbox Screen", ScreenTransition::Zoom};

    void Initialize(const MailboxScreenOption& option) override;
    void SetupMailList();
    void RefreshMailbox();
    void CollectMailBtnClicked(const std::shared_ptr<model::Mail>& mail) { option_.onSelected(mail); }
    void CollectAllBtnClicked();

    /// The rows on show, by mail id, in the order made.
    [[nodiscard]] const OrderedMap<std::string, Ref<MailItemViewController>>& MailItems() const { return mailItems_; }
    [[nodiscard]] const Ref<FlyingRewardMagnet>& FlyingReward() const { return flyingReward_; }

private:
    void Bind() override;
    void OnDestroy() override;
    void OnScreenClosing() override { option_.onClose(); }
    void UpdateFooter();

    OrderedMap<std::string, Ref<MailItemViewController>> mailItems_;
    Ref<FlyingRewardMagnet> flyingReward_;
};

void RegisterMailboxActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
