// The field lists of the player and what a player collects.
#include "core/codec/wire_fields.h"
#include "core/model/game_currency.h"
#include "core/model/inbox.h"
#include "core/model/leaderboard.h"
#include "core/model/player.h"

namespace Vantrel::model {

// Serves gains and costs alike, told apart by the sign of `currencyAmount`: the cost of one token
// is -1. The type detail belongs to the type, as with a border, where it says which one.
void GameCurrency::Describe(WireFields& f) {
    f("currencyType", currencyType);
    f("currencyTypeDetail", currencyTypeDetail);
    f("currencySource", currencySource);
    f("currencySourceDetail", currencySourceDetail);
    f("currencyAmount", currencyAmount);
    f("capped", capped);
}

// Held in `Player::playerMails`. Title and content each appear twice, as a display ID and as a
// localised text, and one `mailRewardsClaimed` covers the whole of `mailRewards`.
void Mail::Describe(WireFields& f) {
    f("_id", _id);
    f("mailPlayerID", mailPlayerID);
    f("mailTitleDisplayID", mailTitleDisplayID);
    f("mailContentDisplayID", mailContentDisplayID);
    f("mailLocTitle", mailLocTitle);
    f("mailLocContent", mailLocContent);
    f("mailVariables", mailVariables);
    f("mailSendDate", mailSendDate);
    f("mailExpiryDate", mailExpiryDate);
    f("mailRewards", mailRewards);
    f("mailRewardsClaimed", mailRewardsClaimed);
}

// Progress and requirement are listed side by side, and claiming is a field of its own: a finished
// quest and a claimed one are different states.
void Quest::Describe(WireFields& f) {
    f("questID", questID);
    f("questType", questType);
    f("questProgress", questProgress);
    f("questRequirement", questRequirement);
    f("questRewardLobbyNum", questRewardLobbyNum);
    f("questRewards", questRewards);
    f("questRewardsClaimed", questRewardsClaimed);
}

// The quests are nested under one key, each with its own claim state, while `questGroupCompleted`
// speaks for the group. A claim has to send the group ID and the quest ID to reach one of them.
void QuestGroup::Describe(WireFields& f) {
    f("questGroupID", questGroupID);
    f("questGroupEventType", questGroupEventType);
    f("questGroupCreatedDate", questGroupCreatedDate);
    f("questGroupDateRange", questGroupDateRange);
    f("quests", quests);
    f("questGroupCompleted", questGroupCompleted);
}

// Requirement and rewards are those of the next tier only, and their keys lack the `achievement`
// prefix. What was taken before is in `achievementTiersClaimed`.
void Achievement::Describe(WireFields& f) {
    f("achievementType", achievementType);
    f("achievementProgress", achievementProgress);
    f("achievementConsecutiveProgress", achievementConsecutiveProgress);
    f("nextTier", nextTier);
    f("achievementTiersClaimed", achievementTiersClaimed);
    f("nextTierRequirement", nextTierRequirement);
    f("nextTierRewards", nextTierRewards);
}

// Has only the group ID and what was claimed. The rewards themselves are not part of the player's
// record, so showing them takes another source.
void LoginRewardGroup::Describe(WireFields& f) {
    f("loginRewardGroupID", loginRewardGroupID);
    f("loginRewardRecurrenceClaimed", loginRewardRecurrenceClaimed);
}

// Not part of the `Player` list. It has a send date and an expiry date like `Mail`, but no rewards
// and no claim state.
void Announcement::Describe(WireFields& f) {
    f("_id", _id);
    f("announcementPlatforms", announcementPlatforms);
    f("announcementLocBanner", announcementLocBanner);
    f("announcementLocText", announcementLocText);
    f("announcementSendDate", announcementSendDate);
    f("announcementExpiryDate", announcementExpiryDate);
    f("announcementTargetUrl", announcementTargetUrl);
}

// Uses some of the same key names as `Player`, yet does not call `Player::Describe`: a leaderboard
// row is a small list of its own. More about the player goes under the nested `playerData` key.
void LeaderboardPlayer::Describe(WireFields& f) {
    f("_id", _id);
    f("playerName", playerName);
    f("playerAvatar", playerAvatar);
    f("excluded", excluded);
    f("playerData", playerData);
    f("leaderboardRank", leaderboardRank);
    f("leaderboardScore", leaderboardScore);
    f("leaderboardNextRankScore", leaderboardNextRankScore);
    f("leaderboardUpdated", leaderboardUpdated);
}

// Rank rewards and score rewards are separate keys, but a single `rewardsGiven` and one date stand
// for both.
void LeaderboardReward::Describe(WireFields& f) {
    f("_id", _id);
    f("leaderboardPlayer", leaderboardPlayer);
    f("leaderboardRankRewards", leaderboardRankRewards);
    f("leaderboardScoreRewards", leaderboardScoreRewards);
    f("rewardsGiven", rewardsGiven);
    f("rewardsGivenDate", rewardsGivenDate);
}

// The first three places are three flat keys here, where `PlayerMatchStats` and `YearInReviewData`
// use a map from rank to count.
void HallOfChampion::Describe(WireFields& f) {
    f("_id", _id);
    f("playerName", playerName);
    f("playerAvatar", playerAvatar);
    f("updated", updated);
    f("playerRank1Count", playerRank1Count);
    f("playerRank2Count", playerRank2Count);
    f("playerRank3Count", playerRank3Count);
}

// Border and sparkle levels are plain values. In `Player` the level has to be looked up in
// `playerBorders` or `playerSparkles` by name, and this list contains neither map.
void HallOfFamePlayer::Describe(WireFields& f) {
    f("_id", _id);
    f("playerName", playerName);
    f("playerAvatar", playerAvatar);
    f("playerFrame", playerFrame);
    f("playerEquippedBorderLevel", playerEquippedBorderLevel);
    f("playerEquippedSparkle", playerEquippedSparkle);
    f("playerEquippedSparkleLevel", playerEquippedSparkleLevel);
}

// One tournament season with its display settings; the players are nested under `players` and
// follow the list above.
void HallOfFame::Describe(WireFields& f) {
    f("_id", _id);
    f("timestamp", timestamp);
    f("colour", colour);
    f("icon", icon);
    f("tournamentName", tournamentName);
    f("tournamentSeason", tournamentSeason);
    f("display", display);
    f("players", players);
}

// Gives the 22 fields in the order the header declares them, which makes a missing one easy to
// spot. Both the overall stats and those of each lobby use this list, so a new key appears in
// both.
void PlayerMatchStats::Describe(WireFields& f) {
    f("matchesPlayed", matchesPlayed);
    f("matchesWon", matchesWon);
    f("movingWinRate", movingWinRate);
    f("matchPlayerRankCounts", matchPlayerRankCounts);
    f("matchesGamed", matchesGamed);
    f("matchesBurnt", matchesBurnt);
    f("currentWinStreak", currentWinStreak);
    f("highestWinStreak", highestWinStreak);
    f("currentLoseStreak", currentLoseStreak);
    f("highestLoseStreak", highestLoseStreak);
    f("biggestWin", biggestWin);
    f("biggestLoss", biggestLoss);
    f("highestZibInAWin", highestZibInAWin);
    f("highestZibPlayed", highestZibPlayed);
    f("highestPointDiff", highestPointDiff);
    f("totalPointRemaining", totalPointRemaining);
    f("longestRunPlayed", longestRunPlayed);
    f("longestSetPlayed", longestSetPlayed);
    f("highestStartingJokers", highestStartingJokers);
    f("matchesWonWithoutJokers", matchesWonWithoutJokers);
    f("totalStartingJokers", totalStartingJokers);
    f("legendWins", legendWins);
}

// Short keys such as `purchased` are enough here, as the entry is nested and its keys do not mix
// with those of `Player`.
void Player::TimeLimitedExchange::Describe(WireFields& f) {
    f("purchased", purchased);
    f("lastPurchase", lastPurchase);
}

// `attempts` is the number behind `GetWeekdayChampionAttempts`, which gives 0 when a whole entry
// is missing.
void Player::WeekdayChampionLobby::Describe(WireFields& f) {
    f("score", score);
    f("attempts", attempts);
}

// The lobbies are nested under their lobby type, and `dayScore` is listed as a value of its own,
// not as their sum.
void Player::WeekdayChampionDay::Describe(WireFields& f) {
    f("dayLobbies", dayLobbies);
    f("dayScore", dayScore);
}

// Reached only through the `playerYearInReview` pointer, which is null by default.
void Player::YearInReviewData::Describe(WireFields& f) {
    f("tournamentRankCounts", tournamentRankCounts);
    f("tournamentParticipations", tournamentParticipations);
    f("highestTournamentRank", highestTournamentRank);
}

// Follows the order of the members in the header, so the two can be compared side by side. Only
// stored fields are listed: the results of methods, such as the VIP status or the spins used
// today, depend on `now` and are worked out when asked.
void Player::Describe(WireFields& f) {
    f("_id", _id);
    f("playerLoginPlatforms", playerLoginPlatforms);
    f("playerCohort", playerCohort);
    f("playerRetentionDay", playerRetentionDay);
    f("playerCreatedDate", playerCreatedDate);
    f("playerLastLoginDate", playerLastLoginDate);
    f("playerUpdatedDate", playerUpdatedDate);
    f("playerTableID", playerTableID);
    f("playerListeningPrivateRoomID", playerListeningPrivateRoomID);
    f("playerFCMToken", playerFCMToken);
    f("playerLanguage", playerLanguage);
    f("playerCardDisplay", playerCardDisplay);
    f("playerSecret", playerSecret);
    // The raw number is listed, not the answers drawn from it. Its sign and the value of
    // `kBossBot` carry all the bot checks.
    f("playerBot", playerBot);
    f("playerCanRename", playerCanRename);
    f("playerFreeRename", playerFreeRename);
    f("playerPaidRenameCount", playerPaidRenameCount);
    f("playerName", playerName);
    f("playerAvatar", playerAvatar);
    f("playerFBPicture", playerFBPicture);
    f("playerUnlockedAvatars", playerUnlockedAvatars);
    f("playerLocalTimeOffset", playerLocalTimeOffset);
    f("playerLocalTimeOffsetUpdated", playerLocalTimeOffsetUpdated);
    f("playerFirstTopupDate", playerFirstTopupDate);
    f("playerLastTopupDate", playerLastTopupDate);
    f("playerTotalTopupUSCents", playerTotalTopupUSCents);
    f("playerTotalTopupCount", playerTotalTopupCount);
    f("playerAdsWatched", playerAdsWatched);
    f("playerAdsTrackingStatus", playerAdsTrackingStatus);
    f("playerAdsTrackingPrompted", playerAdsTrackingPrompted);
    f("playerAdsTrackingPromptDate", playerAdsTrackingPromptDate);
    f("playerShowBannerAds", playerShowBannerAds);
    f("playerShowInterstitialAds", playerShowInterstitialAds);
    f("playerCurrentLobbyNum", playerCurrentLobbyNum);
    f("playerHighestLobbyNum", playerHighestLobbyNum);
    f("playerHighestLobbyReachedDate", playerHighestLobbyReachedDate);
    f("playerChips", playerChips);
    f("playerHighestChips", playerHighestChips);
    f("playerGems", playerGems);
    f("playerHighestGems", playerHighestGems);
    f("playerCashGems", playerCashGems);
    f("playerExp", playerExp);
    f("playerExpToLevel", playerExpToLevel);
    f("playerLevel", playerLevel);
    f("playerRating", playerRating);
    f("playerRank", playerRank);
    f("playerHighestRank", playerHighestRank);
    f("playerRatingReset", playerRatingReset);
    f("playerImmortalWeeklyMatches", playerImmortalWeeklyMatches);
    f("playerChampionCount", playerChampionCount);
    // Stamina and capacity are sent as two numbers; the percentage is worked out in `GetCurrency`
    // and has no key.
    f("playerStamina", playerStamina);
    f("playerStaminaCapacity", playerStaminaCapacity);
    f("playerStaminaMaxCapacity", playerStaminaMaxCapacity);
    f("playerStaminaRegenDuration", playerStaminaRegenDuration);
    f("playerLastStaminaRegen", playerLastStaminaRegen);
    f("playerChipBoostToken", playerChipBoostToken);
    f("playerSmallMaryToken", playerSmallMaryToken);
    // The two counts and the reset time in the next lines belong together. Without the reset time,
    // `SpinsToday` would keep returning the old counts on the following day.
    f("playerSmallMaryDailyFreeSpinCount", playerSmallMaryDailyFreeSpinCount);
    f("playerSmallMaryDailyPaidSpinCount", playerSmallMaryDailyPaidSpinCount);
    f("playerNextSmallMaryDailyReset", playerNextSmallMaryDailyReset);
    // `HasVIPMembership` needs both this and `playerVIPMembershipEndDate`; with either one missing
    // at its default, the answer is false.
    f("playerVIPMembershipDays", playerVIPMembershipDays);
    f("playerNextVIPMembershipDailyReset", playerNextVIPMembershipDailyReset);
    f("playerVIPMembershipEndDate", playerVIPMembershipEndDate);
    f("playerInvestmentPackDays", playerInvestmentPackDays);
    f("playerNextInvestmentPackDailyReset", playerNextInvestmentPackDailyReset);
    f("playerInvestmentPackEndDate", playerInvestmentPackEndDate);
    // A map from border to level. The equipped border is a separate key, so its level has to be
    // looked up here.
    f("playerBorders", playerBorders);
    f("playerEquippedBorder", playerEquippedBorder);
    f("playerSparkles", playerSparkles);
    f("playerEquippedSparkle", playerEquippedSparkle);
    f("playerTournamentChips18Jokers", playerTournamentChips18Jokers);
    f("playerTournamentChips18JokersReset", playerTournamentChips18JokersReset);
    f("playerTournament18JokersLoseStreak", playerTournament18JokersLoseStreak);
    f("playerTournamentChipsTileSwap", playerTournamentChipsTileSwap);
    f("playerTournamentChipsTileSwapMilestone", playerTournamentChipsTileSwapMilestone);
    f("playerTournamentChipsTileSwapReset", playerTournamentChipsTileSwapReset);
    f("playerTournamentTileSwapLoseStreak", playerTournamentTileSwapLoseStreak);
    f("playerTournamentChipsBomb", playerTournamentChipsBomb);
    f("playerTournamentChipsBombReset", playerTournamentChipsBombReset);
    f("playerTournamentBombLoseStreak", playerTournamentBombLoseStreak);
    f("playerBossChallengeLevel", playerBossChallengeLevel);
    f("playerBossChallengeProgress", playerBossChallengeProgress);
    f("playerBossChallengeRequirement", playerBossChallengeRequirement);
    f("playerBossChallengeReset", playerBossChallengeReset);
    f("playerBossChallengeEndDate", playerBossChallengeEndDate);
    f("playerBossChallengeStat", playerBossChallengeStat);
    f("playerMails", playerMails);
    // Two keys for the same kind of stats: one object over all matches, then a map by lobby ID.
    f("playerOverallMatchStats", playerOverallMatchStats);
    f("playerLobbyMatchStats", playerLobbyMatchStats);
    f("playerLeaderboardWinRateMatches", playerLeaderboardWinRateMatches);
    f("playerLeaderboardWinRateWins", playerLeaderboardWinRateWins);
    f("playerLeaderboardWinRateReset", playerLeaderboardWinRateReset);
    f("playerDemotionPackQualificationMatches", playerDemotionPackQualificationMatches);
    f("playerDemotionPackLobbyNum", playerDemotionPackLobbyNum);
    f("playerCurrentDemotionPacksBought", playerCurrentDemotionPacksBought);
    f("playerDemotionPackCountdownEndDate", playerDemotionPackCountdownEndDate);
    f("playerDemotionPackCooldownEndDate", playerDemotionPackCooldownEndDate);
    f("playerRecoveryPackLobbyNum", playerRecoveryPackLobbyNum);
    f("playerCurrentRecoveryPacksBought", playerCurrentRecoveryPacksBought);
    f("playerRecoveryPackCountdownEndDate", playerRecoveryPackCountdownEndDate);
    f("playerRecoveryPackCooldownEndDate", playerRecoveryPackCooldownEndDate);
    // The map key names the exchange, since the entry lists only the count and the last purchase.
    f("playerTimeLimitedExchangePurchases", playerTimeLimitedExchangePurchases);
    // The deepest nesting in the record: groups by key, quests in each group, and rewards in each
    // quest.
    f("playerQuestGroups", playerQuestGroups);
    f("playerAchievements", playerAchievements);
    f("playerLoginRewards", playerLoginRewards);
    f("playerFriendLimit", playerFriendLimit);
    f("playerFriends", playerFriends);
    f("playerFriendRequestsSent", playerFriendRequestsSent);
    f("playerFriendReferrals", playerFriendReferrals);
    f("playerReferrerID", playerReferrerID);
    f("playerFriendGiftSentYesterday", playerFriendGiftSentYesterday);
    f("playerFriendGiftSentToday", playerFriendGiftSentToday);
    f("playerFriendGiftRewardClaimed", playerFriendGiftRewardClaimed);
    f("playerFriendGiftDailyReset", playerFriendGiftDailyReset);
    f("playerNextFriendGiftDailyReset", playerNextFriendGiftDailyReset);
    f("playerBossLevel", playerBossLevel);
    f("playerBossHP", playerBossHP);
    f("playerBossSpawnGauge", playerBossSpawnGauge);
    f("playerBossRewardClaimed", playerBossRewardClaimed);
    f("playerBossReset", playerBossReset);
    f("playerBossEndDate", playerBossEndDate);
    // Listed with the week's score and its reset date, and these three are read together: without
    // the date, `CheckWeekdayChampionReset` would report the days as out of date during any
    // running week.
    f("playerWeekdayChampionDays", playerWeekdayChampionDays);
    f("playerWeekdayChampionWeekScore", playerWeekdayChampionWeekScore);
    f("playerWeekdayChampionWeekReset", playerWeekdayChampionWeekReset);
    f("playerBaWangTokens", playerBaWangTokens);
    // Serves `CheckBaWangReset` in the same way; an empty date counts as never reset.
    f("playerBaWangReset", playerBaWangReset);
    f("playerPromoCode", playerPromoCode);
    f("playerPromoCodeReferrals", playerPromoCodeReferrals);
    f("playerYearInReview", playerYearInReview);
    f("playerUnlockedEmotes", playerUnlockedEmotes);
    f("playerPrivateRoomKeys", playerPrivateRoomKeys);
}

}  // namespace Vantrel::model
