// The server's whole record of one account. The client never edits it: each newer one replaces the last.
#pragma once

#include "core/model/event.h"
#include "core/model/inbox.h"

namespace Vantrel::model {

// Declared only, as the methods below take it by reference. `player.cpp` includes the full type
// because it reads the settings.
struct GameConfig;

// One shape for two uses: a player has one of these over all matches and one for each lobby ID in
// a map.
struct PlayerMatchStats : Model {
    int matchesPlayed = 0;
    int matchesWon = 0;
    // The one fractional value here. It is stored as received and not worked out from the two
    // counts above.
    double movingWinRate = 0;
    // Keyed by finishing place, the key that `GetMatchPlayerRankCounts` looks up.
    WireMap<int, int> matchPlayerRankCounts = kPresent;
    int matchesGamed = 0;
    int matchesBurnt = 0;
    int currentWinStreak = 0;
    int highestWinStreak = 0;
    int currentLoseStreak = 0;
    int highestLoseStreak = 0;
    int64_t biggestWin = 0;
    int64_t biggestLoss = 0;
    int highestZibInAWin = 0;
    int highestZibPlayed = 0;
    int highestPointDiff = 0;
    int totalPointRemaining = 0;
    int longestRunPlayed = 0;
    int longestSetPlayed = 0;
    int highestStartingJokers = 0;
    int matchesWonWithoutJokers = 0;
    int totalStartingJokers = 0;
    int legendWins = 0;

    /// How often the player finished in that place.
    [[nodiscard]] int GetMatchPlayerRankCounts(int rank) const { return matchPlayerRankCounts.ValueOr(rank); }
    void Describe(WireFields& f);
};

// Holds values as they were when the record was made. Anything that runs out or resets with time
// should be read through the methods that take `now`, since the plain fields do not change when a
// date passes.
struct Player : Model {
    // Negative on purpose of the sign tests below: a boss answers true to `IsBot` and
    // `IsTemporaryBot` as well as `IsBoss`, and false to `IsPersistentBot`.
    static constexpr int kBossBot = -100;

    // One entry of `playerTimeLimitedExchangePurchases`; the exchange is known only by its key in
    // that map, not by a field in here.
    struct TimeLimitedExchange {
        int purchased = 0;
        std::optional<DateTime> lastPurchase;

        void Describe(WireFields& f);
    };
    // Innermost level of the weekday champion data: day, then lobby type, then this.
    // `GetWeekdayChampionAttempts` walks that path.
    struct WeekdayChampionLobby {
        int64_t score = 0;
        int attempts = 0;

        void Describe(WireFields& f);
    };
    struct WeekdayChampionDay {
        WireMap<std::string, std::shared_ptr<WeekdayChampionLobby>> dayLobbies = kPresent;
        // Kept apart from the lobby scores: `GetPlayerWeekdayChampionDayScore` returns this number
        // and does not add up the lobbies.
        int64_t dayScore = 0;

        void Describe(WireFields& f);
    };
    struct YearInReviewData {
        // Starts without `kPresent`, unlike the other maps in this header.
        WireMap<int, int> tournamentRankCounts;
        int tournamentParticipations = 0;
        int highestTournamentRank = 0;

        void Describe(WireFields& f);
    };

    WireString _id;
    // The only list of the player that is not started with `kPresent`.
    WireList<std::string> playerLoginPlatforms;
    int playerCohort = 0;
    int playerRetentionDay = 0;
    DateTime playerCreatedDate;
    DateTime playerLastLoginDate;
    DateTime playerUpdatedDate;
    WireString playerTableID;
    WireString playerListeningPrivateRoomID;
    WireString playerFCMToken;
    WireString playerLanguage;
    WireString playerCardDisplay;  ///< "TILES", or anything else for cards
    WireString playerSecret;
    int playerBot = 0;  ///< 0 for a person; see `IsBot` and its like

    bool playerCanRename = true;
    bool playerFreeRename = true;
    int playerPaidRenameCount = 0;
    WireString playerName;
    WireString playerAvatar;
    WireString playerFBPicture;
    WireList<std::string> playerUnlockedAvatars = kPresent;
    int playerLocalTimeOffset = 0;
    std::optional<DateTime> playerLocalTimeOffsetUpdated;

    std::optional<DateTime> playerFirstTopupDate;
    std::optional<DateTime> playerLastTopupDate;
    // A whole number of cents, so 4.99 dollars is 499.
    int64_t playerTotalTopupUSCents = 0;
    int playerTotalTopupCount = 0;
    int playerAdsWatched = 0;
    bool playerAdsTrackingStatus = false;
    int playerAdsTrackingPrompted = 0;
    std::optional<DateTime> playerAdsTrackingPromptDate;
    bool playerShowBannerAds = false;
    bool playerShowInterstitialAds = false;

    int playerCurrentLobbyNum = 0;
    int playerHighestLobbyNum = 0;
    std::optional<DateTime> playerHighestLobbyReachedDate;

    int64_t playerChips = 0;
    int64_t playerHighestChips = 0;
    int64_t playerGems = 0;
    int64_t playerHighestGems = 0;
    int64_t playerCashGems = 0;
    int64_t playerExp = 0;
    int64_t playerExpToLevel = 0;
    int64_t playerLevel = 1;
    int64_t playerRating = 0;
    int64_t playerRank = 1;
    int64_t playerHighestRank = 1;
    // Starts at the earliest date instead of empty, unlike the other optional dates here. A test
    // for presence is therefore true even on a new record, and comparisons put it before any real
    // date.
    std::optional<DateTime> playerRatingReset = DateTime::MinValue();
    int playerImmortalWeeklyMatches = 0;
    int playerChampionCount = 0;

    int64_t playerStamina = 0;
    // Starts at 0, the case for which `GetCurrency` returns a stamina percentage of 0 instead of
    // dividing.
    int64_t playerStaminaCapacity = 0;
    int64_t playerStaminaMaxCapacity = 0;
    int64_t playerStaminaRegenDuration = 0;
    DateTime playerLastStaminaRegen;

    int64_t playerChipBoostToken = 0;
    int64_t playerSmallMaryToken = 0;
    // Used free spins, valid until `playerNextSmallMaryDailyReset`. Read it through
    // `GetCurrentSmallMaryFreeSpinCount`, or yesterday's count may be taken for today's.
    int playerSmallMaryDailyFreeSpinCount = 0;
    int playerSmallMaryDailyPaidSpinCount = 0;
    // Covers the free and the paid count together. While it is empty, neither count is ever taken
    // as reset.
    std::optional<DateTime> playerNextSmallMaryDailyReset;

    // Not enough on its own to prove a membership: `HasVIPMembership` also wants
    // `playerVIPMembershipEndDate` to lie ahead. The investment pack below follows the same rule
    // with its own fields.
    int64_t playerVIPMembershipDays = 0;
    std::optional<DateTime> playerNextVIPMembershipDailyReset;
    std::optional<DateTime> playerVIPMembershipEndDate;
    int64_t playerInvestmentPackDays = 0;
    std::optional<DateTime> playerNextInvestmentPackDailyReset;
    std::optional<DateTime> playerInvestmentPackEndDate;

    WireMap<std::string, int64_t> playerBorders = kPresent;  ///< the level of each frame owned
    WireString playerEquippedBorder;
    WireMap<std::string, int64_t> playerSparkles = kPresent;
    WireString playerEquippedSparkle;

    int64_t playerTournamentChips18Jokers = 0;
    std::optional<DateTime> playerTournamentChips18JokersReset;
    int playerTournament18JokersLoseStreak = 0;
    int64_t playerTournamentChipsTileSwap = 0;
    int64_t playerTournamentChipsTileSwapMilestone = 0;
    std::optional<DateTime> playerTournamentChipsTileSwapReset;
    int playerTournamentTileSwapLoseStreak = 0;
    int64_t playerTournamentChipsBomb = 0;
    std::optional<DateTime> playerTournamentChipsBombReset;
    int playerTournamentBombLoseStreak = 0;

    // Level and progress can also be read through `GetCurrency`, although they are not balances to
    // spend.
    int playerBossChallengeLevel = 0;
    int64_t playerBossChallengeProgress = 0;
    int64_t playerBossChallengeRequirement = 0;
    std::optional<DateTime> playerBossChallengeReset;
    std::optional<DateTime> playerBossChallengeEndDate;
    WireMap<std::string, int64_t> playerBossChallengeStat = kPresent;

    WireMap<std::string, std::shared_ptr<Mail>> playerMails = kPresent;
    // Each new record gets its own object, so a fresh player has zeroed stats and no null here.
    // Copying a `Player` copies the pointer, and both copies then share the same stats.
    std::shared_ptr<PlayerMatchStats> playerOverallMatchStats = std::make_shared<PlayerMatchStats>();
    WireMap<std::string, std::shared_ptr<PlayerMatchStats>> playerLobbyMatchStats = kPresent;  ///< by lobby id
    int playerLeaderboardWinRateMatches = 0;
    int playerLeaderboardWinRateWins = 0;
    std::optional<DateTime> playerLeaderboardWinRateReset;

    int playerDemotionPackQualificationMatches = 0;
    int playerDemotionPackLobbyNum = 0;
    int playerCurrentDemotionPacksBought = 0;
    std::optional<DateTime> playerDemotionPackCountdownEndDate;
    std::optional<DateTime> playerDemotionPackCooldownEndDate;
    int playerRecoveryPackLobbyNum = 0;
    int playerCurrentRecoveryPacksBought = 0;
    std::optional<DateTime> playerRecoveryPackCountdownEndDate;
    std::optional<DateTime> playerRecoveryPackCooldownEndDate;
    WireMap<std::string, std::shared_ptr<TimeLimitedExchange>> playerTimeLimitedExchangePurchases = kPresent;

    WireMap<std::string, std::shared_ptr<QuestGroup>> playerQuestGroups = kPresent;
    WireMap<std::string, std::shared_ptr<Achievement>> playerAchievements = kPresent;
    WireMap<std::string, std::shared_ptr<LoginRewardGroup>> playerLoginRewards = kPresent;

    int playerFriendLimit = 0;
    WireList<std::string> playerFriends = kPresent;
    WireList<std::string> playerFriendRequestsSent = kPresent;
    int playerFriendReferrals = 0;
    WireString playerReferrerID;
    std::optional<DateTime> playerFriendGiftSentYesterday;
    std::optional<DateTime> playerFriendGiftSentToday;
    bool playerFriendGiftRewardClaimed = false;
    std::optional<DateTime> playerFriendGiftDailyReset;
    std::optional<DateTime> playerNextFriendGiftDailyReset;

    int playerBossLevel = 0;
    int64_t playerBossHP = 0;
    int playerBossSpawnGauge = 0;
    int playerBossRewardClaimed = 0;
    std::optional<DateTime> playerBossReset;
    std::optional<DateTime> playerBossEndDate;

    // Two lookups may fail here, the day and then the lobby type inside it; the getters turn
    // either into 0.
    WireMap<int, std::shared_ptr<WeekdayChampionDay>> playerWeekdayChampionDays = kPresent;  ///< by the day's subseason
    int64_t playerWeekdayChampionWeekScore = 0;
    // Tells which week the days and scores above belong to. `CheckWeekdayChampionReset` compares
    // it with the running week, and an empty value counts as out of date.
    std::optional<DateTime> playerWeekdayChampionWeekReset;
    int64_t playerBaWangTokens = 0;
    std::optional<DateTime> playerBaWangReset;

    WireString playerPromoCode;
    int playerPromoCodeReferrals = 0;
    // Null unless filled, so test it before reading, in contrast to `playerOverallMatchStats`.
    std::shared_ptr<YearInReviewData> playerYearInReview;
    WireList<std::string> playerUnlockedEmotes = kPresent;
    int64_t playerPrivateRoomKeys = 0;

    Player() = default;
    // Explicit because the last two arguments have defaults: otherwise a lone ID string could turn
    // into a `Player` unnoticed.
    explicit Player(WireString playerID, WireString name = {}, WireString avatar = {});
    [[nodiscard]] static std::shared_ptr<Player> FromData(std::string_view playerData);

    [[nodiscard]] bool IsBot() const { return playerBot != 0; }
    // The sign of `playerBot` separates the two kinds of bot: above zero is persistent, below zero
    // temporary, and zero is neither.
    [[nodiscard]] bool IsPersistentBot() const { return playerBot > 0; }
    [[nodiscard]] bool IsTemporaryBot() const { return playerBot < 0; }
    [[nodiscard]] bool IsBoss() const { return playerBot == kBossBot; }
    [[nodiscard]] bool HasVIPMembership(DateTime now) const;
    [[nodiscard]] bool HasInvestmentPack(DateTime now) const;

    /// 0 for sparkles, room keys and the chips of the tile-swap and bomb tournaments: read their fields instead.
    [[nodiscard]] int64_t GetCurrency(GameCurrency::CurrencyType type, std::string_view typeDetail = {}) const;
    // Reads through `GetCurrency`, so a type for which that returns 0 passes only with an amount
    // of 0 or less.
    [[nodiscard]] bool HasEnoughCurrency(GameCurrency::CurrencyType type, std::string_view typeDetail,
                                         int64_t amount) const;
    [[nodiscard]] bool HasMoreCurrency(GameCurrency::CurrencyType type, std::string_view typeDetail,
                                       int64_t amount) const;

    [[nodiscard]] int GetCurrentSmallMaryFreeSpinCount(const GameConfig& config, DateTime now) const;
    [[nodiscard]] int GetCurrentSmallMaryPaidSpinCount(const GameConfig& config, DateTime now) const;
    [[nodiscard]] int GetSmallMaryDailyFreeSpins(const GameConfig& config, DateTime now) const;
    [[nodiscard]] bool HasEnoughSmallMaryToken(int64_t amount) const { return playerSmallMaryToken >= amount; }
    /// A free spin, else a token, else gems; null when gems have no price.
    [[nodiscard]] std::shared_ptr<GameCurrency> GetSmallMarySpinCost(const GameConfig& config, DateTime now) const;

    // `day` is the map's key and not a calendar date; `lobbyType` is the key inside that day.
    [[nodiscard]] int GetWeekdayChampionAttempts(int day, std::string_view lobbyType) const;
    [[nodiscard]] int64_t GetPlayerWeekdayChampionDayScore(int day) const;
    /// Whether the record's data belongs to an earlier occurrence than the running one.
    [[nodiscard]] bool CheckWeekdayChampionReset(const std::optional<EventDateRange>& week, const GameConfig& config,
                                                 DateTime now) const;
    [[nodiscard]] bool CheckBaWangReset(const std::optional<EventDateRange>& range, const GameConfig& config,
                                        DateTime now) const;
    // The list is in `player_fields.cpp` and is kept by hand. A member added above is left out of
    // it until a line is added there.
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
