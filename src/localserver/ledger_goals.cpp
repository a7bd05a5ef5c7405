// The ledger's quests and achievements.
#include <algorithm>

#include "core/pool/dictionary_extensions.h"
#include "localserver/ledger.h"

namespace Vantrel::Kestova::LocalServer {

using namespace model;

// Leaves each configured group in one of three states: removed outside its dates, with its
// progress; kept as it is within the dates that it was made for; or made anew when the dates have
// moved on.
void Ledger::RenewQuests() {
    for (const auto& rules : config.configQuest->configQuestGroups) {
        const auto dates = rules->questGroupCountdown->GetNextDateRange(now);
        if (!dates || !dates->IsWithinRange(now)) {
            player.playerQuestGroups.erase(rules->questGroupID);
            continue;
        }
        auto& group = player.playerQuestGroups[rules->questGroupID];
        if (group && group->questGroupDateRange && group->questGroupDateRange->start == dates->start) continue;

        group = std::make_shared<QuestGroup>();
        group->questGroupID = rules->questGroupID;
        group->questGroupEventType = rules->questGroupEventType;
        group->questGroupCreatedDate = now;
        group->questGroupDateRange = std::make_shared<DateRange>(*dates);
        for (const auto& goal : rules->quests) {
            Quest& quest = *(group->quests[goal->questID] = std::make_shared<Quest>());
            quest.questID = goal->questID;
            quest.questType = NameOf(goal->questType.value());
            quest.questRequirement = goal->questRequirement;
            // The rewards are fixed now by the highest lobby so far, so a player who moves up
            // meets other ones only when the group is next made anew.
            std::tie(quest.questRewardLobbyNum, quest.questRewards) =
                DictionaryExtensions::FloorEntry(goal->questLobbyRewards, player.playerHighestLobbyNum);
        }
    }
}

/// Progress stops at the requirement: the client takes only an exact match as done.
void Ledger::Advance(QuestType type, int64_t steps) {
    for (const auto& [groupID, group] : player.playerQuestGroups) {
        for (const auto& [id, quest] : group->quests) {
            if (quest->questType != NameOf(type)) continue;
            // Owned chips come as a balance, so the best one counts and is not added up. With 1000
            // required and 600 reached, a balance of 400 changes nothing and one of 1500 gives
            // 1000.
            const int64_t progress =
                type == QuestType::OWN_CHIPS ? std::max(quest->questProgress, steps) : quest->questProgress + steps;
            quest->questProgress = std::min(progress, quest->questRequirement);
        }
    }
}

/// Null for a type that the configuration does not offer.
Achievement* Ledger::AchievementOf(AchievementType type) {
    const std::string name(NameOf(type));
    if (!config.configAchievement->configAchievements.contains(name)) return nullptr;
    // The record is made on first use and stays the player's; the pointer answered only borrows
    // it.
    auto& achievement = player.playerAchievements[name];
    if (!achievement) achievement = std::make_shared<Achievement>();
    achievement->achievementType = name;
    return achievement.get();
}

void Ledger::Reach(AchievementType type, int64_t mark) {
    if (Achievement* achievement = AchievementOf(type))
        achievement->achievementProgress = std::max(achievement->achievementProgress, mark);
}

// Unlike a quest's progress, a total is not stopped at a requirement.
void Ledger::Count(AchievementType type, int64_t steps) {
    if (Achievement* achievement = AchievementOf(type)) achievement->achievementProgress += steps;
}

// The run has its own field and the progress keeps the longest one: hit, hit, miss, hit leaves a
// run of 1 and a progress of 2.
void Ledger::Streak(AchievementType type, bool hit) {
    if (Achievement* achievement = AchievementOf(type)) {
        achievement->achievementConsecutiveProgress = hit ? achievement->achievementConsecutiveProgress + 1 : 0;
        Reach(type, achievement->achievementConsecutiveProgress);
    }
}

/// When every tier is claimed, the last stays as "next", which is how the client tells that none is left.
void Ledger::UpdateAchievementTiers() {
    for (const auto& [name, rules] : config.configAchievement->configAchievements) {
        // Each row's key has to be the name of its type, since `AchievementOf` answers null for a
        // name that is not a key.
        Achievement& achievement = *AchievementOf(rules->achievementType.value());
        // Of 3 tiers, 1 claimed gives tier 2 as next, and 3 claimed still give 3.
        achievement.nextTier =
            std::min<int>(achievement.achievementTiersClaimed + 1, static_cast<int>(rules->achievementTiers.size()));
        const auto tier = rules->GetNextTier(achievement.nextTier - 1);
        achievement.nextTierRequirement = tier->tierRequirement;
        achievement.nextTierRewards = tier->tierRewards;
    }
}

}  // namespace Vantrel::Kestova::LocalServer
