// The configuration's sections on what a player can earn: quests, achievements, mails, login rewards and looks.
#pragma once

#include "core/model/inbox.h"
#include "core/model/message.h"

namespace Vantrel::model {

// The argument given to Section must be the struct itself, which is easy to miss when a new
// section starts as a copy of another.
struct ConfigQuest : Section<ConfigQuest> {
    struct QuestProperties {
        WireString questID;
        // Optional, so an absent type stays distinct from the enum's first value.
        std::optional<Quest::QuestType> questType;
        int64_t questRequirement = 0;
        WireMap<int, CurrencyList> questLobbyRewards;  ///< by lobby number

        // Not an override: the nested structs have no base class, so this is an ordinary method,
        // unlike the section's own Describe.
        void Describe(WireFields& f);
    };
    struct QuestGroupProperties {
        WireString questGroupID;
        WireString questGroupEventType;
        // May be null, so test it before asking for a range. A MultiCountdown with an empty list
        // also gives no range.
        std::shared_ptr<MultiCountdown> questGroupCountdown;
        WireList<std::shared_ptr<QuestProperties>> quests;

        void Describe(WireFields& f);
    };

    WireList<std::shared_ptr<QuestGroupProperties>> configQuestGroups;

    void Describe(WireFields& f) override;
};

struct ConfigAchievement : Section<ConfigAchievement> {
    struct AchievementTierProperties {
        int64_t tierRequirement = 0;
        CurrencyList tierRewards;

        void Describe(WireFields& f);
    };
    struct AchievementProperties {
        std::optional<Achievement::AchievementType> achievementType;
        // Order matters: a tier has no id, and GetNextTier is told only how many have been
        // claimed.
        WireList<std::shared_ptr<AchievementTierProperties>> achievementTiers;

        /// Null when all are claimed.
        [[nodiscard]] std::shared_ptr<AchievementTierProperties> GetNextTier(int tiersClaimed) const;
        void Describe(WireFields& f);
    };

    WireMap<std::string, std::shared_ptr<AchievementProperties>> configAchievements;

    void Describe(WireFields& f) override;
};

struct ConfigMail : Section<ConfigMail> {
    int64_t configWelcomeBackMailExpiryMillis = 0;
    WireMap<int, std::shared_ptr<Mail>> configWelcomeBackMails;

    void Describe(WireFields& f) override;
};

struct ConfigLoginReward : Section<ConfigLoginReward> {
    /// A punch card: each occurrence of the countdown is a day, and days count from 1.
    struct LoginRewardGroupProperties {
        WireString loginRewardGroupID;
        // Countdown::GetRecurrence numbers occurrences from 0 while the card's days start at 1, so
        // a number from one must not be used as the other unchanged.
        std::shared_ptr<Countdown> loginRewardCountdown;
        WireString loginRewardMailTitleDisplayID;
        WireString loginRewardMailContentDisplayID;
        int64_t loginRewardMailExpiryMillis = 0;
        bool loginRewardsSequential = false;
        // Keyed by number and not stored as a list, so numbers may be missing between entries.
        WireMap<int, CurrencyList> loginRewards;

        /// Without a countdown it contains no date.
        [[nodiscard]] DateRange GetFullDateRange() const;
        // A result of 0 is ambiguous: it can mean that there is no countdown, or that a recurring
        // countdown has no limit. Check loginRewardCountdown to tell them apart.
        [[nodiscard]] int GetRecurCount() const {
            return loginRewardCountdown ? loginRewardCountdown->countdownRecurCount : 0;
        }
        /// Today's number; -1 outside the card's dates.
        [[nodiscard]] int GetCurrentRecurrence(DateTime now) const;
        /// `sequence` counts the claims, and picks the rewards of a sequential card. Absent when there are none.
        [[nodiscard]] CurrencyList GetRewards(int recurrence, int sequence) const;
        // Uses the index as the map key just as given. It does not look at loginRewardsSequential;
        // choosing between recurrence and sequence belongs to the overload with two arguments.
        [[nodiscard]] CurrencyList GetRewards(int index) const { return loginRewards.ValueOr(index); }
        void Describe(WireFields& f);
    };

    WireMap<std::string, std::shared_ptr<LoginRewardGroupProperties>> configLoginRewardGroups;

    // The returned pointer shares ownership with the map, so the group stays alive for the caller
    // even if the map later drops it. Edits made through it are seen by other holders too.
    [[nodiscard]] std::shared_ptr<LoginRewardGroupProperties> GetLoginRewardGroupProperties(
        std::string_view loginRewardGroupID) const {
        return configLoginRewardGroups.ValueOr(loginRewardGroupID);
    }
    void Describe(WireFields& f) override;
};

struct ConfigFriends : Section<ConfigFriends> {
    int configBaseFriendLimit = 0;
    int configFriendReferralLimit = 0;
    CurrencyList configFriendReferralReward;
    WireMap<int, WireMap<int, CurrencyList>> configFriendGiftRewards;

    void Describe(WireFields& f) override;
};

struct ConfigAvatar : Section<ConfigAvatar> {
    struct BorderTierProperties {
        int64_t maxLevel = 0;
        // A name and not a pointer, so moving on to the next tier takes another lookup.
        WireString nextTierBorder;

        void Describe(WireFields& f);
    };
    struct RandomReward {
        std::shared_ptr<GameCurrency> reward;
        // An object filled through Describe keeps the default, so the weights of such a list add
        // up to 0 and tell nothing about the chances.
        int weight = 0;  ///< the server's own: it never travels

        void Describe(WireFields& f);
    };
    struct RandomRewardProperties {
        WireList<std::shared_ptr<RandomReward>> randomRewards;
        std::shared_ptr<GameCurrency> replacementReward;

        void Describe(WireFields& f);
    };

    WireMap<std::string, WireList<std::string>> configAvatarGroups;
    WireMap<std::string, int64_t> configAvatarReplacementGems;
    WireMap<std::string, std::shared_ptr<BorderTierProperties>> configBorderTiers;
    WireMap<std::string, int64_t> configEmoteReplacementGems;
    WireList<std::string> configBaseEmotes;
    WireMap<std::string, std::shared_ptr<RandomRewardProperties>> configRandomRewardGroups;

    [[nodiscard]] std::shared_ptr<BorderTierProperties> GetBorderTierProperties(std::string_view borderType) const {
        return configBorderTiers.ValueOr(borderType);
    }
    [[nodiscard]] std::shared_ptr<RandomRewardProperties> GetRandomRewardProperties(
        std::string_view rewardGroupName) const {
        return configRandomRewardGroups.ValueOr(rewardGroupName);
    }
    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
