// What a player collects and is told: mails, quests, achievements, login rewards and announcements.
// Fields with `Loc` in their name hold a text for each language code.
#pragma once

#include "core/codec/wire_value.h"
#include "core/model/countdown.h"
#include "core/model/game_currency.h"

namespace Vantrel::model {

struct Mail : Model {
    WireString _id;
    WireString mailPlayerID;
    WireString mailTitleDisplayID;
    WireString mailContentDisplayID;
    WireMap<std::string, std::string> mailLocTitle;
    WireMap<std::string, std::string> mailLocContent;
    WireMap<std::string, WireValue> mailVariables;
    std::optional<DateTime> mailSendDate = DateTime::Now();
    std::optional<DateTime> mailExpiryDate;
    CurrencyList mailRewards;
    bool mailRewardsClaimed = false;

    void Describe(WireFields& f);
};

struct Quest : Model {
    NESTED_ENUM(QuestType, COLLECT_MYSTERY_GIFT, PLAY_3P_MATCH, PLAY_4P_MATCH, WIN_MATCH, MAKE_ZIB_MULTIPLIER,
                USE_CHIP_BOOST, PLAY_TOURNAMENT_MATCH, OWN_CHIPS, COMPLETE_QUEST);

    WireString questID;
    WireString questType;
    int64_t questProgress = 0;
    int64_t questRequirement = 0;
    int questRewardLobbyNum = 0;
    CurrencyList questRewards;
    bool questRewardsClaimed = false;

    void Describe(WireFields& f);
};

struct QuestGroup : Model {
    WireString questGroupID;
    WireString questGroupEventType;
    std::optional<DateTime> questGroupCreatedDate = DateTime::MinValue();
    std::shared_ptr<DateRange> questGroupDateRange;
    WireMap<std::string, std::shared_ptr<Quest>> quests = kPresent;
    bool questGroupCompleted = false;

    void Describe(WireFields& f);
};

struct Achievement : Model {
    NESTED_ENUM(AchievementType, HIGHEST_PLAYER_LEVEL, HIGHEST_LOBBY_NUM, HIGHEST_PLAYER_RANK, HIGHEST_PLAYER_CHIPS,
                BIGGEST_WIN, TOTAL_ZIB_MULTIPLIERS_MADE, TOTAL_MATCHES_PLAYED, HIGHEST_ZIB_IN_A_WIN,
                HIGHEST_STARTING_JOKERS, HIGHEST_ZIB_PLAYED, LONGEST_RUN_PLAYED, LONGEST_SET_PLAYED,
                MOST_JOKERS_IN_A_MOVE, CONSECUTIVE_MATCHES_FIRST_PLACE, CONSECUTIVE_MATCHES_GAMED,
                TOTAL_MATCHES_WON_WITHOUT_JOKERS, HIGHEST_MELDS_PLAYED, TOTAL_MATCHES_ALL_OPPONENTS_DEMOTED,
                TOTAL_MATCHES_ALL_PLAYERS_TIE, TOTAL_MATCHES_0_CHIPS_WON, CONSECUTIVE_MATCHES_WITHOUT_JOKERS,
                LINK_TO_FACEBOOK, CHANGE_BORDER_OR_AVATAR, HIGHEST_RANKED_CHIPS_WON, HIGHEST_RANKED_BIGGEST_WIN,
                HIGHEST_RANKED_PLAYER_CHIPS, COLLECT_BORDERS);

    WireString achievementType;
    int64_t achievementProgress = 0;
    int64_t achievementConsecutiveProgress = 0;
    int nextTier = 0;
    int achievementTiersClaimed = 0;
    int64_t nextTierRequirement = 0;
    CurrencyList nextTierRewards;

    void Describe(WireFields& f);
};

struct LoginRewardGroup : Model {
    WireString loginRewardGroupID;
    WireList<int> loginRewardRecurrenceClaimed = kPresent;  ///< days, counted from 1

    [[nodiscard]] bool IsRecurrenceClaimed(int recurrence) const;
    void Describe(WireFields& f);
};

struct Announcement : Model {
    WireString _id;
    WireList<std::string> announcementPlatforms;
    WireMap<std::string, std::string> announcementLocBanner;
    WireMap<std::string, std::string> announcementLocText;
    std::optional<DateTime> announcementSendDate = DateTime::MinValue();
    std::optional<DateTime> announcementExpiryDate = DateTime::MinValue();
    WireString announcementTargetUrl;

    /// It has its platforms, both dates, and a banner and a text in English.
    [[nodiscard]] bool IsValidAnnouncement() const;
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
