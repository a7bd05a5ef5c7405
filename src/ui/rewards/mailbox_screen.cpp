/*
 * Keeps the mailbox's rows in step with the player's mail controller and hands the player's claims
 * to the graph. SetupMailList makes or reuses rows for unclaimed mails; the controller's update
 * event runs RefreshMailbox, which takes away the rows of mails that are claimed or gone. In
 * between, a row ages by itself through SlowUpdate and UpdateStatus. The flow actions at the end
 * find rows by mail id, so a claim's animation has to run before the refresh that destroys its
 * row.
 */
#include "ui/rewards/mailbox_screen.h"

#include "client/game_client.h"
#include "client/mail_controller.h"
#include "client/player_controller.h"
#include "core/model/inbox.h"
#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/rewards/reward_flight.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kNoMailController = "Cannot find list of mails in the player. Close the mailbox";
constexpr std::string_view kLeaderboardType = "leaderboardType", kSeason = "season";

// Looked up again on each call and null without a client or a player, so callers test the result.
Ref<MailController> Mails() {
    const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
    return player ? player->Mails : nullptr;
}

}  // namespace

// The mail's own texts in the current language win. If either is empty, the mail's variables
// become parameters for its display keys and just the empty one is filled, so a mail can pair its
// own title with a keyed content.
MailItemViewController::Texts MailItemViewController::TextsOf(const model::Mail& mail, const std::string& playerName) {
    const std::string& language = Localizable::Language();
    Texts texts{mail.mailLocTitle.ValueOr(language), mail.mailLocContent.ValueOr(language)};
    if (!texts.title.empty() && !texts.content.empty()) return texts;

    std::string displayId = mail.mailContentDisplayID;
    Localizables::ParameterList parameters;
    const auto* board = mail.mailVariables.Find(std::string(kLeaderboardType));
    for (const auto& [name, value] : mail.mailVariables) {
        const std::string text = value.ToString();
        const bool localised = name == kLeaderboardType || name == kSeason;
        parameters.push_back({name, localised ? Localizable::Localize(text, {}, text) : text});
        if (!board) continue;
        const std::string type = board->ToString();
        if (name == kSeason) {
            // Copied before the tournament is pushed, after which back() would be another entry
            // and a reference could dangle.
            const std::string season = parameters.back().Value;
            // The tournament's name goes from the most specific key down. For type
            // LEADERBOARD_WEEKDAY_CHAMPION_DAY and season "S_3" it tries
            // LEADERBOARD_WEEKDAY_CHAMPION_DAY_S_3, then LEADERBOARD_WEEKDAY_CHAMPION_DAY_DEFAULT
            // with day "3", the last part of the split, and then the localised season.
            const std::string defaultKey = type + "_DEFAULT";
            const std::vector<std::string> parts = Strings::Split(text, "_");
            const std::string fallback = type == "LEADERBOARD_WEEKDAY_CHAMPION_DAY"
                                             ? Localizable::Localize(defaultKey, {{"day", parts.back()}}, season)
                                             : Localizable::Localize(defaultKey, {}, season);
            parameters.push_back({"tournament", Localizable::Localize(type + "_" + text, {}, fallback)});
        } else if (type == "LEADERBOARD_PLAYER_RATING") {
            const auto* reduction = mail.mailVariables.Find("ratingReduction");
            // Without a readable reduction the mail's own content key stays. A reduction of 25
            // picks LEADERBOARD_PLAYER_RATING_REDUCE, and 0 picks
            // LEADERBOARD_PLAYER_RATING_MAINTAIN.
            const auto amount = reduction ? Strings::ParseLong(reduction->ToString()) : std::nullopt;
            if (amount) displayId = type + (*amount != 0 ? "_REDUCE" : "_MAINTAIN");
        }
    }
    parameters.push_back({"player_name", playerName});
    if (texts.title.empty()) texts.title = Localizable::Localize(mail.mailTitleDisplayID, parameters, "Mail");
    if (texts.content.empty()) texts.content = Localizable::Localize(displayId, parameters, "Welcome to Jubora");
    return texts;
}

// Draws the mail that SetMail could only store while the row had not started.
void MailItemViewController::OnStart() {
    UIViewController::OnStart();
    if (mail_) SetupItem(mail_);
}

void MailItemViewController::SetMail(const std::shared_ptr<model::Mail>& mail) {
    mail_ = mail;
    if (Started()) SetupItem(mail);
}

void MailItemViewController::OnCollect(std::function<void()> report) {
    const Ref<Node> button = Item("[Collect Btn]");
    // SetupMailList calls this again on a row it reuses; with the old handler left in place, one
    // press would report twice.
    ClearOnClick(button);
    OnClick(button, this, std::move(report));
}

void MailItemViewController::SetupItem(const std::shared_ptr<model::Mail>& mail) {
    if (!mail) return;
    mail_ = mail;
    // A final status stops the polling, so a row given a mail again has to restart it.
    requiresUpdate_ = true;
    const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
    const Texts texts = TextsOf(*mail, player ? player->Name() : "");
    SetText(Item("[Title]"), texts.title);
    SetText(Item("[Message]"), texts.content);

    const Ref<Node> picture = Item("[Item Graphic]");
    // An empty list or a null first reward hides all three nodes, so a reused row shows nothing
    // left from its last drawing.
    const bool rewarded = !mail->mailRewards.empty() && mail->mailRewards.front();
    SetActive(picture, rewarded);
    SetActive(Item("[Amount Label]"), rewarded);
    SetActive(Item("[Reward]"), rewarded);
    if (rewarded) {
        const model::GameCurrency& reward = *mail->mailRewards.front();
        ShowRewardPicture(picture, reward);
        SetText(Item("[Amount Label]"), RewardAmountText(reward));
    }
    SetText(Item("[Expiry Time]"), mail->mailRewardsClaimed
                                       ? Localizable::Localize("mailbox.mailItem.claimed.label", {}, "Item claimed")
                                       : FormatExpiryTime(mail->mailExpiryDate));
}

std::string MailItemViewController::FormatExpiryTime(const std::optional<DateTime>& expiry) {
    if (!expiry) return "";
    const TimeSpan remaining = *expiry - GameSocket::ServerTime();
    if (remaining.TotalSeconds() < 0)
        return Localizable::Localize("mailbox.mailItem.expired.label", {}, "Item Expired");
    return Rovavivu::FormatExpiryTime(remaining,
                                      Localizable::Localize("mailbox.mailItem.expiryIn.label", {}, "Expiring in"));
}

// Claimed is tested first, so a claimed mail reads as claimed even after its date. Claimed and
// expired disable the button and clear requiresUpdate_, which ends the polling in SlowUpdate; a
// mail with time left or without a date gets its time text and goes on being polled.
void MailItemViewController::UpdateStatus() {
    if (!mail_) return;
    if (mail_->mailRewardsClaimed) {
        requiresUpdate_ = false;
        SetText(Item("[Collect Label]"), Localizable::Localize("mailbox.mailItem.claimed.button", {}, "Claimed"));
        SetInteractable(Item("[Collect Btn]"), false);
        SetText(Item("[Expiry Time]"), Localizable::Localize("mailbox.mailItem.claimed.label", {}, "Item Claimed"));
        return;
    }
    // A mail without an expiry date never expires.
    if (!mail_->mailExpiryDate || (*mail_->mailExpiryDate - GameSocket::ServerTime()).TotalSeconds() > 0) {
        SetText(Item("[Expiry Time]"), FormatExpiryTime(mail_->mailExpiryDate));
        return;
    }
    if (!requiresUpdate_) return;
    requiresUpdate_ = false;
    SetText(Item("[Collect Label]"), Localizable::Localize("mailbox.mailItem.expired.button", {}, "Expired"));
    SetInteractable(Item("[Collect Btn]"), false);
    SetText(Item("[Expiry Time]"), Localizable::Localize("mailbox.mailItem.expired.label", {}, "Item Expired"));
}

void MailItemViewController::SlowUpdate() {
    if (!requiresUpdate_ || !mail_) return;
    const DateTime now = GameSocket::ServerTime();
    if ((now - lastupdatedtime_).Seconds() < 1) return;
    lastupdatedtime_ = now;
    if (mail_->mailExpiryDate) {
        const int hours = (*mail_->mailExpiryDate - now).Hours();
        // With 5 h 20 min left, the last update is dated five hours ahead. The difference tested
        // above is then negative, so the row rests until about 20 minutes remain.
        if (hours > 0) lastupdatedtime_ = now.AddHours(hours);
    }
    UpdateStatus();
}

void MailItemViewController::DoClaimAnimation() {
    const Ref<MailboxScreenController>& screen = MailboxScreenController::Current;
    if (mail_) FlyFirstReward(screen ? screen->FlyingReward() : nullptr, mail_->mailRewards, Item("[Collect Btn]"));
}

void MailboxScreenController::Bind() {
    Initialize(option_);
    if (const Ref<Node> magnet = Item("[FlyingReward]")) flyingReward_ = magnet->GetComponent<FlyingRewardMagnet>();
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Collect All Btn]", &MailboxScreenController::CollectAllBtnClicked);
    if (const Ref<MailController> mails = Mails())
        mails->MailListUpdatedEvent.Add(this, &MailboxScreenController::RefreshMailbox);
}

void MailboxScreenController::OnDestroy() {
    // The screen does not own the mail controller, whose event would otherwise still hold a
    // handler to the destroyed screen.
    if (const Ref<MailController> mails = Mails()) mails->MailListUpdatedEvent.RemoveAll(this);
    Screen::OnDestroy();
}

void MailboxScreenController::Initialize(const MailboxScreenOption& option) {
    option_ = option;
    if (Started()) SetupMailList();
}

// Adds rows and redraws existing ones but removes none, which is left to RefreshMailbox.
void MailboxScreenController::SetupMailList() {
    const Ref<MailController> mails = Mails();
    if (!mails) {
        Log::Warning(kNoMailController);
        return Close();
    }
    for (const auto& mail : mails->Mails()) {
        if (!mail || mail->mailRewardsClaimed) continue;
        // A new id gets an empty entry here, filled through the reference. If the template gives
        // no row, the null entry stays until the next refresh, which is why the other loops test
        // the row.
        Ref<MailItemViewController>& row = mailItems_[mail->_id];
        if (!row) {
            const Ref<Node> node = CreateFromTemplate("[Mail Item]", "[Mail Content]");
            row = node ? node->GetComponent<MailItemViewController>() : nullptr;
            if (!row) continue;
        }
        row->SetMail(mail);
        // The handler shares ownership of the mail, so a press can still report it after the
        // controller has dropped it.
        row->OnCollect([this, mail] { CollectMailBtnClicked(mail); });
        row->UpdateStatus();
    }
    UpdateFooter();
}

void MailboxScreenController::RefreshMailbox() {
    const Ref<MailController> mails = Mails();
    if (!mails) {
        Log::Warning(kNoMailController);
        return Close();
    }
    // Ids are gathered first and erased after the loop, so that mailItems_ does not change while
    // it is being walked. With rows A, B and C and B claimed, B's node is destroyed in the loop
    // and its entry goes afterwards. Null rows go too; rows that stay are not redrawn.
    std::vector<std::string> gone;
    for (const auto& [id, row] : mailItems_) {
        const auto mail = row ? mails->GetMailById(id) : nullptr;
        if (mail && !mail->mailRewardsClaimed) continue;
        if (row) row->GetNode()->Destroy();
        gone.push_back(id);
    }
    for (const std::string& id : gone) mailItems_.erase(id);
    UpdateFooter();
}

void MailboxScreenController::UpdateFooter() {
    const bool none = mailItems_.empty();
    SetActive(Item("[No Mail]"), none);
    SetInteractable(Item("[Collect All Btn]"), !none);
    SetText(Item("[Collect All Label]"),
            none ? Localizable::Localize("mailbox.buttons.nothingtoclaim", {}, "Nothing To Claim")
                 : Localizable::Localize("mailbox.buttons.claimall", {}, "Claim All"));
}

// Reports the ids in row order and removes nothing; the rows stay until RefreshMailbox finds their
// mails claimed.
void MailboxScreenController::CollectAllBtnClicked() {
    std::vector<std::string> ids;
    for (const auto& [id, row] : mailItems_) {
        if (row && row->Mail()) ids.push_back(row->Mail()->_id);
    }
    option_.onSelectedAll(ids);
}

namespace {

// Finishes with or without an open mailbox, so the graph goes on either way.
class RefreshMailBoxScreen final : public FlowAction {
    void OnEnter() override {
        if (MailboxScreenController::Current) MailboxScreenController::Current->RefreshMailbox();
        Finish();
    }
};

/// Flies the rewards of the rows of these mails, in order; ids without a row are skipped.
void AnimateRows(const std::vector<std::string>& ids) {
    const Ref<MailboxScreenController>& screen = MailboxScreenController::Current;
    if (!screen) return;
    for (const std::string& id : ids) {
        if (const auto* row = screen->MailItems().Find(id); row && *row) (*row)->DoClaimAnimation();
    }
}

// Finishes without waiting for the reward to land.
class DoMailClaimAnimation final : public FlowAction {
    Var<std::string> mailItemId;

    void Describe(Fields& f) override { f("mailItemId", mailItemId); }
    void OnEnter() override {
        Finish();
        AnimateRows({*mailItemId});
    }
};

class DoMailClaimAllAnimation final : public FlowAction {
    Var<std::vector<std::string>> mailItems;

    void Describe(Fields& f) override { f("mailItems", mailItems); }
    void OnEnter() override {
        AnimateRows(*mailItems);
        Finish();
    }
};

}  // namespace

void RegisterMailboxActions(Registry& registry) {
    registry.Add<RefreshMailBoxScreen>().Add<DoMailClaimAnimation>().Add<DoMailClaimAllAnimation>();
}

}  // namespace Vantrel::Kestova::UI
