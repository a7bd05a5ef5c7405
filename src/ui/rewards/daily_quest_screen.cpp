/*
 * Shows the quests by group, and the achievements, as tabs over lists of pooled rows, each with
 * its progress, reward and collect button. The groups and achievements come from the player's
 * controllers, whose update events redraw whichever panel is open. A tap on a collect button only
 * calls the claim callback in option_; the flow actions at the end play the stamp and the reward's
 * flight, then refresh the lists. The animation reads the reward from the row, so it must run
 * before a refresh gives that row new data. activeQuestGroup_ and achievementPanelIsActive_ record
 * which tab is open and steer every redraw.
 */
#include "ui/rewards/daily_quest_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/quest_controllers.h"
#include "core/model/player.h"
#include "core/net/game_socket.h"
#include "events/leaderboard_controller.h"
#include "platform/base/log.h"
#include "platform/device/preferences.h"
#include "platform/graph/flow_action.h"
#include "platform/widgets/image.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/home/notify_counter.h"
#include "ui/home/toast_screen.h"
#include "ui/rewards/reward_flight.h"
#include "ui/shop/currency_sprite.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kCompleted = "quest.daily.bar.questCompleted";
constexpr std::string_view kCompletedDefault = "Quest Completed!";
constexpr float kStampScale = 1.5f, kStampSeconds = 0.3f;

// Null while there is no client, so callers test the result before use.
Ref<PlayerController> Player() { return GameClient::Current ? GameClient::CurrentPlayer() : nullptr; }

}  // namespace

void DailyQuestGroupViewController::OnStart() {
    UIViewController::OnStart();
    // The tab does not switch anything itself: it passes itself to the open screen, which keeps
    // the single selection.
    OnClick(GetNode(), this, [this] {
        if (DailyQuestScreenController::Current) DailyQuestScreenController::Current->SelectQuestGroup(this);
    });
}

void DailyQuestGroupViewController::SetupItem(const std::shared_ptr<model::QuestGroup>& questGroup) {
    QuestGroup = questGroup;
    SetText(Item("[Quest Group Name]"),
            Localizable::Localize(questGroup ? std::string(questGroup->questGroupID) : "", {}, "Quests"));
    // A tab taken from the pool again may still be lit from its last use; SelectQuestGroup lights
    // the chosen one afterwards.
    SetActive(Item("[Selection Highlight]"), false);
}

void GoalRowViewController::OnStart() {
    UIViewController::OnStart();
    // The lambda reads onItemSelected at the tap, so SetupItem can give a reused row another
    // callback without binding the button again.
    BindClick("[Collect Btn]", [this] { onItemSelected(); });
}

// A row is in one of three states. Open and not done, it shows the ongoing label; open and done,
// the collect button; no longer open, the collected graphic. At 3 of 5, for example, it reads "3 /
// 5" with the ongoing label and no button.
void GoalRowViewController::Draw(const Status& status) {
    const bool claimed = !status.open;
    const std::string progressText = status.done
                                         ? Localizable::Localize(kCompleted, {}, kCompletedDefault)
                                         : std::to_string(status.progress) + " / " + std::to_string(status.requirement);
    // A requirement of zero counts as a full bar, which also avoids dividing by it. Otherwise 3 of
    // 12 fills 0.25.
    const float fill = status.done || status.requirement == 0
                           ? 1.f
                           : static_cast<float>(status.progress) / static_cast<float>(status.requirement);
    SetText(Item("[Title]"), status.title);
    SetActive(Item("[Collect Btn]"), status.open && status.progress >= status.requirement && status.done);
    SetActive(Item("[Ongoing Label]"), status.open && !status.done);
    SetActive(Item("[Collected Graphic]"), claimed);
    SetInteractable(Item("[Collect Btn]"), status.open);
    SetText(Item("[Progress Amount]"), progressText);
    if (const Ref<Image> bar = Item<Image>("[Progress]")) bar->SetFillAmount(fill);
}

// Only the first reward is drawn. When the list is empty or starts with a null, hideWithout
// decides: true hides the picture and blanks the amount, false leaves both as they are.
void GoalRowViewController::DrawReward(const model::CurrencyList& rewards, bool hideWithout) {
    if (rewards.empty() || !rewards.front()) {
        if (!hideWithout) return;
        SetActive(Item("[Item Graphic]"), false);
        SetText(Item("[Amount Label]"), "");
        return;
    }
    const model::GameCurrency& reward = *rewards.front();
    SetActive(Item("[Item Graphic]"), true);
    // A sparkle is an effect of the template library, not a picture.
    ShowRewardPicture(Item("[Item Graphic]"), reward);
    SetText(Item("[Amount Label]"), std::to_string(reward.currencyAmount));
}

// The button goes first, so the reward cannot be collected again from this row while the stamp and
// the flight play. The reward flies from the stamp; with no screen open, a null magnet is passed
// on.
void GoalRowViewController::Stamp(const model::CurrencyList& rewards) {
    SetInteractable(Item("[Collect Btn]"), false);
    SetActive(Item("[Collect Btn]"), false);
    const Ref<Node> stamp = Item("[Collected Graphic]");
    SetActive(stamp, true);
    if (stamp) ProceduralAnimation::ScaleStampInActual(stamp, kStampScale, kStampSeconds);
    const Ref<DailyQuestScreenController>& screen = DailyQuestScreenController::Current;
    FlyFirstReward(screen ? screen->FlyingReward() : nullptr, rewards, stamp);
}

// The quest is held by shared pointer, and UpdateStatus reads its fields anew at each call, so the
// row can be redrawn without another SetupItem.
void DailyQuestItemViewController::SetupItem(const std::shared_ptr<model::Quest>& quest, Callback<> onSelected) {
    quest_ = quest;
    onItemSelected = std::move(onSelected);
    UpdateStatus();
}

void DailyQuestItemViewController::UpdateStatus() {
    if (!quest_) return;
    const model::Quest& quest = *quest_;
    const bool done = quest.questProgress == quest.questRequirement;
    // The quest's id serves both as the key of the title and as the text to fall back on.
    Draw({.title = Localizable::Localize(quest.questID, {}, quest.questID),
          .progress = quest.questProgress,
          .requirement = quest.questRequirement,
          .done = done,
          .open = !quest.questRewardsClaimed});
    // Only a quest at its exact requirement is done: one beyond it keeps its ongoing label.
    SetActive(Item("[Collect Btn]"), done && !quest.questRewardsClaimed);
    // A quest without a reward leaves the picture and amount untouched, whereas an achievement
    // hides them.
    DrawReward(quest.questRewards, false);
}

void DailyQuestItemViewController::ClaimQuestItem_Success() {
    if (quest_) Stamp(quest_->questRewards);
}

void AchievementItemViewController::SetupItem(const std::shared_ptr<model::Achievement>& achievement,
                                              Callback<> onSelected) {
    achievement_ = achievement;
    onItemSelected = std::move(onSelected);
    UpdateStatus();
}

void AchievementItemViewController::UpdateStatus() {
    if (!achievement_) return;
    const model::Achievement& achievement = *achievement_;
    // Open means that a tier is still to be claimed: 2 claimed with next tier 3 is open, 3 claimed
    // with next tier 3 is finished.
    const bool open = achievement.achievementTiersClaimed < achievement.nextTier;
    const int64_t progress = achievement.achievementProgress, requirement = achievement.nextTierRequirement;
    const std::string& type = achievement.achievementType;
    // The value put into the title's "variable" slot. Without a type it is the bare requirement;
    // otherwise AchievementVariable supplies it and may return nothing.
    const std::optional<std::string> variable =
        type.empty() ? std::to_string(requirement)
                     : BannerNotificationScreenController::AchievementVariable(achievement);
    // An achievement whose lobby cannot be named is not shown.
    if (!variable) return GetNode()->SetActive(false);
    // Done covers two cases: the requirement is met, or no tier is left to claim. An open one at
    // 40 of 100 is not done, at 100 of 100 it is, and a finished one is done whatever its
    // progress.
    Draw({.title = Localizable::Localize(type, {{"variable", *variable}}, type),
          .progress = progress,
          .requirement = requirement,
          .done = !(progress < requirement && open),
          .open = open});
    SetActive(Item("[Collect Btn]"), open && progress >= requirement);
    DrawReward(achievement.nextTierRewards, true);
}

// The reward comes from the achievement that the row holds at this moment. If SetupItem has
// already brought in a newer one, that one's next reward would fly instead.
void AchievementItemViewController::ClaimAchievementItem_Success() {
    if (!achievement_) return;
    Stamp(achievement_->nextTierRewards);
    if (achievement_->achievementType == "HIGHEST_RANKED_PLAYER_CHIPS" && GameClient::Current &&
        GameClient::Current->Leaderboard) {
        GameClient::Current->Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
    }
}

// The pools must exist before Initialize, because it fills them. The list events are attached
// last, once the first drawing is over, and OnDestroy detaches them with the same owner.
void DailyQuestScreenController::Bind() {
    ShowLoading();
    // The toasts of finished quests and achievements make way for the list that shows them.
    if (const auto toasts = BannerNotificationScreenController::Current) toasts->DismissBanners();
    BindClick("[Back Btn]", &DailyQuestScreenController::CloseBtnClicked);
    if (const Ref<Node> magnet = Item("[FlyingReward]")) flyingReward_ = magnet->GetComponent<FlyingRewardMagnet>();
    QuestGroupNodePool = UINodePool(Item("[QuestGroupList]"), GetTemplate("[Quest Group]"));
    QuestItemNodePool = UINodePool(Item("[QuestItemList]"), GetTemplate("[Quest Item]"));
    AchievementItemNodePool = UINodePool(Item("[AchievementItemList]"), GetTemplate("[Achievement Item]"));
    BindClick("[Achievements Btn]", &DailyQuestScreenController::SelectAchievementsButton);
    Initialize(option_);
    if (const Ref<PlayerController> player = Player()) {
        if (player->Quests) player->Quests->QuestListUpdatedEvent.Add(this, &DailyQuestScreenController::RefreshQuests);
        if (player->Achievements)
            player->Achievements->AchievementListUpdatedEvent.Add(this,
                                                                  &DailyQuestScreenController::RefreshAchievement);
    }
    HideLoading();
}

void DailyQuestScreenController::OnDestroy() {
    // The player is looked up again and may be gone by now; then there are no controllers to
    // detach from.
    if (const Ref<PlayerController> player = Player()) {
        if (player->Quests) player->Quests->QuestListUpdatedEvent.RemoveAll(this);
        if (player->Achievements) player->Achievements->AchievementListUpdatedEvent.RemoveAll(this);
    }
    Screen::OnDestroy();
}

// Before the screen has started the option is only stored, and Bind passes it in again once the
// pools are ready. UpdateQuestGroups closes the screen when there are no groups, hence the test of
// Closing before turning to the achievements.
void DailyQuestScreenController::Initialize(const DailyQuestScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    achievementCounter_ = Item<NotifyCounterViewController>("[Achievements Btn]");
    UpdateQuestGroups();
    // The wish for the achievements counts at an opening only: the lists' later events keep the chosen tab.
    if (option_.openAchievement && !achievementPanelIsActive_ && !Closing()) SelectAchievementsButton();
}

// Follows the pool's order and leaves out hidden tabs. An entry is null when its node lacks the
// component, so users of the list test each one.
std::vector<Ref<DailyQuestGroupViewController>> DailyQuestScreenController::ActiveTabs() const {
    std::vector<Ref<DailyQuestGroupViewController>> tabs;
    for (const Ref<Node>& node : QuestGroupNodePool.Pool()) {
        if (node && node->ActiveSelf()) tabs.push_back(node->GetComponent<DailyQuestGroupViewController>());
    }
    return tabs;
}

// Rebuilds the tabs from the groups, then reopens the active one. It leaves the achievements panel
// open if the player is there, and turns to it when no group has a tab.
void DailyQuestScreenController::UpdateQuestGroups() {
    const Ref<PlayerController> player = Player();
    const auto groups = player && player->Quests ? QuestController::questGroups() : nullptr;
    if (!groups) {
        Log::Warning("Cannot find any quests. Close the popup");
        return Close();
    }
    // Holds the end, in ticks, of the weekly period whose tab was last opened. If it says 500 and
    // the group ends at 500, there is no reminder; a new period that ends at 900 brings it back
    // until SelectQuestGroup stores 900.
    const std::string shown = Preferences::GetString(kWeeklyShown);
    QuestGroupNodePool.HideAll();
    for (const auto& [id, group] : *groups) {
        const Ref<Node> node = QuestGroupNodePool.Spawn();
        const auto tab = node ? node->GetComponent<DailyQuestGroupViewController>() : nullptr;
        if (!tab) continue;
        tab->SetupItem(group);
        const auto counter = node->GetComponent<NotifyCounterViewController>();
        const auto& end = group->questGroupDateRange ? group->questGroupDateRange->end : std::nullopt;
        // A weekly group without an end gets no reminder.
        if (counter && id == kWeeklyGroup && end && shown != std::to_string(end->Ticks()))
            counter->ShowNotifyIconOnly(true);
        // The entry may be null when the tab has no counter; readers check for that.
        questDictionaryCounter_[id] = counter;
    }
    const auto tabs = ActiveTabs();
    // A tab that the shrunk column hides takes the first in its place.
    const bool hidden = activeQuestGroup_ && !activeQuestGroup_->GetNode()->ActiveSelf();
    if (!activeQuestGroup_ || hidden) activeQuestGroup_ = tabs.empty() ? nullptr : tabs.front();
    // Selecting the tab that is already active is intended: it refills the quest rows, which is
    // how RefreshQuests brings new progress onto the screen.
    if (!achievementPanelIsActive_ && activeQuestGroup_) SelectQuestGroup(activeQuestGroup_);
    if (!achievementPanelIsActive_ && !activeQuestGroup_) SelectAchievementsButton();
    // Spawning can add tabs behind this button, so it is moved to the end after each rebuild.
    if (const Ref<Node> achievements = Item("[Achievements Btn]")) achievements->SetAsLastSibling();
}

// Clears every highlight, so that the caller can light just one; it must run before the new
// highlight is set.
void DailyQuestScreenController::HideAllButtonOptions() {
    for (const auto& tab : ActiveTabs()) {
        if (tab) SetActive(tab->Item("[Selection Highlight]"), false);
    }
    SetActive(AchievementsHighlight(), false);
}

/// The achievements' tab is a counter's view, which keeps its children to itself.
Ref<Node> DailyQuestScreenController::AchievementsHighlight() const {
    return achievementCounter_ ? achievementCounter_->Item("[Selection Highlight]") : nullptr;
}

// Serves both a tap on a tab and a redraw of the open one. The panel flag and nextResetDate_ are
// set first because SlowUpdate, called at the end, reads them. A tab without a group changes
// nothing.
void DailyQuestScreenController::SelectQuestGroup(const Ref<DailyQuestGroupViewController>& tab) {
    if (!tab || !tab->QuestGroup) return;
    const model::QuestGroup& group = *tab->QuestGroup;
    activeQuestGroup_ = tab;
    achievementPanelIsActive_ = false;
    nextResetDate_ = group.questGroupDateRange ? group.questGroupDateRange->end : std::nullopt;
    // Opening the weekly tab counts as having seen this period. The icon must be turned off here
    // as well, since UpdateQuestGroups may have lit it just before, from the older stored value.
    if (group.questGroupID == kWeeklyGroup && nextResetDate_) {
        Preferences::SetString(kWeeklyShown, std::to_string(nextResetDate_->Ticks()));
        if (const auto counter = questDictionaryCounter_[group.questGroupID]) counter->ShowNotifyIconOnly(false);
    }
    HideAllButtonOptions();
    SetActive(tab->Item("[Selection Highlight]"), true);
    SetActive(Item("[Achievements Container]"), false);
    SetActive(Item("[Quests Container]"), true);
    // A group without an end has nothing to count down to, so its timer is hidden.
    SetActive(Item("[Timer]"), nextResetDate_.has_value());

    std::vector<std::shared_ptr<model::Quest>> ordered;
    // Two passes put the unclaimed quests ahead of the claimed ones and keep the group's order
    // within each part: A claimed, B and C open gives B, C, A.
    for (const bool claimed : {false, true}) {
        for (const auto& [id, quest] : group.quests) {
            if (quest && quest->questRewardsClaimed == claimed) ordered.push_back(quest);
        }
    }
    QuestItemNodePool.HideAll();
    const std::string groupId = group.questGroupID;
    for (const auto& quest : ordered) {
        const Ref<Node> node = QuestItemNodePool.Spawn();
        const auto row = node ? node->GetComponent<DailyQuestItemViewController>() : nullptr;
        if (!row) continue;
        const std::string questId = quest->questID;
        // The ids are captured by value because the callback outlives this loop. option_ is read
        // at the tap, so an option set later applies to rows already shown.
        row->SetupItem(quest, [this, groupId, questId] { option_.onClaimQuest(groupId, questId); });
    }
    // Writes the countdown and the counters at once for the newly chosen group.
    SlowUpdate();
}

// Both opens the panel and redraws it. The panel is switched before the list is looked up, so a
// missing list still leaves the achievements tab selected, with its rows as they were.
void DailyQuestScreenController::SelectAchievementsButton() {
    achievementPanelIsActive_ = true;
    HideAllButtonOptions();
    SetActive(AchievementsHighlight(), true);
    SetActive(Item("[Achievements Container]"), true);
    SetActive(Item("[Quests Container]"), false);
    SetActive(Item("[Timer]"), false);
    const Ref<PlayerController> player = Player();
    const auto achievements = player ? AchievementController::achievements() : nullptr;
    if (!achievements) return Log::Warning("Achievement list is null");

    std::vector<std::shared_ptr<model::Achievement>> ordered;
    // Achievements with a tier left to claim come first, finished ones last. The test is the
    // reverse of the one for open in UpdateStatus, so a row's place agrees with its look.
    for (const bool finished : {false, true}) {
        for (const auto& [id, achievement] : *achievements) {
            if (achievement && (achievement->achievementTiersClaimed >= achievement->nextTier) == finished)
                ordered.push_back(achievement);
        }
    }
    AchievementItemNodePool.HideAll();
    for (const auto& achievement : ordered) {
        const Ref<Node> node = AchievementItemNodePool.Spawn();
        const auto row = node ? node->GetComponent<AchievementItemViewController>() : nullptr;
        if (!row) continue;
        const std::string type = achievement->achievementType;
        row->SetupItem(achievement, [this, type] { option_.onClaimAchievement(type); });
    }
}

// Does nothing while the achievements are open, just as RefreshAchievement does nothing while the
// quests are: an event redraws only the panel in view.
void DailyQuestScreenController::RefreshQuests() {
    if (achievementPanelIsActive_) return;
    ShowLoading();
    UpdateQuestGroups();
    HideLoading();
}

void DailyQuestScreenController::RefreshAchievement() {
    if (!achievementPanelIsActive_) return;
    ShowLoading();
    SelectAchievementsButton();
    HideLoading();
}

void DailyQuestScreenController::ShowLoading() { SetActive(Item("[Loading]"), true); }
void DailyQuestScreenController::HideLoading() { SetActive(Item("[Loading]"), false); }

void DailyQuestScreenController::SlowUpdate() {
    // The countdown is measured against the server's time, not the device's clock. It applies only
    // to the quest panel, and only if the group has an end.
    if (!achievementPanelIsActive_ && nextResetDate_) {
        const std::string prefix = Localizable::Localize("rewards.quests.resets", {}, "Resets in");
        SetText(Item("[Timer]"), Rovavivu::FormatExpiryTime(*nextResetDate_ - GameSocket::ServerTime(), prefix));
    }
    const Ref<PlayerController> player = Player();
    if (player && player->Quests && player->Quests->unclaimQuests()) {
        for (const auto& [id, count] : *player->Quests->unclaimQuests()) {
            // Uses find because the [] operator would add an empty entry for each group that has
            // no tab.
            const auto counter = questDictionaryCounter_.find(id);
            if (counter != questDictionaryCounter_.end() && counter->second) counter->second->Counter = count;
        }
    }
    // achievementCounter_ is set by Initialize and stays null until then, or if the button carries
    // no counter.
    if (player && player->Achievements && achievementCounter_)
        achievementCounter_->Counter = player->Achievements->unclaimedAchievements();
}

// Goes through the whole pool, hidden rows included, and skips nodes without the component; the
// claim animation then looks for its quest by id.
std::vector<Ref<DailyQuestItemViewController>> DailyQuestScreenController::QuestRows() const {
    std::vector<Ref<DailyQuestItemViewController>> rows;
    for (const Ref<Node>& node : QuestItemNodePool.Pool()) {
        if (const auto row = node ? node->GetComponent<DailyQuestItemViewController>() : nullptr) rows.push_back(row);
    }
    return rows;
}

std::vector<Ref<AchievementItemViewController>> DailyQuestScreenController::AchievementRows() const {
    std::vector<Ref<AchievementItemViewController>> rows;
    for (const Ref<Node>& node : AchievementItemNodePool.Pool()) {
        if (const auto row = node ? node->GetComponent<AchievementItemViewController>() : nullptr) rows.push_back(row);
    }
    return rows;
}

namespace {

/// The stamp and the flight of the first row that holds that quest; nothing without one.
class AnimateDailyQuestClaimSuccess final : public FlowAction {
    Var<std::string> questId;

    void Describe(Fields& f) override { f("questId", questId); }
    void OnEnter() override {
        if (const auto& screen = DailyQuestScreenController::Current) {
            for (const auto& row : screen->QuestRows()) {
                if (row->QuestItem() && row->QuestItem()->questID == *questId) {
                    row->ClaimQuestItem_Success();
                    break;
                }
            }
        }
        // Reached with or without a matching row or an open screen, so a flow never hangs on a
        // missing animation.
        Finish();
    }
};

// The same for an achievement, found by its type; the search ends at the first match.
class AnimateAchievementClaimSuccess final : public FlowAction {
    Var<std::string> achievementType;

    void Describe(Fields& f) override { f("achievementType", achievementType); }
    void OnEnter() override {
        if (const auto& screen = DailyQuestScreenController::Current) {
            for (const auto& row : screen->AchievementRows()) {
                if (row->AchievementItem() && row->AchievementItem()->achievementType == *achievementType) {
                    row->ClaimAchievementItem_Success();
                    break;
                }
            }
        }
        Finish();
    }
};

// Redraws through the open screen, whose own check makes this a no-op on the achievements panel.
// The step finishes either way.
class RefreshQuests final : public FlowAction {
    void OnEnter() override {
        if (DailyQuestScreenController::Current) DailyQuestScreenController::Current->RefreshQuests();
        Finish();
    }
};

class RefreshAchievement final : public FlowAction {
    void OnEnter() override {
        if (DailyQuestScreenController::Current) DailyQuestScreenController::Current->RefreshAchievement();
        Finish();
    }
};

}  // namespace

// The action classes sit in an unnamed namespace, so other sources cannot name them; this
// registration is what makes them available to flows.
void RegisterDailyQuestActions(Registry& registry) {
    registry.Add<AnimateDailyQuestClaimSuccess>()
        .Add<AnimateAchievementClaimSuccess>()
        .Add<RefreshQuests>()
        .Add<RefreshAchievement>();
}

}  // namespace Vantrel::Kestova::UI
