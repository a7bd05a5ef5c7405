/*
 * Keeps two separate boss tracks on a player's record: a battle, where damage wears down a boss's
 * hit points, and a challenge, where damage adds up towards a level's requirement. BossesFor turns
 * those fields into boss players for a table, and SettleBosses later turns the chips they lost
 * into damage on the matching track. An ordinary match without a boss feeds the spawn gauge, which
 * BossesFor reads for a later table. RenewBosses puts a track back to level 1 when a new
 * occurrence of its event is under way.
 */
#include "localserver/bosses.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/model/game_config.h"
#include "localserver/event_scores.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

// The same string looks up the event, keys its score and labels the reward grant, so changing it
// cuts the battle off from its configured event.
constexpr std::string_view kBattle = "BOSS";
constexpr std::string_view kChallenge = "BOSS_CHALLENGE";
/// The gauge announces the boss when it reaches this.
constexpr int kFullGauge = 100;
constexpr int kPercent = 100;

bool IsChallenge(const Lobby& lobby) { return lobby.lobbyType == Lobby::LobbyType::BOSS_CHALLENGE; }
/// The lobbies of chips that belong to no event, where the battle's boss joins.
bool IsOrdinary(const Lobby& lobby) {
    return lobby.lobbyEventType.empty() && lobby.lobbyChipCurrency == Currency::CHIPS &&
           lobby.lobbyType != Lobby::LobbyType::PRIVATE_ROOM;
}
bool HasBoss(const Match& match) {
    return std::ranges::any_of(match.matchPlayers, [](const auto& seat) { return seat.second->matchPlayerBoss; });
}

// Null means that the config has no such level, which is how callers notice that the last boss is
// beaten. The pointer is borrowed from the config and must not outlive it.
const ConfigBoss::BossProperties* BattleLevel(const ConfigBoss& bosses, int level) {
    const auto* found = bosses.configBossProperties.Find(level);
    return found ? found->get() : nullptr;
}
const ConfigBoss::BossChallengeProperties* ChallengeLevel(const ConfigBoss& bosses, int level) {
    const auto* found = bosses.configBossChallengeProperties.Find(level);
    return found ? found->get() : nullptr;
}

void StartBattle(Player& player, const ConfigBoss& bosses) {
    player.playerBossLevel = 1;
    const auto* first = BattleLevel(bosses, 1);
    player.playerBossHP = first ? first->bossHP : 0;
    player.playerBossRewardClaimed = 0;
    player.playerBossSpawnGauge = 0;
}

void StartChallenge(Player& player, const ConfigBoss& bosses) {
    player.playerBossChallengeLevel = 1;
    player.playerBossChallengeProgress = 0;
    const auto* first = ChallengeLevel(bosses, 1);
    player.playerBossChallengeRequirement = first ? first->bossRequirement : 0;
}

std::shared_ptr<Player> NewBoss(const std::string& tableID, int number, int level, int64_t hitPoints) {
    const auto boss = std::make_shared<Player>(fmt::format("boss-{}-{}", tableID, number), "Boss", "");
    boss->playerBot = Player::kBossBot;
    boss->playerLevel = level;
    boss->playerBossLevel = level;
    boss->playerBossHP = hitPoints;
    // Its stake at the table is what it has left to lose.
    boss->playerChips = hitPoints;
    return boss;
}

// A requirement of 500 with 120 done leaves 380. The floor of 0 keeps a boss from sitting down
// with negative chips.
int64_t ChallengePointsToGo(const Player& player) {
    return std::max<int64_t>(player.playerBossChallengeRequirement - player.playerBossChallengeProgress, 0);
}

void Battle(Ledger& ledger, int64_t damage) {
    Player& player = ledger.player;
    // Emptied before the checks below, so meeting a boss uses up the gauge even when the seat
    // dealt no damage.
    player.playerBossSpawnGauge = 0;
    const auto* level = BattleLevel(*ledger.config.configBoss, player.playerBossLevel);
    if (!level || damage <= 0) return;
    AddEventScore(ledger, std::string(kBattle), damage);
    // Surplus damage is dropped: 80 against 50 hit points leaves 0 and the next boss starts whole,
    // so one match beats one boss at most. The event score above still counts all 80.
    player.playerBossHP = std::max<int64_t>(player.playerBossHP - damage, 0);
    if (player.playerBossHP > 0) return;
    (void)ledger.Grant(level->bossRewards, Source::BOSS_REWARD, std::string(kBattle));
    // Beating level 3 records 3 as claimed and then moves the player to level 4.
    player.playerBossRewardClaimed = player.playerBossLevel++;
    // After the last boss there is none left to fight.
    const auto* next = BattleLevel(*ledger.config.configBoss, player.playerBossLevel);
    player.playerBossHP = next ? next->bossHP : 0;
}

void Challenge(Ledger& ledger, int64_t damage) {
    Player& player = ledger.player;
    const ConfigBoss& bosses = *ledger.config.configBoss;
    if (damage <= 0) return;
    // The board goes on counting once every level is done.
    AddEventScore(ledger, std::string(kChallenge), damage);
    if (!ChallengeLevel(bosses, player.playerBossChallengeLevel)) return;
    player.playerBossChallengeProgress += damage;
    // Surplus carries over here, so one match may finish several levels: 30 points plus 200 damage
    // against requirements of 100 and 120 grants both rewards and leaves 10 points.
    while (const auto* level = ChallengeLevel(bosses, player.playerBossChallengeLevel)) {
        if (player.playerBossChallengeProgress < level->bossRequirement) break;
        player.playerBossChallengeProgress -= level->bossRequirement;
        (void)ledger.Grant(level->bossRewards, Source::BOSS_REWARD, std::string(kChallenge));
        ++player.playerBossChallengeLevel;
    }
    const auto* now = ChallengeLevel(bosses, player.playerBossChallengeLevel);
    if (!now) player.playerBossChallengeProgress = 0;
    player.playerBossChallengeRequirement = now ? now->bossRequirement : 0;
}

}  // namespace

void BeginBosses(Player& player, const ConfigBoss& bosses) {
    StartBattle(player, bosses);
    StartChallenge(player, bosses);
}

std::vector<std::shared_ptr<Player>> BossesFor(World& world, const Lobby& lobby, const Player& guest, int emptySeats,
                                               const std::string& tableID) {
    std::vector<std::shared_ptr<Player>> bosses;
    const ConfigBoss& config = *world.config.configBoss;
    if (IsChallenge(lobby)) {
        for (int number = 0; number < emptySeats; ++number) {
            bosses.push_back(NewBoss(tableID, number, guest.playerBossChallengeLevel, ChallengePointsToGo(guest)));
        }
        return bosses;
    }
    const bool due = emptySeats > 0 && IsOrdinary(lobby) && guest.playerBossSpawnGauge >= kFullGauge &&
                     BattleLevel(config, guest.playerBossLevel) &&
                     world.config.configEvent->IsEventOpen(kBattle, world.Now());
    // The random number is drawn only when a boss is due. A failed draw leaves the gauge full, so
    // a later table can try again.
    if (due && world.random.Range(0, kPercent) < config.configBossSpawnRate) {
        bosses.push_back(NewBoss(tableID, 0, guest.playerBossLevel, guest.playerBossHP));
    }
    return bosses;
}

void ShowBossTo(const Player& guest, const Lobby& lobby, MatchPlayer& seat) {
    seat.matchPlayerBossLevel = IsChallenge(lobby) ? guest.playerBossChallengeLevel : guest.playerBossLevel;
    seat.matchPlayerBossHP = IsChallenge(lobby) ? ChallengePointsToGo(guest) : guest.playerBossHP;
}

int64_t BossDamageOf(const Match& match, const MatchPlayer& seat) {
    int64_t lost = 0;
    for (const auto& [number, played] : match.matchPlayers) {
        // Each boss counts by itself: with one 300 down and another 100 up, the sum is 300, not
        // 200.
        if (played->matchPlayerBoss) lost += std::max<int64_t>(-Winnings(*played), 0);
    }
    // The boost is a percentage: 200 lost with a boost of 50 gives 200 * 1.5 = 300.
    return std::llround(static_cast<double>(lost) * (1 + seat.matchPlayerChipBoost / static_cast<double>(kPercent)));
}

void SettleBosses(Ledger& ledger, const SeatOutcome& outcome) {
    const int64_t damage = BossDamageOf(outcome.match, outcome.seat);
    if (IsChallenge(outcome.lobby)) {
        if (HasBoss(outcome.match)) Challenge(ledger, damage);
        return;
    }
    // Settled without asking whether the event is still open; the check below guards only the
    // filling of the gauge.
    if (HasBoss(outcome.match)) return Battle(ledger, damage);
    Player& player = ledger.player;
    const ConfigBoss& bosses = *ledger.config.configBoss;
    if (!IsOrdinary(outcome.lobby) || !bosses.configBossSpawnGaugeFill ||
        !BattleLevel(bosses, player.playerBossLevel) || !ledger.config.configEvent->IsEventOpen(kBattle, ledger.now)) {
        return;
    }
    const NumberRange<int64_t>& fill = *bosses.configBossSpawnGaugeFill;
    const int gained = ledger.world.random.Range(static_cast<int>(fill.min), static_cast<int>(fill.max) + 1);
    // 95 plus 10 stops at 100, the value that BossesFor takes as full.
    player.playerBossSpawnGauge = std::min(player.playerBossSpawnGauge + gained, kFullGauge);
}

void RenewBosses(Ledger& ledger) {
    Player& player = ledger.player;
    const auto renew = [&ledger](std::string_view type, std::optional<DateTime>& reset, std::optional<DateTime>& end) {
        const auto event = ledger.config.configEvent->GetEvent(type);
        const auto window = event ? event->GetNextEventDateRange(ledger.now) : std::nullopt;
        // Renewal needs an ongoing window and a last reset from before it, or no reset at all.
        // Since `now` is then stored as the reset, later calls within the same window answer false
        // and the player's progress is kept.
        if (!window || !window->IsOngoing(ledger.now) || (reset && !window->IsBeforeRange(*reset))) return false;
        reset = ledger.now;
        end = window->end;
        return true;
    };
    if (renew(kBattle, player.playerBossReset, player.playerBossEndDate))
        StartBattle(player, *ledger.config.configBoss);
    if (renew(kChallenge, player.playerBossChallengeReset, player.playerBossChallengeEndDate))
        StartChallenge(player, *ledger.config.configBoss);
}

}  // namespace Vantrel::Kestova::LocalServer
