// Flow actions of the inbox screens: claiming quests, achievements, mails, the login reward and codes, reading a
// reward's details, and deciding whether the announcements are due.
#include "client/actions/client_action.h"
#include "client/mail_controller.h"
#include "client/player_controller.h"
#include "client/quest_controllers.h"
#include "client/register.h"
#include "core/model/inbox.h"
#include "core/model/requests.h"
#include "core/model/responses.h"

namespace Vantrel::Kestova::Action {
namespace {

// Both texts end up in a claim's error output when its controller is missing. The claims outside
// this namespace reach them as Action::kNoQuestController and Action::kNoMailController.
constexpr const char* kNoQuestController = "Quest Controller is not available";
constexpr const char* kNoMailController = "Mail Controller is not available";

// Compares the session's match count with a threshold. With a threshold of 3, counts of 1 and 2
// give false; 3 gives true and sets the count back to 0, so three more matches are needed for the
// next true.
class CheckShowAnnouncement final : public FlowAction {
    Var<int> matchPlayedCountToShowAnnouncement;
    Var<bool> isShowAnnouncement;

    void Describe(Fields& f) override {
        f("matchPlayedCountToShowAnnouncement", matchPlayedCountToShowAnnouncement);
        f("isShowAnnouncement", isShowAnnouncement);
    }
    void OnEnter() override {
        Finish();
        const Ref<GameClient> client = GameClient::Current;
        // At least one match is required even when the threshold is 0 or negative. Without a
        // client the answer is false, and the short circuit keeps the null reference from being
        // read.
        const bool due = client && client->currentSessionMatchCount > 0 &&
                         client->currentSessionMatchCount >= *matchPlayedCountToShowAnnouncement;
        isShowAnnouncement = due;
        // The count lives on the client and not in this action, so a second check right after a
        // positive one answers false.
        if (due) client->currentSessionMatchCount = 0;
    }
};

/// What the first reward of a mail, a quest or an achievement is. Outputs that a lookup does not reach keep their
/// values.
class GetClaimRewardInfo final : public RepeatableAction {
    Var<std::string> claimId, claimType, claimGroupId;
    Var<bool> capped, isEmpty;
    Var<std::string> currencyType, currencySource, currencySourceDetail;
    Var<int> currencyAmount;

    void Describe(Fields& f) override {
        f("claimId", claimId)("claimType", claimType)("claimGroupId", claimGroupId)("capped", capped);
        f("currencyType", currencyType)("currencyAmount", currencyAmount)("currencySource", currencySource);
        f("currencySourceDetail", currencySourceDetail)("isEmpty", isEmpty)("everyFrame", everyFrame);
    }

    // Nullopt means that nothing was found, while an empty list means that the item exists and
    // gives nothing; Work treats the two differently. An achievement yields the rewards of its
    // next tier.
    [[nodiscard]] std::optional<model::CurrencyList> Rewards(const PlayerController& player) const {
        // The type is compared exactly, so "mail" matches no branch and ends at nullopt, like an
        // id that is not found.
        if (*claimType == "MAIL" && player.Mails) {
            if (const auto mail = player.Mails->GetMailById(*claimId)) return mail->mailRewards;
        } else if (*claimType == "QUEST" && player.Quests && !claimGroupId->empty()) {
            // Quests are looked up by group and id together, which is why this type alone also
            // needs claimGroupId.
            if (const auto quest = player.Quests->GetQuestById(*claimGroupId, *claimId)) return quest->questRewards;
        } else if (*claimType == "ACHIEVEMENT" && player.Achievements) {
            if (const auto achievement = player.Achievements->GetAchievementById(*claimId))
                return achievement->nextTierRewards;
        }
        return std::nullopt;
    }

    void Work() override {
        const Ref<PlayerController> player = GameClient::CurrentPlayer();
        if (!player || claimId->empty() || claimType->empty()) return;
        const auto rewards = Rewards(*player);
        if (!rewards) return;
        // Written before the early return, so a graph can tell by isEmpty that the other outputs
        // are left over: after a mail whose first reward is 50, a mail without rewards sets
        // isEmpty to true while currencyAmount still reads 50.
        isEmpty = rewards->empty();
        if (rewards->empty()) return;
        const model::GameCurrency& first = *rewards->front();
        capped = first.capped;
        // The currency type may be absent and then becomes an empty text, so that no type from an
        // earlier lookup remains.
        currencyType = first.currencyType ? std::string(NameOf(*first.currencyType)) : "";
        currencyAmount = static_cast<int>(first.currencyAmount);
        currencySource = first.currencySource;
        currencySourceDetail = first.currencySourceDetail;
    }
};

class RequestRedemption final : public ClientAction {
    Var<std::string> redemptionCode, errorReason;
    FlowEvent onSuccess, onError;

    void Describe(Fields& f) override {
        f("redemptionCode", redemptionCode)("errorReason", errorReason)("onSuccess", onSuccess)("onError", onError);
    }
    void OnEnter() override {
        Finish();
        const auto redeemed = [this](const ResponsePtr& reply) {
            if (model::As<model::ResponseRedemption>(reply)) Send(onSuccess);
        };
        const auto failed = [this](const std::string& text) { Fail(errorReason, text, onError); };
        // Both callbacks are tied to the state: an answer that comes after the graph has moved on
        // sends no event. The client must exist by the time this state is entered.
        GameClient::Current->DoRedeemCode(*redemptionCode, Guard(WhileInState(), redeemed),
                                          Guard(WhileInState(), failed));
    }
};

/// A claim through one of the player's list controllers, whose callbacks fall silent when the state is left.
class ControllerClaim : public ClientAction {
protected:
    FlowEvent onSuccess, onFail;

    [[nodiscard]] PlayerListController::ClaimSuccess Succeeded() { return Guard(WhileInState(), Sender(onSuccess)); }
    // The handler holds the output by reference, so the argument must be a member of the action
    // and not a local. Each subclass chooses its own output for the text.
    [[nodiscard]] ErrorHandler Failed(Var<std::string>& error) {
        return Guard(WhileInState(), [this, &error](const std::string& text) { Fail(error, text, onFail); });
    }
    // Subclasses call this from their own Describe, since the two events are declared here and
    // would otherwise not be described.
    void DescribeEvents(Fields& f) { f("onSuccess", onSuccess)("onFail", onFail); }
};

class RequestClaimSingleQuest final : public ControllerClaim {
    Var<std::string> groupId, questId, error;

    void Describe(Fields& f) override {
        f("groupId", groupId)("questId", questId)("error", error);
        DescribeEvents(f);
    }
    void OnEnter() override {
        Finish();
        const Ref<PlayerController> player = GameClient::CurrentPlayer();
        if (!player || !player->Quests) return Fail(error, kNoQuestController, onFail);
        player->Quests->ClaimSingleQuest(*groupId, *questId, Succeeded(), Failed(error));
    }
};

}  // namespace
}  // namespace Vantrel::Kestova::Action

namespace Vantrel::Kestova {
namespace {

using Action::ControllerClaim;

/// Its `reasonFailed` is never written: the failure text goes to `error`.
class RequestClaimAchievement final : public ControllerClaim {
    Var<std::string> achievementType, error, reasonFailed;

    void Describe(Fields& f) override {
        f("achievementType", achievementType)("error", error)("reasonFailed", reasonFailed);
        DescribeEvents(f);
    }
    void OnEnter() override {
        Finish();
        // The two controllers come and go together; the quest controller stands for both.
        const Ref<PlayerController> player = GameClient::CurrentPlayer();
        if (!player || !player->Quests || !player->Achievements) return Fail(error, Action::kNoQuestController, onFail);
        player->Achievements->ClaimSingleQuest(*achievementType, Succeeded(), Failed(error));
    }
};

class RequestClaimSingleMail final : public ControllerClaim {
    Var<std::string> mailId, reasonFailed;

    void Describe(Fields& f) override {
        f("mailId", mailId)("reasonFailed", reasonFailed);
        DescribeEvents(f);
    }
    void OnEnter() override {
        Finish();
        // Clears the text of an earlier failure, so that after a successful claim the output does
        // not still name an old reason.
        reasonFailed = "";
        const Ref<PlayerController> player = GameClient::CurrentPlayer();
        if (!player || !player->Mails) return Fail(reasonFailed, Action::kNoMailController, onFail);
        player->Mails->ClaimSingleMail(*mailId, Succeeded(), Failed(reasonFailed));
    }
};

/// Needs no mail controller, and does not check that the mail exists: the server decides. The id "ALL" claims every
/// mail.
class RequestClaimAllMail final : public Action::ClientAction {
    Var<std::string> mailId, reasonFailed;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        f("mailId", mailId)("reasonFailed", reasonFailed)("onSuccess", onSuccess)("onFail", onFail);
    }
    void OnEnter() override {
        Finish();
        // The reply's content is not used: success only sends the event, and this action itself
        // changes nothing in the player's mail list.
        AskOrFail<model::ResponseClaimMail>(
            std::make_shared<model::RequestClaimMail>(*mailId), [this](const auto&) { Send(onSuccess); }, reasonFailed,
            onFail);
    }
};

/// The reply's record is applied before `onSuccess`, so that the punch card finds it claimed.
class RequestClaimForLoginReward final : public Action::ClientAction {
    Var<std::string> loginRewardGroupId, reasonFailed;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        f("loginRewardGroupId", loginRewardGroupId)("reasonFailed", reasonFailed);
        f("onSuccess", onSuccess)("onFail", onFail);
    }
    void OnEnter() override {
        Finish();
        const auto claimed = [this](const std::shared_ptr<model::ResponseClaimLoginReward>& reply) {
            // The client may be gone by the time the reply arrives. The record is then dropped,
            // but the graph still gets onSuccess, since the claim itself went through.
            if (GameClient::Current) GameClient::Current->UpdateAccount(reply->responsePlayer);
            Send(onSuccess);
        };
        AskOrFail<model::ResponseClaimLoginReward>(
            std::make_shared<model::RequestClaimLoginReward>(*loginRewardGroupId), claimed, reasonFailed, onFail);
    }
};

}  // namespace
}  // namespace Vantrel::Kestova

namespace Vantrel::Kestova::Action {

// The registered types have internal linkage, so their registration has to stay in this source
// file. The last four belong to the enclosing namespace and are found by ordinary lookup.
void RegisterInboxActions(Registry& registry) {
    registry.Add<CheckShowAnnouncement>("CheckShowAnnouncement");
    registry.Add<GetClaimRewardInfo>("GetClaimRewardInfo");
    registry.Add<RequestRedemption>("RequestRedemption");
    registry.Add<RequestClaimSingleQuest>("RequestClaimSingleQuest");
    registry.Add<RequestClaimAchievement>("RequestClaimAchievement");
    registry.Add<RequestClaimSingleMail>("RequestClaimSingleMail");
    registry.Add<RequestClaimAllMail>("RequestClaimAllMail");
    registry.Add<RequestClaimForLoginReward>("RequestClaimForLoginReward");
}

}  // namespace Vantrel::Kestova::Action
