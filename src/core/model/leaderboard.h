// How players compare: leaderboard rows, and the halls of fame and of champions.
#pragma once

#include "core/codec/wire_value.h"
#include "core/model/game_currency.h"

namespace Vantrel::model {

struct RummyLeaderboard {
    NESTED_ENUM(LeaderboardType, LEADERBOARD_PLAYER_CHIPS, LEADERBOARD_PLAYER_RATING, LEADERBOARD_CHIPS_WON,
                LEADERBOARD_CHIPS_WON_HIGH_SCORE, LEADERBOARD_SINGLE_MATCH_CHIPS_WON, LEADERBOARD_WIN_RATE,
                LEADERBOARD_TOURNAMENT_18JOKERS, LEADERBOARD_TOURNAMENT_TILESWAP, LEADERBOARD_TOURNAMENT_BOMB,
                LEADERBOARD_BOSS, LEADERBOARD_BOSS_CHALLENGE, LEADERBOARD_WEEKDAY_CHAMPION_DAY,
                LEADERBOARD_WEEKDAY_CHAMPION_WEEK, LEADERBOARD_BAWANG);
};

struct LeaderboardPlayer : Model {
    WireString _id;
    WireString playerName;
    WireString playerAvatar;
    bool excluded = false;
    WireMap<std::string, WireValue> playerData;
    int leaderboardRank = -1;
    int64_t leaderboardScore = 0;
    int64_t leaderboardNextRankScore = -1;
    std::optional<DateTime> leaderboardUpdated;

    void Describe(WireFields& f);
};

struct LeaderboardReward : Model {
    WireString _id;
    std::shared_ptr<LeaderboardPlayer> leaderboardPlayer;
    CurrencyList leaderboardRankRewards;
    CurrencyList leaderboardScoreRewards;
    bool rewardsGiven = false;
    std::optional<DateTime> rewardsGivenDate;

    void Describe(WireFields& f);
};

struct HallOfChampion : Model {
    WireString _id;
    WireString playerName;
    WireString playerAvatar;
    std::optional<DateTime> updated;
    int playerRank1Count = 0;
    int playerRank2Count = 0;
    int playerRank3Count = 0;

    void Describe(WireFields& f);
};

struct HallOfFamePlayer : Model {
    WireString _id;
    WireString playerName;
    WireString playerAvatar;
    WireString playerFrame;
    int64_t playerEquippedBorderLevel = 0;
    WireString playerEquippedSparkle;
    int64_t playerEquippedSparkleLevel = 0;

    void Describe(WireFields& f);
};

/// The winners of one tournament season.
struct HallOfFame : Model {
    WireString _id;
    std::optional<DateTime> timestamp;
    WireString colour;
    WireString icon;
    WireString tournamentName;
    int tournamentSeason = -1;
    bool display = true;
    WireList<std::shared_ptr<HallOfFamePlayer>> players;

    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
