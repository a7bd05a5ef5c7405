/*
 * Makes the reward screens, their row controllers and their flow actions known to the registry,
 * with RegisterRewards as the entry point. The mailbox is the one screen added with a function of
 * its own, MailboxRow, which stores what a tap picked before it sends the event on.
 */
#include "ui/rewards/register.h"

#include "core/model/inbox.h"
#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/rewards/daily_quest_screen.h"
#include "ui/rewards/mailbox_screen.h"
#include "ui/rewards/punch_card_screen.h"
#include "ui/rewards/redeem_code_screens.h"
#include "ui/rewards/year_in_review_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

/// A collect tap keeps only the mail's id, and "Claim All" replaces the whole array.
void MailboxRow(OpenParameters& p, MailboxScreenOption& option) {
    // The handlers below capture these by reference and write to them on a later tap, after this
    // function has returned, so the values must outlive the handlers.
    auto& mailId = p.Value<std::string>("selectedMailId");
    auto& mailIds = p.Value<std::vector<std::string>>("selectedMailIds");
    p.Handle(option.onSelected, [&mailId, selected = p.Event("onSelected")](const std::shared_ptr<model::Mail>& mail) {
        // Written before the event goes out, so that whoever handles it already finds the new id.
        // A null mail keeps the previous id, and the event is still sent.
        if (mail) mailId = std::string(mail->_id);
        selected();
    });
    p.Handle(option.onSelectedAll,
             [&mailIds, selectedAll = p.Event("onSelectedAll")](const std::vector<std::string>& ids) {
                 // An empty list empties the stored array too, and the event follows all the same.
                 mailIds = ids;
                 selectedAll();
             });
}

}  // namespace

void RegisterRewards(Registry& registry) {
    registry.Add<DailyQuestGroupViewController>()
        .Add<DailyQuestItemViewController>()
        .Add<AchievementItemViewController>()
        .Add<MailItemViewController>()
        .Add<PunchCardViewController>();
    RegisterDailyQuestActions(registry);
    RegisterMailboxActions(registry);
    RegisterPunchCardActions(registry);
    RegisterYearInReviewActions(registry);

    AddScreen<DailyQuestScreenController>(registry);
    AddScreen<MailboxScreenController>(registry, MailboxRow);
    AddScreen<PunchCardScreenController>(registry);
    AddScreen<RedeemCodeScreenController>(registry);
    AddScreen<RewardRedemptionSummaryScreenController>(registry);
    AddScreen<YearInReviewPopupScreenController>(registry);
    AddScreen<YearInReviewRedemptionScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI
