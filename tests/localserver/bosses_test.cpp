/*
 * Tests the two boss modes, an ordinary boss fought down by hit points and a challenge that climbs
 * by summed damage, from their reward tables to their restart. Some tests only read the
 * configuration or a new player. Others use Open to move the server's clock into the event, then
 * have Settle score a hand-built match from Played and read the change off the player's record.
 * Two tests sit down and play a whole match, so they take their expected values from the end
 * record. Within a test the settled matches build on each other through that one record, so their
 * order matters.
 */
#include "localserver/bosses.h"
#include "server_test.h"

#include <fmt/format.h>

#include "core/model/game_config.h"
#include "localserver/event_scores.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using enum Lobby::LobbyType;

// The accessors reach straight into the running server's world, so a test can read or write state
// without a request. Each call looks its object up again rather than holding on to one.
class LocalBosses : public ServerTest {
protected:
    World& world() { return server->GetWorld(); }
    const ConfigBoss& bosses() { return *world().config.configBoss; }
    Account& account() { return *world().accounts.Find(ann->player->_id); }
    /// Moves the server's clock into the event's next opening, unless it is open already.
    void Open(std::string_view eventType) {
        const DateTime now = world().Now();
        // Taken at the server's clock, which an earlier skew may already have moved, so a second
        // Open in one test looks on from there.
        const auto window = world().config.configEvent->GetEvent(eventType)->GetNextEventDateRange(now);
        ASSERT_TRUE(window);
        if (window->IsOpen(now)) return;
        // The skew is counted from real time, not from the server's shifted clock. An opening 3600
        // real seconds away gives 3660, which lands one minute inside the window instead of on its
        // edge.
        const double ahead = (*window->open - DateTime::UtcNow()).TotalSeconds() + 60;
        server->Control({"skew", fmt::format("{}", ahead)});
        // A failed assertion here leaves only Open; the calling test runs on with the clock where
        // it is.
        ASSERT_TRUE(world().config.configEvent->IsEventOpen(eventType, world().Now()));
    }
    /// A finished match of the player, who won `won` from the bosses at the boost `boost`.
    static Match Played(const std::vector<int64_t>& bossWinnings, int boost) {
        Match match;
        // Fills just the fields set here and hands back the seat, so the caller can add to it.
        // Seat 0 is the player and bosses follow from seat 1.
        const auto seat = [&match](int number, int64_t winnings, bool boss) {
            auto& played = match.matchPlayers[number] = std::make_shared<MatchPlayer>();
            played->matchPlayerSeat = number;
            played->matchPlayerBoss = boss;
            played->matchPlayerScore = std::make_shared<MatchPlayerScore>();
            played->matchPlayerScore->matchPlayerTotalWinnings = winnings;
            return played;
        };
        int64_t mine = 0;
        // The player wins what the bosses lose, which keeps the match at zero sum: bosses at -1000
        // and 300 leave the player 700. With no bosses the player's winnings are 0.
        for (const int64_t each : bossWinnings) mine -= each;
        seat(0, mine, false)->matchPlayerChipBoost = boost;
        for (int number = 0; number < std::ssize(bossWinnings); ++number) seat(number + 1, bossWinnings[number], true);
        return match;
    }
    void Settle(Lobby::LobbyType type, const Match& match) {
        // A new Ledger for each match matters, because making one is also what restarts the boss
        // state when a new occurrence has begun, before this match is scored.
        Ledger ledger(world(), account());
        // Only the lobby's first tier is used, and the player's seat must be number 0, as Played
        // lays it out.
        const auto lobby = world().config.configLobby->GetLobby(type, 1);
        SettleBosses(ledger, {*lobby, match, *match.matchPlayers.at(0)});
    }
    Player& me() { return *account().player; }
};

TEST_F(LocalBosses, TheLevelTablesRunFromOneAndEveryRewardNamesItsSource) {
    // An empty reward list fails too, so a level without rewards is caught along with one whose
    // source does not parse.
    const auto named = [](const CurrencyList& rewards) {
        return !rewards.empty() && std::ranges::all_of(rewards, [](const auto& reward) {
            return ParseEnum<GameCurrency::CurrencySource>(reward->currencySource).has_value();
        });
    };
    // Counting along with the rows proves there is no gap: levels 1, 2, 4 would fail at the third
    // row, where 3 is expected. Settling moves from a level to the next number, so a gap would
    // leave a player without a row.
    int expected = 1;
    for (const auto& [level, row] : bosses().configBossProperties) {
        EXPECT_EQ(level, expected++);
        EXPECT_GT(row->bossHP, 0);
        EXPECT_TRUE(named(row->bossRewards)) << level;
    }
    expected = 1;
    for (const auto& [level, row] : bosses().configBossChallengeProperties) {
        EXPECT_EQ(level, expected++);
        EXPECT_TRUE(named(row->bossRewards)) << level;
    }
    for (const char* board : {"LEADERBOARD_BOSS", "LEADERBOARD_BOSS_CHALLENGE"}) {
        const auto* ranks = world().config.configLeaderboard->configLeaderboardRankRewards.Find(board);
        ASSERT_TRUE(ranks) << board;
        for (const auto& [rank, rewards] : *ranks) EXPECT_TRUE(named(rewards)) << board << " " << rank;
    }
}

TEST_F(LocalBosses, EveryAvatarOrRandomRewardOfTheLevelsIsOneThatAPlayerCanOwn) {
    const ConfigAvatar& looks = *world().config.configAvatar;
    // The group "all" serves as the list of avatars that exist; every avatar named below, directly
    // or through a group, has to be in it.
    const auto* known = looks.configAvatarGroups.Find("all");
    ASSERT_TRUE(known);
    const auto avatar = [known](const std::string& name) { return std::ranges::find(*known, name) != known->end(); };
    // The assertions inside return from this lambda alone, so a broken reward ends the check of
    // its own level and the other levels are still checked.
    const auto check = [&](const CurrencyList& rewards, int level) {
        for (const auto& reward : rewards) {
            const std::string detail = reward->currencyTypeDetail;
            switch (reward->currencyType.value()) {
                case GameCurrency::CurrencyType::AVATAR: EXPECT_TRUE(avatar(detail)) << level; break;
                case GameCurrency::CurrencyType::RANDOM_AVATAR: {
                    const auto* group = looks.configAvatarGroups.Find(detail);
                    ASSERT_TRUE(group && !group->empty()) << detail;
                    for (const std::string& name : *group) EXPECT_TRUE(avatar(name)) << detail << " " << name;
                    break;
                }
                case GameCurrency::CurrencyType::RANDOM_REWARD: {
                    const auto group = looks.GetRandomRewardProperties(detail);
                    ASSERT_TRUE(group && !group->randomRewards.empty()) << detail;
                    for (const auto& random : group->randomRewards) {
                        const GameCurrency& item = *random->reward;
                        if (item.currencyType == GameCurrency::CurrencyType::AVATAR) {
                            EXPECT_TRUE(avatar(item.currencyTypeDetail)) << detail;
                        } else if (item.currencyType == GameCurrency::CurrencyType::EMOTE) {
                            // An emote counts as known when it has an entry in the table of
                            // replacement gems.
                            EXPECT_TRUE(looks.configEmoteReplacementGems.Find(item.currencyTypeDetail)) << detail;
                        }
                    }
                    break;
                }
                default: break;
            }
        }
    };
    for (const auto& [level, row] : bosses().configBossProperties) check(row->bossRewards, level);
    for (const auto& [level, row] : bosses().configBossChallengeProperties) check(row->bossRewards, level);
}

TEST_F(LocalBosses, ANewPlayerMeetsTheFirstBossOfBoth) {
    const Player& player = *ann->player;
    EXPECT_EQ(player.playerBossLevel, 1);
    // The hit points start at the level's full value from the table, not at zero, while the
    // challenge below counts up from 0 to its requirement.
    EXPECT_EQ(player.playerBossHP, bosses().configBossProperties.at(1)->bossHP);
    EXPECT_EQ(player.playerBossRewardClaimed, 0);
    EXPECT_EQ(player.playerBossChallengeLevel, 1);
    EXPECT_EQ(player.playerBossChallengeProgress, 0);
    EXPECT_EQ(player.playerBossChallengeRequirement, bosses().configBossChallengeProperties.at(1)->bossRequirement);
}

TEST_F(LocalBosses, TheDamageWithTheBoostLowersTheHitPointsAndABeatenBossPaysAndMakesWayForTheNext) {
    Open("BOSS");
    const int last = bosses().configBossProperties.back().first;
    const int64_t firstHP = bosses().configBossProperties.at(1)->bossHP;
    // The gem check further down takes this amount as gems, so it holds only while the first
    // reward of level 1 is gems and the level's only ones.
    const int64_t reward = bosses().configBossProperties.at(1)->bossRewards.at(0)->currencyAmount;

    // The boss loses 1000 and the boost of 50 adds half as much again: 1000 + 500 = 1500 damage.
    Settle(NORMAL_4P, Played({-1000}, 50));
    EXPECT_EQ(me().playerBossHP, firstHP - 1500) << "the boss's loss times the boost";
    Settle(NORMAL_4P, Played({700}, 50));
    EXPECT_EQ(me().playerBossHP, firstHP - 1500) << "a boss that won takes no damage";

    const int64_t gems = me().playerGems;
    // Two losses of firstHP each add up to twice the full hit points, well above what is left
    // after the 1500, so the surplus would show if it reached the second boss.
    Settle(NORMAL_4P, Played({-firstHP, -firstHP}, 0));
    EXPECT_EQ(me().playerBossLevel, 2);
    EXPECT_EQ(me().playerBossHP, bosses().configBossProperties.at(2)->bossHP) << "no damage carries over";
    EXPECT_EQ(me().playerBossRewardClaimed, 1);
    EXPECT_EQ(me().playerGems, gems + reward);

    // Jumps to the last boss with one hit point, so a loss of 1 without boost beats it. The
    // finished state is a level one past the table with 0 hit points.
    me().playerBossLevel = last;
    me().playerBossHP = 1;
    Settle(NORMAL_4P, Played({-1}, 0));
    EXPECT_EQ(me().playerBossLevel, last + 1);
    EXPECT_EQ(me().playerBossHP, 0);
    EXPECT_EQ(me().playerBossRewardClaimed, last);
    // With the gauge full and the event still open, an empty result can come only from there being
    // no boss left.
    me().playerBossSpawnGauge = 100;
    EXPECT_TRUE(BossesFor(world(), *world().config.configLobby->GetLobby(NORMAL_4P, 1), me(), 3, "t").empty())
        << "no boss is left after the last";
}

TEST_F(LocalBosses, OrdinaryMatchesFillTheGaugeOnlyWhileTheBattleIsOpenAndABossMatchEmptiesIt) {
    const NumberRange<int64_t>& fill = *bosses().configBossSpawnGaugeFill;
    Open("BOSS");
    Settle(NORMAL_4P, Played({}, 0));
    EXPECT_GE(me().playerBossSpawnGauge, fill.min);
    EXPECT_LE(me().playerBossSpawnGauge, fill.max);
    // Eleven fills have now been made. With a smallest fill of 10 they would come to at least 110,
    // and the gauge stops at 100.
    for (int match = 0; match < 10; ++match) Settle(NORMAL_4P, Played({}, 0));
    EXPECT_EQ(me().playerBossSpawnGauge, 100);
    Settle(TOURNAMENT_BOMB, Played({}, 0));
    EXPECT_EQ(me().playerBossSpawnGauge, 100) << "an event's lobby is no place for the boss";
    // The boss wins 300 here and takes no damage, yet the gauge empties: having met the boss is
    // enough.
    Settle(NORMAL_4P, Played({300}, 0));
    EXPECT_EQ(me().playerBossSpawnGauge, 0);

    const auto window = world().config.configEvent->GetEvent("BOSS")->GetNextEventDateRange(world().Now());
    // Goes one minute past the close of the current window. The gauge stands at 0 from the boss
    // match, so any fill after closing would show.
    server->Control({"skew", fmt::format("{}", (*window->close - DateTime::UtcNow()).TotalSeconds() + 60)});
    Settle(NORMAL_4P, Played({}, 0));
    EXPECT_EQ(me().playerBossSpawnGauge, 0);
}

TEST_F(LocalBosses, TheChallengesDamageClimbsItsLevelsAndPaysEachOne) {
    Open("BOSS_CHALLENGE");
    const auto& levels = bosses().configBossChallengeProperties;
    const int64_t first = levels.at(1)->bossRequirement, second = levels.at(2)->bossRequirement;
    const int64_t gems = me().playerGems;
    // The losses of both bosses are summed before levels are taken off. With requirements of 100
    // and 250, say, 350 damage clears level 1, leaves 250, clears level 2 and leaves a progress of
    // 0.
    Settle(BOSS_CHALLENGE, Played({-first, -second}, 0));
    EXPECT_EQ(me().playerBossChallengeLevel, 3);
    EXPECT_EQ(me().playerBossChallengeProgress, 0);
    EXPECT_EQ(me().playerBossChallengeRequirement, levels.at(3)->bossRequirement);
    EXPECT_EQ(me().playerGems,
              gems + levels.at(1)->bossRewards.at(0)->currencyAmount + levels.at(2)->bossRewards.at(0)->currencyAmount);
    EXPECT_TRUE(me().playerBossChallengeEndDate);

    // Large enough to clear all remaining levels in one match. What is left over is dropped, so
    // progress and requirement both read 0 past the end.
    Settle(BOSS_CHALLENGE, Played({-1'000'000'000}, 0));
    EXPECT_EQ(me().playerBossChallengeLevel, levels.back().first + 1);
    EXPECT_EQ(me().playerBossChallengeProgress, 0);
    EXPECT_EQ(me().playerBossChallengeRequirement, 0);
    // Asks for the score anew at each call, so the same lambda gives the value before and after
    // the match. No score yet counts as 0.
    const auto score = [this] { return EventScoreOf(world(), account(), "BOSS_CHALLENGE", world().Now(), false); };
    const int64_t before = score().value_or(0);
    Settle(BOSS_CHALLENGE, Played({-500}, 0));
    EXPECT_EQ(score(), before + 500) << "the board goes on counting after the last level";
    EXPECT_EQ(me().playerBossChallengeLevel, levels.back().first + 1);
}

TEST_F(LocalBosses, AFullGaugeSeatsTheBossWhoseDamageTheMatchEndsRecordCarries) {
    Open("BOSS");
    // Set before sitting down, since the boss is seated and its hit points are copied to the
    // player's seat when the table is joined.
    server->Control({"set", "playerBossSpawnGauge", "100"});
    server->Control({"set", "playerBossHP", "4000"});
    SitDown(NORMAL_4P, 0);
    const auto boss = ann->match->matchPlayers.at(1);
    EXPECT_TRUE(ann->match->matchHasBoss);
    EXPECT_TRUE(boss->matchPlayerBoss) << "the boss sits down before the bots";
    ASSERT_TRUE(ann->Heard<ResponseJoinTable>().back()->responseTable->HasBoss());
    const MatchPlayer& mine = *ann->match->matchPlayers.at(0);
    EXPECT_EQ(mine.matchPlayerBossHP, 4000);
    EXPECT_EQ(mine.matchPlayerBossLevel, 1);
    EXPECT_EQ(
        std::ranges::count_if(ann->match->matchPlayers, [](const auto& seat) { return seat.second->matchPlayerBoss; }),
        1);

    const auto end = AwaitEnd(*ann);
    // The cards decide the damage, so it is read from the end record and the rest is checked
    // against it: 1500 damage leaves 2500 of the 4000.
    const int64_t damage = BossDamageOf(*end->responseMatch, *end->responseMatch->matchPlayers.at(0));
    EXPECT_EQ(end->responsePlayer->playerBossHP, std::max<int64_t>(4000 - damage, 0));
    EXPECT_EQ(end->responsePlayer->playerBossSpawnGauge, 0);
    const auto board = ann->Ask<ResponseLeaderboard>(
        RequestLeaderboard(RummyLeaderboard::LeaderboardType::LEADERBOARD_BOSS, 50, 7, true, true, false, false));
    EXPECT_EQ(board->responseLeaderboardPlayer != nullptr, damage > 0) << "unranked until a first damage";
    // Without damage there is no entry for the player and the pointer is null, so the score may be
    // read only in this branch.
    if (damage > 0) {
        EXPECT_EQ(board->responseLeaderboardPlayer->leaderboardScore, damage);
    }
}

TEST_F(LocalBosses, TheChallengesLobbyIsPaidForAndSeatsTwoBosses) {
    // Whether the event is open at this point depends on the day the test runs, so both answers
    // are allowed for.
    EXPECT_EQ(
        StatusOf(RequestJoinTable(BOSS_CHALLENGE, 1, 0, false, false)),
        world().config.configEvent->IsEventOpen("BOSS_CHALLENGE", world().Now()) ? "SUCCESS" : "ERR_EVENT_NOT_OPEN");
    // If the join above succeeded, the player has to leave that table before sitting down again;
    // the answer does not matter.
    StatusOf(RequestLeaveTable(""));
    Open("BOSS_CHALLENGE");
    // Read after the first join and leave, so that only the stamina paid for the next seat is
    // measured.
    const int64_t stamina = Refreshed().playerStamina;
    SitDown(BOSS_CHALLENGE, 0);
    EXPECT_EQ(ann->player->playerStamina,
              stamina - world().config.configLobby->GetLobby(BOSS_CHALLENGE, 1)->lobbyStaminaCost);
    int seated = 0;
    for (const auto& [seat, played] : ann->match->matchPlayers) seated += played->matchPlayerBoss;
    // Every seat but the player's own must hold a boss, with no bots among them.
    EXPECT_EQ(seated, std::ssize(ann->match->matchPlayers) - 1);
    const MatchPlayer& mine = *ann->match->matchPlayers.at(0);
    EXPECT_EQ(mine.matchPlayerBossLevel, 1);
    const auto end = AwaitEnd(*ann);
    const int64_t damage = BossDamageOf(*end->responseMatch, *end->responseMatch->matchPlayers.at(0));
    const Player& after = *end->responsePlayer;
    if (damage < bosses().configBossChallengeProperties.at(1)->bossRequirement) {
        EXPECT_EQ(after.playerBossChallengeLevel, 1);
        EXPECT_EQ(after.playerBossChallengeProgress, damage);
    } else {
        // The exact level depends on how much damage was dealt, so only the climb past level 1 is
        // certain.
        EXPECT_GT(after.playerBossChallengeLevel, 1);
    }
}

TEST_F(LocalBosses, TheNextOccurrenceStartsBothAgainAndTheChallengeEndsWithIt) {
    Open("BOSS_CHALLENGE");
    Settle(BOSS_CHALLENGE, Played({-1'000'000'000}, 0));
    // These values differ from those of a fresh start, 1, the full hit points and 0, so a restart
    // cannot go unnoticed.
    me().playerBossLevel = 3;
    me().playerBossHP = 7;
    me().playerBossRewardClaimed = 2;
    const DateTime end = *me().playerBossChallengeEndDate;
    // Making a Ledger without settling anything is enough to trigger a restart that is due.
    Ledger(world(), account());
    EXPECT_EQ(me().playerBossLevel, 3) << "nothing starts again within an occurrence";

    // This has to move the clock into a new occurrence, so the test relies on the ordinary boss
    // being closed during the challenge's window. It also comes before the challenge's return, to
    // show that each mode restarts on its own.
    Open("BOSS");
    Ledger(world(), account());
    EXPECT_EQ(me().playerBossLevel, 1);
    EXPECT_EQ(me().playerBossHP, bosses().configBossProperties.at(1)->bossHP);
    EXPECT_EQ(me().playerBossRewardClaimed, 0);
    EXPECT_GT(me().playerBossChallengeLevel, 1) << "the challenge's occurrence has not come back yet";
    Open("BOSS_CHALLENGE");
    Ledger(world(), account());
    EXPECT_EQ(me().playerBossChallengeLevel, 1);
    EXPECT_EQ(me().playerBossChallengeProgress, 0);
    const auto window = world().config.configEvent->GetEvent("BOSS_CHALLENGE")->GetNextEventDateRange(world().Now());
    // The end date follows the new occurrence's end, and must lie later than the one saved before
    // the clock moved.
    EXPECT_EQ(me().playerBossChallengeEndDate, window->end);
    EXPECT_GT(*me().playerBossChallengeEndDate, end);
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer
