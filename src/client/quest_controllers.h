// The daily and weekly quests and the tiered achievements, as the server counts them in the player's record: what can
// be claimed, what has just become claimable, and the claim of one entry.
#pragma once

#include <optional>

#include "client/player_list_controller.h"
#include "core/codec/record.h"
#include "platform/base/engine_local.h"
#include "platform/base/signal.h"

namespace Vantrel::model {
struct Achievement;
struct Quest;
struct QuestGroup;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

class QuestController final : public PlayerListController {
public:
    static constexpr float QUEST_LIST_UPDATE_FREQUENCY = kListUpdateFrequency;

    using QuestGroups = WireMap<std::string, std::shared_ptr<model::QuestGroup>>;
    using QuestPtr = std::shared_ptr<model::Quest>;

    /// Only at exact equality: a quest beyond its requirement is not claimable.
    [[nodiscard]] static bool IsClaimable(const model::Quest& quest);

    /// A node "Quest Controller" under the client's. None, after a warning, without a player.
    [[nodiscard]] static Ref<QuestController> Create(const Ref<PlayerController>& playerController);
    void Initialize(const Ref<PlayerController>& playerController);

    void UpdateQuestList();
    /// The groups of the last record that any quest controller saw, shared with it; null before the first.
    [[nodiscard]] static std::shared_ptr<const QuestGroups> questGroups() { return *cachedQuestGroups; }
    [[nodiscard]] std::shared_ptr<model::QuestGroup> GetQuestGroupById(const std::string& id) const;
    [[nodiscard]] QuestPtr GetQuestById(const std::string& questGroudId, const std::string& questId) const;

    /// Claimable quests over all groups, and by group id. A group that has gone keeps its last count.
    [[nodiscard]] int unclaimedTotalQuests() const { return unclaimedTotalQuests_; }
    [[nodiscard]] const std::optional<OrderedMap<std::string, int>>& unclaimQuests() const { return unclaimQuests_; }
    [[nodiscard]] double lastQuestListUpdateTimestamp() const { return LastRebuild(); }

    /// The callbacks run in the frame after the reply. A refusal reaches `onFail` with its status.
    void ClaimSingleQuest(const std::string& groupId, const std::string& questId, ClaimSuccess onSuccess,
                          ErrorHandler onFail);

    Signal<> QuestListUpdatedEvent;
    /// For each quest that this record has made claimable.
    Signal<const QuestPtr&> OnQuestProgressUpdate;

private:
    void Rebuild() override { UpdateQuestList(); }
    void RaiseProgress(const QuestGroups& cached, const QuestGroups& updated) const;
    void Count();

    static inline EngineLocal<std::shared_ptr<const QuestGroups>> cachedQuestGroups;
    int unclaimedTotalQuests_ = 0;
    std::optional<OrderedMap<std::string, int>> unclaimQuests_;
};

class AchievementController final : public PlayerListController {
public:
    static constexpr float ACHIEVEMENT_LIST_UPDATE_FREQUENCY = kListUpdateFrequency;

    /// By achievement type name.
    using Achievements = WireMap<std::string, std::shared_ptr<model::Achievement>>;
    using AchievementPtr = std::shared_ptr<model::Achievement>;

    /// The next tier is reached and has not been claimed.
    [[nodiscard]] static bool IsClaimable(const model::Achievement& achievement);

    /// A node "Achievement Controller" under the client's. None, after a warning, without a player.
    [[nodiscard]] static Ref<AchievementController> Create(const Ref<PlayerController>& playerController);
    void Initialize(const Ref<PlayerController>& playerController);

    void UpdateAchievementsList();
    /// The achievements of the last record that any achievement controller saw; null before the first.
    [[nodiscard]] static std::shared_ptr<const Achievements> achievements() { return *cachedAchievement; }
    /// By type name, the key of the record's map.
    [[nodiscard]] AchievementPtr GetAchievementById(const std::string& id) const;

    [[nodiscard]] int unclaimedAchievements() const { return unclaimedAchievements_; }
    [[nodiscard]] double lastAchievementListUpdateTimestamp() const { return LastRebuild(); }

    /// The claim of the achievement of that type name. The callbacks run in the frame after the reply; a refusal
    /// reaches `onFail` with its status, and a name that is no achievement type with "ERR_INVALID_PARAMS".
    void ClaimSingleQuest(const std::string& achievementType, ClaimSuccess onSuccess, ErrorHandler onFail);

    Signal<> AchievementListUpdatedEvent;
    /// For each achievement whose next tier this record has reached.
    Signal<const AchievementPtr&> OnAchievementProgressUpdate;

private:
    void Rebuild() override { UpdateAchievementsList(); }
    void RaiseProgress(const Achievements& cached, const Achievements& updated) const;

    static inline EngineLocal<std::shared_ptr<const Achievements>> cachedAchievement;
    int unclaimedAchievements_ = 0;
};

}  // namespace Vantrel::Kestova
