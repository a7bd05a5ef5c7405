// The field lists of the schedules and the configuration.
#include "core/codec/wire_fields.h"
#include "core/model/config_economy.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "core/model/countdown.h"
#include "core/model/event.h"
#include "core/model/game_config.h"
#include "core/model/season_counter.h"

namespace Vantrel::model {

// Pairs each wire key with the member that holds its value; the Describe methods below work the
// same way. The key is a plain literal, so renaming a member leaves the wire name as it was, while
// editing the literal changes what travels. The compiler checks neither against the other, so a
// member added to the class without a line here is silently left out.
void DateRange::Describe(WireFields& f) {
    f("start", start);
    f("end", end);
}

// Carries the schedule in its raw form of start, units and amounts. Milliseconds, occurrence
// numbers and date ranges are worked out from these six fields on demand, so no derived value has
// to be kept in step with them.
void Countdown::Describe(WireFields& f) {
    f("countdownStartDate", countdownStartDate);
    // Unit and amount only mean something together: a unit of one hour with a countdownDuration of
    // 2 gives 7,200,000 ms. With the type absent the amount is ignored and the duration counts as
    // 0, which GetDateRange takes as having no end.
    f("countdownDurationType", countdownDurationType);
    f("countdownDuration", countdownDuration);
    // Paired with its period in the same way, but here an absent type, or a period of 0 or less,
    // makes the countdown a one-off.
    f("countdownRecurType", countdownRecurType);
    f("countdownRecurPeriod", countdownRecurPeriod);
    // Limits only a recurring countdown. A count of 3 allows occurrences 0, 1 and 2; a count of 0
    // or less sets no limit.
    f("countdownRecurCount", countdownRecurCount);
}

// List order can matter: when two countdowns offer ranges that are equal in standing, start and
// end, MultiCountdown keeps the one from the earlier entry.
void MultiCountdown::Describe(WireFields& f) { f("countdowns", countdowns); }

void EventDateRange::Describe(WireFields& f) {
    f("open", open);
    f("close", close);
    f("endVisible", endVisible);
    // The base name is required. A plain Describe(f) would find this class's own method and call
    // itself without end, and leaving the call out would drop start and end.
    DateRange::Describe(f);
}

// Calls no base method, so these eight keys are the whole of what an Event describes.
void Event::Describe(WireFields& f) {
    f("eventType", eventType);
    f("eventDates", eventDates);
    f("eventSubseasons", eventSubseasons);
    f("eventThemedSeasons", eventThemedSeasons);
    f("eventSeasonFramePrefixes", eventSeasonFramePrefixes);
    // These three offsets use the same keys as in EventCountdown, yet the two lists are
    // independent: a key changed in one place stays as it was in the other.
    f("eventOpenMillisAfterStart", eventOpenMillisAfterStart);
    f("eventCloseMillisBeforeEnd", eventCloseMillisBeforeEnd);
    f("eventVisibleMillisAfterEnd", eventVisibleMillisAfterEnd);
}

void EventCountdown::Describe(WireFields& f) {
    f("eventOpenMillisAfterStart", eventOpenMillisAfterStart);
    f("eventCloseMillisBeforeEnd", eventCloseMillisBeforeEnd);
    f("eventVisibleMillisAfterEnd", eventVisibleMillisAfterEnd);
    // Adds the six schedule fields to the same f, so the nine keys lie side by side and the base
    // gets no nested object of its own.
    Countdown::Describe(f);
}

// A nested detail is not a Config section, so it makes no Config::Describe call. The same goes for
// the other nested types below.
void SeasonCounter::SeasonDetail::Describe(WireFields& f) {
    f("seasonStartDate", seasonStartDate);
    f("seasonData", seasonData);
    f("subseasons", subseasons);
}

void SeasonCounter::Describe(WireFields& f) {
    f("seasons", seasons);
    // Adds the fields that sections share through Config. The qualifier matters, since an
    // unqualified call would land in this same method again. A section that left the line out
    // would still compile and would lose just the shared fields.
    Config::Describe(f);
}

void ConfigCurrency::Exchange::Describe(WireFields& f) {
    f("exchangeID", exchangeID);
    f("categories", categories);
    f("eventType", eventType);
    f("timeLimitedCountdown", timeLimitedCountdown);
    f("triggerCountdown", triggerCountdown);
    f("triggerCooldown", triggerCooldown);
    f("triggerPurchaseLimit", triggerPurchaseLimit);
    f("costType", costType);
    f("costAmount", costAmount);
    f("levelBonusCurrencies", levelBonusCurrencies);
    // Travels apart from detailedCurrenciesObtained. Neither is derived from the other here, so a
    // change to one does not reach the other.
    f("currenciesObtained", currenciesObtained);
    f("detailedCurrenciesObtained", detailedCurrenciesObtained);
    f("displayJson", displayJson);
}

// Refers to its exchange by exchangeID instead of nesting an Exchange, so the cost and the
// currencies are not repeated here.
void ConfigCurrency::RecoveryPackProperties::Describe(WireFields& f) {
    f("exchangeID", exchangeID);
    f("minChipsLost", minChipsLost);
}

void ConfigCurrency::Describe(WireFields& f) {
    f("configStartingChips", configStartingChips);
    f("configStartingGems", configStartingGems);
    f("configRenameGemCosts", configRenameGemCosts);
    f("configBaseStaminaCapacity", configBaseStaminaCapacity);
    f("configStaminaMaxCapacityMultiplier", configStaminaMaxCapacityMultiplier);
    f("configStaminaRegenDuration", configStaminaRegenDuration);
    f("configStaminaRefillExchangeID", configStaminaRefillExchangeID);
    f("configAdsForStaminaLobbyExchangeID", configAdsForStaminaLobbyExchangeID);
    // This key and configAdsForChipBoostTokenExchangeId end in Id where their neighbours end in
    // ID. Keys are literal text, so the case is part of the wire name, and evening it out would
    // change that name.
    f("configAdsForChipsExchangeId", configAdsForChipsExchangeId);
    f("configAdsForRewardsExchangeID", configAdsForRewardsExchangeID);
    f("configAdsForChipBoostTokenExchangeId", configAdsForChipBoostTokenExchangeId);
    f("configAdsForTournamentChipBoostTokenExchangeID", configAdsForTournamentChipBoostTokenExchangeID);
    // 18Jokers, TileSwap and Bomb have an Ads key and a Gems key apiece. ConfigTournament lists
    // starting chips for the same three, so adding another kind touches both sections.
    f("configAdsForTournamentChips18JokersExchangeID", configAdsForTournamentChips18JokersExchangeID);
    f("configGemsForTournamentChips18JokersExchangeID", configGemsForTournamentChips18JokersExchangeID);
    f("configAdsForTournamentChipsTileSwapExchangeID", configAdsForTournamentChipsTileSwapExchangeID);
    f("configGemsForTournamentChipsTileSwapExchangeID", configGemsForTournamentChipsTileSwapExchangeID);
    f("configAdsForTournamentChipsBombExchangeID", configAdsForTournamentChipsBombExchangeID);
    f("configGemsForTournamentChipsBombExchangeID", configGemsForTournamentChipsBombExchangeID);
    f("configExchangeIDMappings", configExchangeIDMappings);
    f("configDisplayShop", configDisplayShop);
    f("configDisplayIAP", configDisplayIAP);
    f("configCurrencyExchanges", configCurrencyExchanges);
    f("configDemotionPackProperties", configDemotionPackProperties);
    f("configRecoveryPackProperties", configRecoveryPackProperties);
    f("configVIPMembershipStaminaRegenDuration", configVIPMembershipStaminaRegenDuration);
    f("configVIPMembershipDailyCurrencies", configVIPMembershipDailyCurrencies);
    f("configInvestmentPackDailyCurrencies", configInvestmentPackDailyCurrencies);
    Config::Describe(f);
}

// Carries its own level, so an entry still tells which level it belongs to once taken out of
// configLevelProperties. The boss entries differ: for them the level is only the key of the map.
void ConfigLevel::LevelProperties::Describe(WireFields& f) {
    f("level", level);
    f("expToLevel", expToLevel);
    f("extraStaminaCapacity", extraStaminaCapacity);
    f("currencyExchangePercentBonus", currencyExchangePercentBonus);
    f("extraFriendLimit", extraFriendLimit);
}

void ConfigLevel::Describe(WireFields& f) {
    f("configLevelProperties", configLevelProperties);
    Config::Describe(f);
}

void ConfigRank::RankProperties::Describe(WireFields& f) {
    f("rank", rank);
    f("ratingOffset", ratingOffset);
    f("baseRating", baseRating);
}

void ConfigRank::Describe(WireFields& f) {
    f("configStartingRating", configStartingRating);
    f("configImmortalWeeklyMatches", configImmortalWeeklyMatches);
    f("configImmortalRatingReduction", configImmortalRatingReduction);
    f("configRankProperties", configRankProperties);
    Config::Describe(f);
}

void ConfigSmallMary::SlotProperties::Describe(WireFields& f) {
    f("slot", slot);
    f("rewardType", rewardType);
    f("levelRewardAmounts", levelRewardAmounts);
    f("displayID", displayID);
}

void ConfigSmallMary::Describe(WireFields& f) {
    f("configSmallMaryEnabled", configSmallMaryEnabled);
    f("configSmallMaryDailyFreeSpins", configSmallMaryDailyFreeSpins);
    // A count of its own beside configSmallMaryDailyFreeSpins; nothing here adds the two together.
    f("configVIPMembershipSmallMaryDailyFreeSpins", configVIPMembershipSmallMaryDailyFreeSpins);
    f("configSmallMaryDailyPaidSpinGemCosts", configSmallMaryDailyPaidSpinGemCosts);
    f("configSmallMarySlots", configSmallMarySlots);
    Config::Describe(f);
}

void ConfigAdvertisement::LobbyAdvertisementProperties::Describe(WireFields& f) {
    f("lobbyShowRewardChipBoostAdsPercentage", lobbyShowRewardChipBoostAdsPercentage);
    f("lobbyShowRewardChipBoostAdsLimit", lobbyShowRewardChipBoostAdsLimit);
    f("lobbyShowRewardStaminaAdsPercentage", lobbyShowRewardStaminaAdsPercentage);
    f("lobbyShowRewardStaminaAdsLimit", lobbyShowRewardStaminaAdsLimit);
    f("lobbyHideAdsDuration", lobbyHideAdsDuration);
    f("lobbyHideAdsTopupAmount", lobbyHideAdsTopupAmount);
}

// Interstitial and banner ads each have a start date, a minimum cohort, a minimum level and a
// number of days hidden after a top-up. Only interstitial ads also have an interval in matches.
void ConfigAdvertisement::Describe(WireFields& f) {
    f("configShowInterstitialAdsStartDate", configShowInterstitialAdsStartDate);
    f("configShowInterstitialAdsMinCohort", configShowInterstitialAdsMinCohort);
    f("configShowInterstitialAdsMinLevel", configShowInterstitialAdsMinLevel);
    f("configShowInterstitialAdsIntervalMatches", configShowInterstitialAdsIntervalMatches);
    f("configTopupHideInterstitialAdsDays", configTopupHideInterstitialAdsDays);
    f("configShowBannerAdsStartDate", configShowBannerAdsStartDate);
    f("configShowBannerAdsMinCohort", configShowBannerAdsMinCohort);
    f("configShowBannerAdsMinLevel", configShowBannerAdsMinLevel);
    f("configTopupHideBannerAdsDays", configTopupHideBannerAdsDays);
    f("configShowRewardChipBoostAdsPercentage", configShowRewardChipBoostAdsPercentage);
    f("configShowRewardChipBoostAdsMinLevel", configShowRewardChipBoostAdsMinLevel);
    f("configShowRewardChipBoostIntervalMatches", configShowRewardChipBoostIntervalMatches);
    f("configLobbyAdvertisementProperties", configLobbyAdvertisementProperties);
    Config::Describe(f);
}

void ConfigQuest::QuestProperties::Describe(WireFields& f) {
    f("questID", questID);
    f("questType", questType);
    f("questRequirement", questRequirement);
    f("questLobbyRewards", questLobbyRewards);
}

// A group nests its quests and a quest nests its rewards, so one entry of configQuestGroups
// carries the whole tree. The countdown sits on the group, and the quests have no schedule of
// their own.
void ConfigQuest::QuestGroupProperties::Describe(WireFields& f) {
    f("questGroupID", questGroupID);
    f("questGroupEventType", questGroupEventType);
    f("questGroupCountdown", questGroupCountdown);
    f("quests", quests);
}

void ConfigQuest::Describe(WireFields& f) {
    f("configQuestGroups", configQuestGroups);
    Config::Describe(f);
}

// A tier lists no number or id, so its place in achievementTiers is what tells it from the others.
void ConfigAchievement::AchievementTierProperties::Describe(WireFields& f) {
    f("tierRequirement", tierRequirement);
    f("tierRewards", tierRewards);
}

void ConfigAchievement::AchievementProperties::Describe(WireFields& f) {
    f("achievementType", achievementType);
    f("achievementTiers", achievementTiers);
}

void ConfigAchievement::Describe(WireFields& f) {
    f("configAchievements", configAchievements);
    Config::Describe(f);
}

void ConfigMail::Describe(WireFields& f) {
    // Milliseconds need the 64-bit member: 30 days is 2,592,000,000, more than a 32-bit int can
    // hold.
    f("configWelcomeBackMailExpiryMillis", configWelcomeBackMailExpiryMillis);
    f("configWelcomeBackMails", configWelcomeBackMails);
    Config::Describe(f);
}

void ConfigLoginReward::LoginRewardGroupProperties::Describe(WireFields& f) {
    f("loginRewardGroupID", loginRewardGroupID);
    // Brings the recur count along inside it, which is why the group has no key for that count;
    // GetRecurCount reads it from here.
    f("loginRewardCountdown", loginRewardCountdown);
    f("loginRewardMailTitleDisplayID", loginRewardMailTitleDisplayID);
    f("loginRewardMailContentDisplayID", loginRewardMailContentDisplayID);
    f("loginRewardMailExpiryMillis", loginRewardMailExpiryMillis);
    f("loginRewardsSequential", loginRewardsSequential);
    f("loginRewards", loginRewards);
}

void ConfigLoginReward::Describe(WireFields& f) {
    f("configLoginRewardGroups", configLoginRewardGroups);
    Config::Describe(f);
}

void ConfigFriends::Describe(WireFields& f) {
    f("configBaseFriendLimit", configBaseFriendLimit);
    f("configFriendReferralLimit", configFriendReferralLimit);
    f("configFriendReferralReward", configFriendReferralReward);
    f("configFriendGiftRewards", configFriendGiftRewards);
    Config::Describe(f);
}

void ConfigAvatar::BorderTierProperties::Describe(WireFields& f) {
    f("maxLevel", maxLevel);
    f("nextTierBorder", nextTierBorder);
}

// Leaves out weight, the type's only other member. Adding it to this list would put the odds of a
// draw on the wire.
void ConfigAvatar::RandomReward::Describe(WireFields& f) { f("reward", reward); }

void ConfigAvatar::RandomRewardProperties::Describe(WireFields& f) {
    f("randomRewards", randomRewards);
    f("replacementReward", replacementReward);
}

void ConfigAvatar::Describe(WireFields& f) {
    f("configAvatarGroups", configAvatarGroups);
    f("configAvatarReplacementGems", configAvatarReplacementGems);
    f("configBorderTiers", configBorderTiers);
    f("configEmoteReplacementGems", configEmoteReplacementGems);
    f("configBaseEmotes", configBaseEmotes);
    f("configRandomRewardGroups", configRandomRewardGroups);
    Config::Describe(f);
}

void ConfigLobby::Describe(WireFields& f) {
    f("configMaxChipBoostNoStaminaCost", configMaxChipBoostNoStaminaCost);
    f("configTournamentMinLevel", configTournamentMinLevel);
    f("configWeekdayChampionMinLevel", configWeekdayChampionMinLevel);
    f("configLobbyMap", configLobbyMap);
    f("configWeekdayChampionCostResets", configWeekdayChampionCostResets);
    f("configAttemptWeekdayChampionGemCosts", configAttemptWeekdayChampionGemCosts);
    f("configPrivateRoomMaintenanceCountdown", configPrivateRoomMaintenanceCountdown);
    // Gives a string and a number, the same shape as the two keys of configLobbyMap, so going from
    // an ID to a Lobby takes two lookups. These indexes travel as data and are not rebuilt from
    // the map here, so they have to agree with it.
    f("configLobbyByID", configLobbyByID);
    f("configLobbyNumByMinChips", configLobbyNumByMinChips);
    Config::Describe(f);
}

void ConfigEvent::Describe(WireFields& f) {
    // The event type stands twice on the wire, as the map key that GetEvent searches and as
    // eventType inside the Event, so the two have to be kept equal.
    f("configEvents", configEvents);
    Config::Describe(f);
}

void ConfigLeaderboard::Describe(WireFields& f) {
    f("configWinRateLeaderboardMinLobbyNum", configWinRateLeaderboardMinLobbyNum);
    f("configWinRateLeaderboardMinMatches", configWinRateLeaderboardMinMatches);
    f("configLeaderboardRankRewards", configLeaderboardRankRewards);
    f("configLeaderboardScoreRewards", configLeaderboardScoreRewards);
    Config::Describe(f);
}

void ConfigTournament::Describe(WireFields& f) {
    // The three starting amounts default to 50000, while the section's other numbers default to 0.
    // An object that was never filled therefore still shows 50000 for them.
    f("configTournament18JokersStartingChips", configTournament18JokersStartingChips);
    f("configTournamentTileSwapStartingChips", configTournamentTileSwapStartingChips);
    f("configTournamentBombStartingChips", configTournamentBombStartingChips);
    f("configTournamentTileSwapMilestoneRewards", configTournamentTileSwapMilestoneRewards);
    f("configBaWangChipsRequirement", configBaWangChipsRequirement);
    f("configBaWangTokenChipsRequirement", configBaWangTokenChipsRequirement);
    f("configBaWangTokenChipsCost", configBaWangTokenChipsCost);
    f("configBaWangTokensBought", configBaWangTokensBought);
    f("configBaWangMaxTokens", configBaWangMaxTokens);
    f("configBaWangChipBoostWinTokens", configBaWangChipBoostWinTokens);
    f("configBaWangWinTokens", configBaWangWinTokens);
    Config::Describe(f);
}

void ConfigBoss::BossProperties::Describe(WireFields& f) {
    f("bossHP", bossHP);
    f("bossRewards", bossRewards);
}

// Shares the key bossRewards with BossProperties. They do not clash, because the entries belong to
// different types held in different maps.
void ConfigBoss::BossChallengeProperties::Describe(WireFields& f) {
    f("bossRequirement", bossRequirement);
    f("bossRewards", bossRewards);
}

void ConfigBoss::Describe(WireFields& f) {
    f("configBossSpawnRate", configBossSpawnRate);
    // Held by pointer and so possibly null, unlike configBossSpawnRate, a plain int that reads 0
    // when unset.
    f("configBossSpawnGaugeFill", configBossSpawnGaugeFill);
    f("configBossProperties", configBossProperties);
    f("configBossChallengeProperties", configBossChallengeProperties);
    Config::Describe(f);
}

void ConfigMain::Describe(WireFields& f) {
    f("configVersion", configVersion);
    f("configCohort", configCohort);
    f("configDailyCountdown", configDailyCountdown);
    f("configSkipDownloadPromptVersion", configSkipDownloadPromptVersion);
    // The one key of this section without the config prefix; it has to stay that way to keep its
    // wire name.
    f("totalPlayers", totalPlayers);
    Config::Describe(f);
}

// The root of the tree: it names the sections, and the fields inside them come from their own
// Describe methods. A new section class stays off the wire until it is named here as well.
void GameConfig::Describe(WireFields& f) {
    f("configMain", configMain);
    f("configLobby", configLobby);
    f("configCurrency", configCurrency);
    f("configLevel", configLevel);
    f("configRank", configRank);
    f("configEvent", configEvent);
    f("configLeaderboard", configLeaderboard);
    f("configSmallMary", configSmallMary);
    f("configQuest", configQuest);
    f("configAchievement", configAchievement);
    f("configMail", configMail);
    f("configLoginReward", configLoginReward);
    f("configTournament", configTournament);
    f("configFriends", configFriends);
    f("configAdvertisement", configAdvertisement);
    f("configBoss", configBoss);
    f("configAvatar", configAvatar);
    // Not named like a section, but its Describe also ends in Config::Describe, so it carries the
    // shared fields too.
    f("seasonCounter", seasonCounter);
    f("announcements", announcements);
}

}  // namespace Vantrel::model
