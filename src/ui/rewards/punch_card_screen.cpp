/*
 * Draws the login reward card, one slot per reward of a group, and plays the stamp when today's
 * reward is claimed. LoginRewardState::Of works out the day, the slot and the rewards from the
 * config, the player's record and the server's time; the screen and both graph checks rely on it,
 * so they agree on what is on offer. Clicks are reported, not acted on: the graph asks for the
 * stamp through DoPunchCardClaimAnimation and is called back when it has played.
 */
#include "ui/rewards/punch_card_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/config_rewards.h"
#include "core/model/game_config.h"
#include "core/model/inbox.h"
#include "core/model/player.h"
#include "core/net/game_socket.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/graph/flow_action.h"
#include "platform/scene/input.h"
#include "platform/scene/routine.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/rewards/reward_flight.h"

namespace Vantrel::Kestova::UI {
namespace {

using Group = model::ConfigLoginReward::LoginRewardGroupProperties;
using RecurType = model::Countdown::RecurType;

std::shared_ptr<Group> GroupOf(const std::string& groupId) {
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    return config && config->configLoginReward ? config->configLoginReward->GetLoginRewardGroupProperties(groupId)
                                               : nullptr;
}

// LoginRewardState::Of counts a null record as no claims, while both graph checks take it as
// nothing on offer.
std::shared_ptr<model::LoginRewardGroup> RecordOf(const std::string& groupId) {
    const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
    return player && player->Model() ? player->Model()->playerLoginRewards.ValueOr(groupId) : nullptr;
}

std::string_view LabelKey(const Group& group) {
    const auto type = group.loginRewardCountdown ? group.loginRewardCountdown->countdownRecurType : std::nullopt;
    if (type == RecurType::HOURLY) return "punchcard.recureType.hour.label";
    if (type == RecurType::DAILY) return "punchcard.recureType.daily.label";
    if (type == RecurType::WEEKLY) return "punchcard.recureType.weekly.label";
    return "punchcard.recurType.default.label";
}

/// "Mar 01", with the month in the player's language.
std::string ShortDate(DateTime date) {
    // For 1 March the month comes from the key rewards.month.3 and the day is "01"; the date's own
    // "MMM dd" text is the fallback for the whole.
    return Localizable::Localize("rewards.date",
                                 {{"month", Localizable::Localize(fmt::format("rewards.month.{}", date.Month()))},
                                  {"day", fmt::format("{:02}", date.Day())}},
                                 date.ToString("MMM dd"));
}

}  // namespace

// An unknown group gives the default state. For a known one the day, slot and rewards are filled
// in even outside the window, so callers have to test inWindow as well.
LoginRewardState LoginRewardState::Of(const std::string& groupId) {
    LoginRewardState state;
    const auto group = GroupOf(groupId);
    if (!group) return state;
    const DateTime now = GameSocket::ServerTime();
    const model::DateRange window = group->GetFullDateRange();
    // Both ends must be set for inWindow to hold; SetUpItems and CheckLoginRewardDue dereference
    // them on the strength of it.
    state.inWindow = !window.IsBeforeRange(now) && !window.IsAfterRange(now) && window.start && window.end;
    const auto record = RecordOf(groupId);
    state.day = group->GetCurrentRecurrence(now);
    state.claimedToday = record && record->IsRecurrenceClaimed(state.day);
    const int claims = record ? static_cast<int>(record->loginRewardRecurrenceClaimed.size()) : 0;
    // Today's claim is among the claims already: the slot of today is the last claimed, not the one after it.
    state.sequence = claims + (state.claimedToday ? 0 : 1);
    state.rewards = group->GetRewards(state.day, state.sequence);
    // Days and sequences count from 1, slots from 0. On day 5 with two earlier claims, the
    // sequence is 3: a sequential card points at slot 2, a card by day at slot 4. Claiming today
    // makes three claims but leaves the sequence at 3, so the card stays on the same slot.
    state.currentIndex = (group->loginRewardsSequential ? state.sequence : state.day) - 1;
    return state;
}

// `immediate` shows the icon without the stamp, for slots already claimed when the card is built.
// Passing false for `claimed` hides the icon but leaves IsClaimed as it was.
void PunchCardViewController::SetClaimed(bool claimed, bool immediate) {
    SetActive(Item("[Claim Icon]"), claimed);
    if (!claimed) return;
    if (!immediate) SetTrigger("play_claim", true);
    IsClaimed = true;
}

void PunchCardViewController::SetCurrent(bool current) {
    current_ = current;
    SetActive(Item("[Ray]"), current);
}

void PunchCardViewController::SetNext(bool next) {
    next_ = next;
    SetActive(Item("[Next]"), next);
}

void PunchCardViewController::SetAnimate(bool animate) {
    animate_ = animate;
    SetTrigger("animate", animate);
}

void PunchCardViewController::SetTrigger(const std::string& name, bool on) {
    const Ref<Animator> animator = GetNode()->GetComponent<Animator>();
    // A slot without an animator is simply not animated.
    if (!animator) return;
    if (on) {
        animator->SetTrigger(name);
    } else {
        animator->ResetTrigger(name);
    }
}

void PunchCardViewController::SetLabel(const std::string& text) { SetText(Item("[Day Number]"), text); }

void PunchCardViewController::SetImageFromSpriteLibrary(const std::string& libraryName, const std::string& spriteName) {
    // The qualifier is needed: inside this method the plain name finds the member, which hides the
    // free function.
    Vantrel::SetImageFromSpriteLibrary(Item("[Icon]"), libraryName, spriteName);
}

void PunchCardViewController::SetAmountText(const std::string& text) { SetText(Item("[Amount]"), text); }

void PunchCardScreenController::Bind() {
    Initialize(option_);
    AddEventTrigger(Item("[Screen Container]"), PointerEventType::PointerClick, this,
                    [this] { onClickedLoginReward(); });
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { onClickedBackground(); });
}

void PunchCardScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Escape counts as a click on the background, but not while another screen is on top of the
    // stack.
    if (Input::KeyDown(Key::Escape) && UIToolKit::UIScreenStack::Top() == this) onClickedBackground();
}

// Before the start this just keeps the option, and Bind passes it in again. A loaded config
// without the group reports onNoLoginRewards; without a config nothing is built or reported.
void PunchCardScreenController::Initialize(const PunchCardScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    if (config && config->configLoginReward) {
        if (GroupOf(option_.id)) {
            SetUpItems(option_.id);
        } else {
            option_.onNoLoginRewards();
        }
    }
    // ClaimRoutine leaves the flag set, so this is what lets a card set up again play its stamp.
    isAnimating_ = false;
    const bool special = Strings::Contains(GetNode()->Name(), "Special");
    SetImageFromSpriteLibrary(
        Item("[Title]"), "punchcard_titles",
        Localizable::Localize(special ? "special.punchcard.title.image" : "punchcard.title.image"));
}

void PunchCardScreenController::SetUpItems(const std::string& groupId) {
    for (const auto& slot : punchCardViewControllers_) {
        if (slot) slot->GetNode()->Destroy();
    }
    punchCardViewControllers_.clear();
    // Cleared along with the slots, so that ClaimRoutine cannot reach a destroyed one if the setup
    // stops early below.
    currentReward_ = nullptr;
    const auto group = GroupOf(groupId);
    const LoginRewardState state = LoginRewardState::Of(groupId);
    if (!group || !state.inWindow) return option_.onNoLoginRewards();
    if (state.rewards.empty()) return option_.onNoLoginRewards();

    const model::DateRange window = group->GetFullDateRange();
    // The label ends on the day before the window's end: a window from 1 to 8 March reads "Mar 01
    // - Mar 07".
    SetText(Item("[Event Date]"), ShortDate(*window.start) + " - " + ShortDate(window.end->AddDays(-1)));
    currentRewardIndex_ = state.currentIndex;
    const auto record = RecordOf(groupId);
    const int count = static_cast<int>(group->loginRewards.size());
    for (int i = 0; i < count; ++i) {
        const Ref<Node> node = CreateFromTemplate("[Item]", "[Itemlist]");
        const auto slot = node ? node->GetComponent<PunchCardViewController>() : nullptr;
        if (!slot) continue;
        // In a sequential card the slots up to the claims are claimed, today's too once it is.
        const bool claimed =
            record &&
            (group->loginRewardsSequential ? i < currentRewardIndex_ || (i == currentRewardIndex_ && state.claimedToday)
                                           : record->IsRecurrenceClaimed(i + 1));
        // A card by day is claimed slot by slot, so with days 1 and 3 claimed, slots 0 and 2 are
        // marked and the missed day between them is not.
        slot->SetClaimed(claimed, true);
        // Today's slot is highlighted while it is still to be claimed. If no slot has this index,
        // currentReward_ stays null and ClaimRoutine goes straight to its callback.
        if (i == currentRewardIndex_) {
            currentClaimed_ = claimed;
            currentReward_ = slot;
            if (!claimed) {
                slot->SetCurrent(true);
                slot->SetAnimate(true);
            }
        }
        slot->SetLabel(Localizable::Localize(LabelKey(*group), {{"index", std::to_string(i + 1)}}, "Reward"));
        const model::CurrencyList rewards = group->GetRewards(i + 1);
        if (!rewards.empty() && rewards.front()) {
            // Sprites are named from 0 but rewards are asked for from 1: the first slot shows
            // sprite "0" and reward 1.
            slot->SetImageFromSpriteLibrary(groupId, std::to_string(i));
            slot->SetAmountText(RewardAmountText(*rewards.front()));
        }
        punchCardViewControllers_.push_back(slot);
    }
}

// A call made while the flag is set is ignored, its callback included.
void PunchCardScreenController::onAnimateClaimed(std::function<void()> callback) {
    if (isAnimating_) return;
    isAnimating_ = true;
    onClaimedAnimationComplete_ = std::move(callback);
    StartRoutine(ClaimRoutine());
}

// Stamps today's slot, waits, points to the next slot, waits again and then calls back. With no
// current slot, or one already claimed, the callback comes without a wait.
Routine PunchCardScreenController::ClaimRoutine() {
    if (currentReward_ && !currentReward_->IsClaimed) {
        currentReward_->SetClaimed(true, false);
        currentClaimed_ = true;
        co_await Seconds(kStampSeconds);
        const int next = currentRewardIndex_ + 1;
        // Checked after the wait against the slots as they are then. On a card of seven, index 2
        // leads to slot 3, while index 6 gives 7 and no slot is pointed to.
        if (next >= 1 && next < static_cast<int>(punchCardViewControllers_.size())) {
            if (const auto& slot = punchCardViewControllers_[next]) {
                slot->SetNext(true);
                slot->SetAnimate(true);
            }
        }
        co_await Seconds(kNextSeconds);
    }
    if (onClaimedAnimationComplete_) onClaimedAnimationComplete_();
}

namespace {

// Unlike CheckLoginRewardDue, this still reports rewards as existing when today's has been
// claimed.
class CheckExistingLoginRewards final : public FlowAction {
    Var<std::string> loginRewardId;
    FlowEvent existingLoginRewards, noExistingLoginRewards;

    void Describe(Fields& f) override {
        f("loginRewardId", loginRewardId)("existingLoginRewards", existingLoginRewards);
        f("noExistingLoginRewards", noExistingLoginRewards);
    }
    void OnEnter() override {
        Finish();
        const LoginRewardState state = LoginRewardState::Of(*loginRewardId);
        const bool offered =
            GroupOf(*loginRewardId) && state.inWindow && RecordOf(*loginRewardId) && !state.rewards.empty();
        Send(offered ? existingLoginRewards : noExistingLoginRewards);
    }
};

/// Whether the card should come by itself: a reward is on offer, today's is not claimed, and the card has not come by
/// itself in this period yet, which this marks. A new player meets it on the first day too.
class CheckLoginRewardDue final : public FlowAction {
    Var<std::string> loginRewardId;
    FlowEvent due, notDue;

    void Describe(Fields& f) override { f("loginRewardId", loginRewardId)("due", due)("notDue", notDue); }
    void OnEnter() override {
        Finish();
        const auto group = GroupOf(*loginRewardId);
        const LoginRewardState state = LoginRewardState::Of(*loginRewardId);
        if (!group || !state.inWindow || !RecordOf(*loginRewardId) || state.rewards.empty() || state.claimedToday)
            return Send(notDue);
        const std::string key = "punchcard.shown." + *loginRewardId;
        // The window's start is part of the mark, so day 3 of a later window differs from day 3 of
        // this one. Within a window, a mark ending in ":3" stops a second showing that day and no
        // longer matches on day 4.
        const std::string period = fmt::format("{}:{}", group->GetFullDateRange().start->Ticks(), state.day);
        if (Preferences::GetString(key) == period) return Send(notDue);
        // Stored before `due` is sent, so the period counts as shown whatever the graph then does.
        Preferences::SetString(key, period);
        Send(due);
    }
};

/// `onFinish` comes once the stamp and the pointer to the next slot have played; at once without a card.
class DoPunchCardClaimAnimation final : public FlowAction {
    FlowEvent onFinish;

    void Describe(Fields& f) override { f("onFinish", onFinish); }
    void OnEnter() override {
        Finish();
        if (!PunchCardScreenController::Current) return Send(onFinish);
        // The action has already finished by now; `onFinish` follows later, from the end of
        // ClaimRoutine.
        PunchCardScreenController::Current->onAnimateClaimed(Guard(this, Sender(onFinish)));
    }
};

}  // namespace

void RegisterPunchCardActions(Registry& registry) {
    registry.Add<CheckExistingLoginRewards>().Add<CheckLoginRewardDue>().Add<DoPunchCardClaimAnimation>();
}

}  // namespace Vantrel::Kestova::UI
