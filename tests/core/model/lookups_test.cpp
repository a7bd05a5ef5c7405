/*
 * Checks what the lookups on configs and players answer when the exact key is not there, when
 * several ways to pay compete, and when the server sent nothing at all. The records are mostly
 * read from short JSON texts, so the reader and the lookups are exercised together.
 */
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/table.h"
#include "support/engine_test.h"

namespace Vantrel::model {
namespace {

using Lookups = EngineTest;
using Currency = GameCurrency::CurrencyType;

TEST_F(Lookups, PricesFallBackInTheOrderSent) {
    // The order of the entries in this text matters: rename cost 2 stands before 1, so the unknown
    // key 0 gets 200, the first one sent.
    const GameConfig config = *JsonUtil::FromJson<GameConfig>(R"({
        'configCurrency': {'configRenameGemCosts': {'2': 200, '1': 100}},
        'configSmallMary': {'configSmallMaryDailyPaidSpinGemCosts': {'0': 0, '2': 5}},
        'configLobby': {'configWeekdayChampionCostResets': true,
                        'configAttemptWeekdayChampionGemCosts': {'A': {'0': 0, '1': 20, '2': 40}}},
        'configRank': {'configRankProperties': {'1': {'rank': 1}, '5': {'rank': 5}}},
        'configBoss': {'configBossProperties': {'1': {'bossHP': 1}, '5': {'bossHP': 5}}}})");
    EXPECT_EQ(config.configCurrency->GetRenameGemCost(0), 200);
    EXPECT_EQ(config.configCurrency->GetRenameGemCost(1), 100);
    EXPECT_EQ(config.configCurrency->configStaminaMaxCapacityMultiplier, 0);
    EXPECT_EQ(config.configSmallMary->GetPaidSpinGemCost(1), 5);
    // With resets on, the attempts start over after the three prices: attempt 3 costs what attempt
    // 0 does, and 4 costs what 1 does. The unknown group B costs 0.
    EXPECT_EQ(config.configLobby->GetAttemptWeekdayChampionGemCost("A", 3), 0);
    EXPECT_EQ(config.configLobby->GetAttemptWeekdayChampionGemCost("A", 4), 20);
    EXPECT_EQ(config.configLobby->GetAttemptWeekdayChampionGemCost("B", 4), 0);
    // Between the entries 1 and 5, rank 3 takes the lower one but boss 3 the higher one. Past the
    // last entry there is no boss.
    EXPECT_EQ(config.configRank->GetRankProperties(3)->rank, 1);
    EXPECT_EQ(config.configBoss->GetBossProperties(3)->bossHP, 5);
    EXPECT_FALSE(config.configBoss->GetBossProperties(6));
}

TEST_F(Lookups, ASpinIsFreeThenATokenThenGems) {
    const GameConfig config = *JsonUtil::FromJson<GameConfig>(
        "{'configSmallMary': {'configSmallMaryDailyFreeSpins': 1, 'configSmallMaryDailyPaidSpinGemCosts': {'1': 10}}}");
    const DateTime now(2024, 1, 1);
    Player player;
    player.playerSmallMaryDailyFreeSpinCount = 1;
    player.playerNextSmallMaryDailyReset = now.AddDays(1);
    // The one free spin is used up and there is no token yet, so gems are due. The cost is a
    // negative amount, ready to be added to a balance.
    EXPECT_EQ(player.GetSmallMarySpinCost(config, now)->currencyAmount, -10);
    player.playerSmallMaryToken = 1;
    EXPECT_EQ(player.GetSmallMarySpinCost(config, now)->currencyType, Currency::SMALL_MARY_TOKEN);
    // The reset time itself already counts as reached, so the used spin no longer matters and the
    // free one comes before the token.
    EXPECT_EQ(player.GetSmallMarySpinCost(config, now.AddDays(1))->currencyType, Currency::FREE_SMALL_MARY_SPIN);
}

// Every record here is empty, whether read from {} or default-constructed, so a lookup has to cope
// with absent maps, lists and nested records. Amounts and counts then read as 0, missing results
// as empty, and the recurrence as -1.
TEST_F(Lookups, WhatTheServerOmitsReadsAsEmpty) {
    const Player player = *JsonUtil::FromJson<Player>("{}");
    EXPECT_EQ(player.playerLevel, 0);
    EXPECT_EQ(player.GetCurrency(Currency::BORDER, "gold"), 0);
    EXPECT_EQ(player.GetCurrency(Currency::STAMINA_PERCENT), 0);
    EXPECT_EQ(player.GetWeekdayChampionAttempts(1, "NORMAL_4P"), 0);
    EXPECT_FALSE(player.GetSmallMarySpinCost(GameConfig(), DateTime()));
    EXPECT_FALSE(JsonUtil::FromJson<Table>("{}")->IsTablePlayerBoss("nobody"));
    EXPECT_EQ(JsonUtil::FromJson<PlayerMatchStats>("{}")->GetMatchPlayerRankCounts(1), 0);
    EXPECT_FALSE(JsonUtil::FromJson<MultiCountdown>("{}")->GetNextDateRange(DateTime(2024, 1, 1)));
    EXPECT_FALSE(ConfigAchievement::AchievementProperties().GetNextTier(0));
    EXPECT_EQ(ConfigLoginReward::LoginRewardGroupProperties().GetCurrentRecurrence(DateTime(2024, 1, 1)), -1);
}

}  // namespace
}  // namespace Vantrel::model
