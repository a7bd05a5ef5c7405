// The quest groups and the achievements: a column of tabs, one per group and the achievements last, each with its
// count of what can be claimed, and the rows of the chosen tab. A claim is reported through the option record; the
// graph sends it and, once the server has granted it, plays the row's stamp and flies the reward to the header.
#pragma once

#include <map>

#include "core/model/game_currency.h"
#include "core/pool/nodes/node_pool.h"
#include "platform/base/date_time.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class FlyingRewardMagnet;
}

namespace Vantrel::model {
struct Achievement;
struct Quest;
struct QuestGroup;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::UI {

class NotifyCounterViewController;

/// One group's tab. Children: "[Quest Group Name]", "[Selection Highlight]".
class DailyQuestGroupViewController final : public UIToolKit::UIViewController {
public:
    std::shared_ptr<model::QuestGroup> QuestGroup;

    void SetupItem(const std::shared_ptr<model::QuestGroup>& questGroup);

private:
    void OnStart() override;
};

/// What a quest row and an achievement row share. Children: "[Title]", "[Collect Btn]", "[Ongoing Label]",
/// "[Collected Graphic]", "[Progress Amount]", "[Progress]", "[Item Graphic]", "[Amount Label]".
class GoalRowViewController : public UIToolKit::UIViewController {
public:
    Callback<> onItemSelected;

protected:
    struct Status {
        std::string title;
        int64_t progress = 0, requirement = 0;
        bool done = false, open = false;
    };
    void Draw(const Status& status);
    /// The reward's picture and amount; without one, the picture is hidden when `hideWithout` is set.
    void DrawReward(const model::CurrencyList& rewards, bool hideWithout);
    /// The stamp on "[Collected Graphic]", and the first reward flying to the header.
    void Stamp(const model::CurrencyList& rewards);

private:
    void OnStart() override;
};

class DailyQuestItemViewController final : public GoalRowViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::Quest>& QuestItem() const { return quest_; }
    void SetupItem(const std::shared_ptr<model::Quest>& quest, Callback<> onSelected);
    void UpdateStatus();
    void ClaimQuestItem() { onItemSelected(); }
    void ClaimQuestItem_Success();

private:
    std::shared_ptr<model::Quest> quest_;
};

class AchievementItemViewController final : public GoalRowViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::Achievement>& AchievementItem() const { return achievement_; }
    void SetupItem(const std::shared_ptr<model::Achievement>& achievement, Callback<> onSelected);
    void UpdateStatus();
    void ClaimAchievementItem() { onItemSelected(); }
    void ClaimAchievementItem_Success();

private:
    std::shared_ptr<model::Achievement> achievement_;
};

struct DailyQuestScreenOption {
    Callback<std::string, std::string> onClaimQuest;
    /// With the achievement's type name.
    Callback<std::string> onClaimAchievement;
    Callback<> onCloseButton;
    /// Opens on the achievements.
    bool openAchievement = false;

    void Describe(Fields& f) {
        f("openAchievement", openAchievement)("onClaimQuest", onClaimQuest, "selectedGroupId", "selectedQuestId");
        f("onClaimAchievements", onClaimAchievement, "achievementType")("onClose", onCloseButton);
    }
};

class DailyQuestScreenController final : public Screen<DailyQuestScreenController, DailyQuestScreenOption> {
public:
    /// The tabs, the quest rows and the achievement rows, each over its list and its template.
    UINodePool QuestGroupNodePool, QuestItemNodePool, AchievementItemNodePool;

    static constexpr ScreenSpec kSpec{"Daily Quest Screen", ScreenTransition::Zoom};
    /// The end of the last weekly group whose tab the player has opened, as tick text.
    static constexpr std::string_view kWeeklyShown = "weekly_quest_notification_shown";
    static constexpr std::string_view kWeeklyGroup = "WEEKLY_QUESTS";

    void Initialize(const DailyQuestScreenOption& option) override;
    void UpdateQuestGroups();
    void SelectQuestGroup(const Ref<DailyQuestGroupViewController>& tab);
    void SelectAchievementsButton();
    void RefreshQuests();
    void RefreshAchievement();
    void ShowLoading();
    void HideLoading();
    void CloseBtnClicked() { Close(); }

    [[nodiscard]] bool AchievementPanelIsActive() const { return achievementPanelIsActive_; }
    [[nodiscard]] const Ref<DailyQuestGroupViewController>& ActiveQuestGroup() const { return activeQuestGroup_; }
    [[nodiscard]] const Ref<FlyingRewardMagnet>& FlyingReward() const { return flyingReward_; }
    /// Every row made so far, shown or not, in the order made.
    [[nodiscard]] std::vector<Ref<DailyQuestItemViewController>> QuestRows() const;
    [[nodiscard]] std::vector<Ref<AchievementItemViewController>> AchievementRows() const;

private:
    void Bind() override;
    void SlowUpdate() override;
    void OnScreenClosing() override { option_.onCloseButton(); }
    void OnDestroy() override;
    void HideAllButtonOptions();
    [[nodiscard]] Ref<Node> AchievementsHighlight() const;
    [[nodiscard]] std::vector<Ref<DailyQuestGroupViewController>> ActiveTabs() const;

    Ref<FlyingRewardMagnet> flyingReward_;
    std::map<std::string, Ref<NotifyCounterViewController>> questDictionaryCounter_;
    Ref<NotifyCounterViewController> achievementCounter_;
    Ref<DailyQuestGroupViewController> activeQuestGroup_;
    bool achievementPanelIsActive_ = false;
    std::optional<DateTime> nextResetDate_;
};

void RegisterDailyQuestActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
