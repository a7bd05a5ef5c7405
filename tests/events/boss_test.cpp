/*
 * Checks the two controllers behind the boss event: the battle, with its levels, health, damage
 * and phases, and the challenge, with its milestones and the progress remembered on the device.
 * The fixture installs a small configuration, logs in and takes both controllers from the client.
 * The tests then push account updates, move the server clock or queue leaderboard replies, and
 * read the controllers' answers. The controllers work from the account and the configuration they
 * were last given, so a changed field has no effect until it is passed on with Update or
 * UpdateController.
 */
#include "core/codec/json_util.h"
#include "event_test.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova {
namespace {

using Currency = model::GameCurrency::CurrencyType;

class Bosses : public EventTest {
protected:
    Bosses() {
        // Level 2's first reward is chips again, and well past 32 bits.
        config->configBoss = JsonUtil::FromJson<model::ConfigBoss>(R"({'configBossProperties': {
            '1': {'bossHP': 5000, 'bossRewards': [{'currencyType': 'CHIPS', 'currencyAmount': 1000},
                                                 {'currencyType': 'RANDOM_AVATAR', 'currencyTypeDetail': 'cats'}]},
            '2': {'bossHP': 9000, 'bossRewards': [{'currencyType': 'CHIPS', 'currencyAmount': 5000000000}]},
            '3': {'bossHP': 20000, 'bossRewards': [{'currencyType': 'GEMS', 'currencyAmount': 40},
                                                  {'currencyType': 'RANDOM_AVATAR', 'currencyTypeDetail': 'cats'},
                                                  {'currencyType': 'RANDOM_AVATAR', 'currencyTypeDetail': 'dogs'}]},
            '4': {'bossHP': 30000, 'bossRewards': [{'currencyType': 'STAMINA', 'currencyAmount': 60,
                                                   'currencySource': 'NO_SUCH_SOURCE'}]}},
          'configBossChallengeProperties': {
            '1': {'bossRequirement': 3000, 'bossRewards': [{'currencyType': 'GEMS', 'currencyAmount': 10}]},
            '2': {'bossRequirement': 9000, 'bossRewards': [{'currencyType': 'GEMS', 'currencyAmount': 20}]},
            '3': {'bossRequirement': 20000, 'bossRewards': [{'currencyType': 'STAMINA', 'currencyAmount': 5}]}}})");
        player->playerBossLevel = 1;
        player->playerBossHP = 5000;
        LogIn();
        battle = client->BossBattle;
        challenge = client->BossChallenge;
    }
    // Changes the fixture's player and passes a clone to the client. Even an empty change sends an
    // account update, which some tests use just to make the controllers look again at the clock or
    // the configuration.
    void Update(const std::function<void(model::Player&)>& change) {
        change(*player);
        client->UpdateAccount(JsonUtil::CloneObject(*player));
    }
    /// A match in which the boss sat at seat 1 and changed its chips by `change`.
    static Match::ResultScreenInfoStruct Result(double change, int64_t bossLevel, double chipBoost = 2) {
        Match::ResultScreenInfoStruct info;
        info.humanPlayer.chipBoost = chipBoost;
        // The health before the match; it comes back as originalHp.
        info.humanPlayer.matchPlayerBossHp = 4000;
        info.humanPlayer.matchPlayerBossLevel = bossLevel;
        // The boss is optional in the result. Without this emplace CalculateBossDamage returns
        // nothing, as the damage test checks first.
        info.boss.emplace();
        info.boss->finalChangeInBalance = change;
        return info;
    }

    Ref<BossBattleController> battle;
    Ref<BossChallengeController> challenge;
};

TEST_F(Bosses, TheLevelDrivesHealthAndRewardsWhichMoveOnlyWithIt) {
    ASSERT_TRUE(battle && challenge);
    EXPECT_EQ(battle->BossMaxLevel(), 4);
    // 1000 from level 1 plus 5000000000 from level 2.
    EXPECT_EQ(battle->GetTotalReward(Currency::CHIPS), 5000001000);
    EXPECT_EQ(battle->GetTotalReward(Currency::GEMS), 40);
    EXPECT_EQ(battle->GetTotalReward(Currency::STAMINA), 0);  // level 4's reward names an unknown source
    // The cats reward of levels 1 and 3 is listed once, in the place where it first appears.
    EXPECT_EQ(battle->GetRandomAvatarTypes(), (std::vector<std::string>{"cats", "dogs"}));
    EXPECT_EQ(battle->CurrentBossMaxHealth(), 5000);

    // Health, claims and gauge change while the level stays at 1. The claimable level becomes 3,
    // one above the 2 already claimed.
    Update([](model::Player& p) {
        p.playerBossHP = 1200;
        p.playerBossRewardClaimed = 2;
        p.playerBossSpawnGauge = 100;
    });
    EXPECT_EQ(battle->CurrentBossCurrentHealth(), 1200);
    EXPECT_EQ(battle->ClaimableBossLevel(), 3);
    EXPECT_EQ(battle->BossSpawnGauge(), 100);
    EXPECT_EQ(battle->GetCumulatedClaimedReward(Currency::CHIPS), 0);  // the level did not change

    // A level beyond the configuration is held at the highest one, so 12 becomes 4 with its 30000
    // health, and the cumulated chips reach the full total. Below, -1 is raised to 1.
    Update([](model::Player& p) { p.playerBossLevel = 12; });
    EXPECT_EQ(battle->CurrentBossLevel(), 4);
    EXPECT_EQ(battle->CurrentBossMaxHealth(), 30000);
    EXPECT_EQ(battle->GetCumulatedClaimedReward(Currency::CHIPS), 5000001000);
    Update([](model::Player& p) { p.playerBossLevel = -1; });
    EXPECT_EQ(battle->CurrentBossLevel(), 1);
    EXPECT_FALSE(battle->IsLastBossDefeated());
}

TEST_F(Bosses, DamageFollowsTheChipsTheBossLost) {
    EXPECT_FALSE(battle->CalculateBossDamage(Match::ResultScreenInfoStruct()));

    // The boss gained 300 chips, so the damage is -300 and the boost of 2 is not applied. The
    // remaining health is 5000 and not 4000 + 300, so it is not worked out from originalHp.
    const auto won = battle->CalculateBossDamage(Result(300, 1));
    ASSERT_TRUE(won);
    EXPECT_EQ(won->chipBoostMultiplier, 1);
    EXPECT_EQ(won->damageDealtWithoutChipBoost, -300);
    EXPECT_EQ(won->remainingHp, 5000);
    EXPECT_EQ(won->originalHp, 4000);

    // The record already shows the next level: this boss fell.
    const auto fell = battle->CalculateBossDamage(Result(-2000, 2));
    ASSERT_TRUE(fell);
    // The boss lost 2000 chips and the boost is 2, which makes 4000 damage. Maximum health and
    // reward belong to level 2, the level in the match record, while the account is still at level
    // 1.
    EXPECT_EQ(fell->chipBoostMultiplier, 2);
    EXPECT_EQ(fell->damageDealtWithChipBoost, 4000);
    EXPECT_EQ(fell->remainingHp, 0);
    EXPECT_EQ(fell->maxHp, 9000);
    EXPECT_EQ(fell->currentReward->currencyAmount, 5000000000);
    // A match level of 9 is held at the highest configured level, 4.
    EXPECT_EQ(battle->CalculateBossDamage(Result(-10, 9))->bossLevel, 4);

    // The remaining 0 agrees with 4000 - 2 * 2000 and not with the account's 5000. The maximum of
    // 5000 is the health of battle level 1, not the challenge's requirement of 3000.
    const auto challenged = challenge->CalculateBossDamage(Result(-2000, 1));
    ASSERT_TRUE(challenged);
    EXPECT_EQ(challenged->remainingHp, 0);
    EXPECT_EQ(challenged->maxHp, 5000);
}

TEST_F(Bosses, ThePhaseFollowsTheServerClock) {
    EXPECT_EQ(battle->BossEventState(), BossBattleEventState::UNAVAILABLE);
    // Starts at hour 1 and lasts ten hours, to 11. The margins open it at 2, close it at 10 and
    // keep it visible until 13, so the steps below fall one into each phase.
    AddEvent(Window("BOSS", At(1), 10, 1, 1, 2));
    battle->UpdateController(config);
    EXPECT_EQ(battle->BossEventState(), BossBattleEventState::UNAVAILABLE);
    const std::pair<double, BossBattleEventState> steps[] = {{1.5, BossBattleEventState::START},
                                                             {3, BossBattleEventState::OPEN},
                                                             {10.5, BossBattleEventState::CLOSE},
                                                             {12, BossBattleEventState::END},
                                                             {14, BossBattleEventState::UNAVAILABLE}};
    for (const auto& [hours, state] : steps) {
        SkipTo(At(hours));
        // The empty update comes after the jump of the clock so that the controller works out its
        // phase again.
        Update([](model::Player&) {});
        EXPECT_EQ(battle->BossEventState(), state) << hours;
        EXPECT_EQ(battle->IsOpen(), state == BossBattleEventState::OPEN) << hours;
    }
    EXPECT_EQ(battle->BossEventOpenTime(), At(2));
    EXPECT_EQ(battle->BossEventEndTime(), At(11));
}

TEST_F(Bosses, ThePostMatchChangesNameTheRowToOvertake) {
    AnswerBoards(Board({"x:1:900", "y:2:800", "a1b2c3:3:700"}));
    std::optional<PostBossStruct> seen;
    battle->GetPostBossChanges([&](const PostBossStruct& changes) { seen = changes; });
    server.Settle();
    ASSERT_TRUE(seen);
    // No board was requested in this test before, so the previous rank is 0. The row to overtake
    // is y at rank 2, directly above the player's 3.
    EXPECT_EQ(seen->PlayerPreviousRanking, 0);
    EXPECT_EQ(seen->PlayerCurrentRanking, 3);
    EXPECT_EQ(seen->nextPlayer->_id, "y");
    EXPECT_TRUE(battle->GetCachedPostBossChanges());

    bool failed = false;
    server.Answer<model::RequestLeaderboard>(Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"));
    // The success callback would empty `seen`; that it still holds the battle's changes afterwards
    // shows that only the failure callback ran.
    challenge->GetPostBossChanges([&](const auto&) { seen.reset(); }, [&] { failed = true; });
    server.Settle();
    EXPECT_TRUE(failed && seen);
    EXPECT_EQ(Logged("Unable to call leaderboard"), 1);
}

TEST_F(Bosses, AClaimThatCannotBeSentIsAnError) {
    std::vector<std::string> errors;
    battle->OnBossClaimErrorEvent.Add(&scope, [&](const std::string& error) { errors.push_back(error); });
    GameSocket::Current->Disconnect();
    // The error event is raised within the call, so the list can be compared without settling the
    // server.
    EXPECT_FALSE(battle->RequestClaimBossReward());
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot send request to server"});
}

TEST_F(Bosses, TheLookFallsBackOnTheDefaultVariant) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(battle->BossAssetConfig()); }));
    EXPECT_EQ(Logged("Default Boss Assets Used"), 0);
    // A themed season, whose look is not in the catalogue.
    config->seasonCounter->seasons["BOSS"][2] = nullptr;
    // Must come before the next line, which dereferences the BOSS entry of the configured events.
    AddEvent(Window("BOSS", At(-1), 10));
    config->configEvent->configEvents["BOSS"]->eventThemedSeasons = {2};
    battle->UpdateController(config);
    RunFor(1);
    // The log count going from 0 to 1 is the sign of the fallback, since the tag is "boss" in the
    // default look too.
    EXPECT_EQ(Logged("Default Boss Assets Used"), 1);
    EXPECT_EQ(battle->BossAssetConfig()->BossTag(), "boss");
    EXPECT_EQ(Logged("Boss Default Asset Config Missing"), 0);

    TestFlow flow("GetBossConfig: { bossTag: $tag }", "tag: string");
    EXPECT_EQ(flow.Text("tag"), "boss");
}

// The boss challenge

class Challenge : public Bosses {};

TEST_F(Challenge, TheProgressSeenLastsAsLongAsItsChallenge) {
    // The end date identifies the challenge that the cached progress belongs to.
    const DateTime end = At(48);
    Update([&](model::Player& p) {
        p.playerBossChallengeLevel = 3;
        p.playerBossChallengeProgress = 1500;
        p.playerBossChallengeEndDate = end;
    });
    EXPECT_FALSE(challenge->GetCachedBossProgress());
    EXPECT_FALSE(challenge->DidPlayerAchieveNewBossMilestone());  // progress is not 0
    // Level, progress and end date are stored together as JSON, the date in ticks. Right after
    // caching, the account equals the stored values, so nothing counts as updated.
    challenge->CacheCurrentBossProgress();
    EXPECT_EQ(Preferences::GetString(BossChallengeController::cacheKey),
              fmt::format(R"({{"level":3,"progress":1500,"endDate":{}}})", end.Ticks()));
    EXPECT_FALSE(challenge->PlayerProgressUpdated());

    // Level 4 against the cached 3 is both an update and a new milestone.
    Update([](model::Player& p) { p.playerBossChallengeLevel = 4; });
    EXPECT_TRUE(challenge->PlayerProgressUpdated() && challenge->DidPlayerAchieveNewBossMilestone());

    // An end date seven days later means another challenge: the old progress is no longer
    // returned, and its key is gone from the preferences.
    Update([&](model::Player& p) { p.playerBossChallengeEndDate = end.AddDays(7); });
    EXPECT_FALSE(challenge->GetCachedBossProgress());
    EXPECT_FALSE(Preferences::HasKey(BossChallengeController::cacheKey));

    Update([](model::Player& p) {
        p.playerBossChallengeEndDate.reset();
        p.playerBossChallengeProgress = 0;
    });
    EXPECT_TRUE(challenge->DidPlayerAchieveNewBossMilestone());  // level 4, nothing cached, no progress yet
    challenge->CacheCurrentBossProgress();
    ASSERT_TRUE(challenge->GetCachedBossProgress());
    // A challenge without an end date is cached with -1 in its place.
    EXPECT_EQ(challenge->GetCachedBossProgress()->endDate, -1);
    // A level of the wrong type makes the entry unreadable, which must look like no cached
    // progress and not end in an exception.
    Preferences::SetString(BossChallengeController::cacheKey, "{\"level\": \"three\"}");
    EXPECT_FALSE(challenge->GetCachedBossProgress());
}

TEST_F(Challenge, MilestonesEndOnePastTheLastKey) {
    // The last milestone key is 3, but the static maximum is 4, because a player who has passed
    // every milestone stands at level 4. CurrentBossLevel still answers 3 then, so that it names a
    // configured milestone.
    EXPECT_EQ(challenge->BossMaxLevel(), 3);
    EXPECT_EQ(BossChallengeController::GetBossMaxLevel(), 4);
    EXPECT_EQ(challenge->GetBossFinalRewardDetails()->currencyType, Currency::STAMINA);
    // Three milestones give two totals, as both gem rewards fall under one currency.
    EXPECT_EQ(challenge->TotalRewards().size(), 2);
    Update([](model::Player& p) { p.playerBossChallengeLevel = 4; });
    EXPECT_TRUE(challenge->IsPlayerCompleteAllMilestones());
    EXPECT_EQ(challenge->CurrentBossLevel(), 3);

    BossChallengeAssetConfig look;
    look.matchBoss1.bossName = "first";
    look.matchBoss2.bossName = "second";
    // Naming std::pair in the first element is enough; the other braces take the type deduced from
    // it. Even seats get the first boss and odd ones the second, and -1 goes to the second too.
    for (const auto& [seat, name] :
         {std::pair{0, "first"}, {2, "first"}, {1, "second"}, {3, "second"}, {-1, "second"}}) {
        EXPECT_EQ(look.GetBossDataBySeat(seat).bossName, name) << seat;
    }
}

TEST_F(Challenge, AMissingMilestoneClosesTheEventAndADestroyedControllerStopsFollowing) {
    AddEvent(Window("BOSS_CHALLENGE", At(-1), 10));
    challenge->UpdateController(config);
    EXPECT_TRUE(challenge->IsOpen());
    config->configBoss->configBossChallengeProperties.clear();
    // The error has to be announced before the update that logs it.
    ExpectError("bossProperties is null!");
    Update([](model::Player&) {});
    EXPECT_FALSE(challenge->IsOpen() || challenge->isBossChallengeEventInteractable());

    // Counted after the error above, so that the comparison at the end shows whether the destroyed
    // controller reacted to one more update.
    const int errors = Logged("bossProperties is null!");
    challenge->GetNode()->Destroy();
    Step();
    Update([](model::Player&) {});
    EXPECT_EQ(Logged("bossProperties is null!"), errors);
}

}  // namespace
}  // namespace Vantrel::Kestova
