/*
 * Carries a special attempt at a table from the join to the boards. RequireAttempt checks it
 * without taking anything, PayForAttempt charges for it as the match starts, and SettleAttempt
 * turns the result into a score or tokens. The flags on the seated player link the last two:
 * PayForAttempt clears them when payment is refused, and SettleAttempt then does nothing. Weekday
 * scores live in the player's own days, which RenewChampionship empties for a new week, while
 * token wins go to the event scores. ChampionshipScoreOf reads both, and computes a bot's score
 * from a hash instead of storing it.
 */
#include "localserver/championships.h"

#include <algorithm>
#include <functional>

#include "core/model/game_config.h"
#include "localserver/accounts.h"
#include "localserver/event_scores.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using Board = RummyLeaderboard::LeaderboardType;

// These names serve twice: as event types in configEvent and, for the week and the day, as season
// names in the season counter.
constexpr std::string_view kWeek = "WEEKDAY_CHAMPION_WEEK";
constexpr std::string_view kDay = "WEEKDAY_CHAMPION_DAY";
constexpr std::string_view kToken = "BAWANG";
/// A bot's best day reaches some 40,000; about two bots in three play a given day.
constexpr int64_t kBotBestDay = 40'000;
constexpr uint64_t kBotShare = 3;
/// The most token attempts that a bot has won in a week.
constexpr int64_t kBotMostWins = 12;

// An occurrence that has not begun does not count as the current week; between two weeks the
// window is the past one that is still visible.
std::optional<EventDateRange> WeekWindow(const GameConfig& config, DateTime now) {
    const auto week = config.configEvent->GetEvent(kWeek);
    if (!week) return std::nullopt;
    auto range = week->GetNextEventDateRange(now);
    if (!range || !range->start || *range->start > now) range = week->GetPastVisibleEventDateRange(now);
    return range;
}

// Multiplying by an odd number spreads the hash into the high bits without making two different
// hashes equal. std::hash promises equal results only within one run of the program.
uint64_t Seed(const std::string& text) { return std::hash<std::string>{}(text)*0x9E3779B97F4A7C15ull; }

// The same bot, week and day give the same score again, so nothing needs storing. The draw is cut
// to whole hundreds: 12,345 becomes 12,300, and anything below 100 becomes 0, the same as a day
// not played.
int64_t BotDayScore(const std::string& botID, int week, int day) {
    const uint64_t seed = Seed(botID + "/" + std::to_string(week) + "/" + std::to_string(day));
    if (seed % kBotShare == 0) return 0;
    return static_cast<int64_t>((seed >> 8) % kBotBestDay) / 100 * 100;
}

// Keeps the best score of each lobby type and builds both sums anew, so that recording a result
// twice cannot count it twice. With 500 in one lobby type and 300 in another, a new 700 in the
// second makes the day 1,200, not 1,500. A score of 0 merely makes sure that the entries exist.
void RecordDay(Player& player, int day, const std::string& lobbyType, int64_t score) {
    auto& record = player.playerWeekdayChampionDays[day];
    if (!record) record = std::make_shared<Player::WeekdayChampionDay>();
    auto& lobby = record->dayLobbies[lobbyType];
    if (!lobby) lobby = std::make_shared<Player::WeekdayChampionLobby>();
    lobby->score = std::max(lobby->score, score);
    record->dayScore = 0;
    for (const auto& [type, each] : record->dayLobbies) record->dayScore += each->score;
    player.playerWeekdayChampionWeekScore = 0;
    for (const auto& [number, each] : player.playerWeekdayChampionDays) {
        player.playerWeekdayChampionWeekScore += each->dayScore;
    }
}

}  // namespace

ChampionshipDay ChampionshipDayOf(const GameConfig& config) {
    if (!config.seasonCounter) return {};
    const auto& seasons = config.seasonCounter->seasons;
    const auto path = seasons.getLatestSeasonAndSubseasons({std::string(kWeek), std::string(kDay)});
    // Without a full path of week and day only the week is known, and the day stays 0, which
    // ChampionshipScoreOf treats as unranked.
    ChampionshipDay today{.week = seasons.getLatestSeason(kWeek)};
    if (path && path->size() == 2) today = {.week = (*path)[0].season, .day = (*path)[1].season};
    return today;
}

void RequireAttempt(const Ledger& ledger, const Lobby& lobby, const RequestJoinTable& request) {
    if (!request.requestAttemptWeekdayChampion && !request.requestAttemptBaWang) return;
    // One join asks for one kind of attempt at most; PayForAttempt relies on this when it clears
    // both flags.
    Require(!(request.requestAttemptWeekdayChampion && request.requestAttemptBaWang), Common::ERR_INVALID_PARAMS);
    const GameConfig& config = ledger.config;
    const Player& player = ledger.player;
    const std::string type(NameOf(lobby.lobbyType.value()));
    if (request.requestAttemptWeekdayChampion) {
        Require(config.configLobby->CanAttemptWeekdayChampion(type), Rummy::ERR_NOT_EVENT_LOBBY);
        Require(config.configEvent->IsEventOpen(kWeek, ledger.now) && config.configEvent->IsEventOpen(kDay, ledger.now),
                Rummy::ERR_EVENT_NOT_OPEN);
        Require(player.playerLevel >= config.configLobby->configWeekdayChampionMinLevel, Rummy::ERR_NOT_ENOUGH_LEVEL);
        // The price follows from the attempts already made today in this lobby type, so it is
        // looked up again when the match starts.
        const int attempts = player.GetWeekdayChampionAttempts(ChampionshipDayOf(config).day, type);
        ledger.RequireFunds(Currency::GEMS, config.configLobby->GetAttemptWeekdayChampionGemCost(type, attempts));
        return;
    }
    Require(lobby.lobbyCanAttemptBawang, Rummy::ERR_NOT_EVENT_LOBBY);
    Require(config.configEvent->IsEventOpen(kToken, ledger.now), Rummy::ERR_EVENT_NOT_OPEN);
    // The chips are only a threshold to hold; PayForAttempt takes the token alone.
    ledger.RequireFunds(Currency::CHIPS, config.configTournament->configBaWangChipsRequirement);
    ledger.RequireFunds(Currency::BAWANG_TOKEN, 1);
}

void PayForAttempt(Ledger& ledger, const Lobby& lobby, TablePlayer& seated) {
    const std::string type(NameOf(lobby.lobbyType.value()));
    try {
        if (seated.playerAttemptingWeekdayChampion) {
            const int day = ChampionshipDayOf(ledger.config).day;
            const int attempts = ledger.player.GetWeekdayChampionAttempts(day, type);
            // The charge comes before the count, so a refused payment leaves the number of
            // attempts, and with it the next price, as it was.
            ledger.Charge(Currency::GEMS, ledger.config.configLobby->GetAttemptWeekdayChampionGemCost(type, attempts));
            // Creates the day and lobby entries that the next line dereferences, without changing
            // a best score.
            RecordDay(ledger.player, day, type, 0);
            ++ledger.player.playerWeekdayChampionDays[day]->dayLobbies[type]->attempts;
        }
        if (seated.playerAttemptingBaWang) ledger.Charge(Currency::BAWANG_TOKEN, 1);
    } catch (const Refusal&) {
        seated.playerAttemptingWeekdayChampion = seated.playerAttemptingBaWang = false;
    }
}

void SettleAttempt(Ledger& ledger, const SeatOutcome& outcome, const TablePlayer& seated) {
    const auto& score = outcome.seat.matchPlayerScore;
    const int64_t winnings = score ? score->matchPlayerTotalWinnings : 0;
    if (seated.playerAttemptingWeekdayChampion) {
        const std::string type(NameOf(outcome.lobby.lobbyType.value()));
        // A loss is recorded as 0: after a win of 800, a loss of 300 leaves the best at 800.
        RecordDay(ledger.player, ChampionshipDayOf(ledger.config).day, type, std::max<int64_t>(winnings, 0));
    }
    if (seated.playerAttemptingBaWang && score && score->matchPlayerRank == 1) {
        const ConfigTournament& rules = *ledger.config.configTournament;
        const int64_t won =
            outcome.seat.matchPlayerChipBoost > 0 ? rules.configBaWangChipBoostWinTokens : rules.configBaWangWinTokens;
        // Tokens are paid up to the cap: with a cap of 10, a holder of 9 who wins 3 gets 1. A
        // holder above the cap gets 0 and loses none.
        const int64_t room = std::max<int64_t>(rules.configBaWangMaxTokens - ledger.player.playerBaWangTokens, 0);
        ledger.Add(Currency::BAWANG_TOKEN, std::min(won, room));
        // Counts one win, not the winnings, even when the cap left no room for tokens.
        AddEventScore(ledger, std::string(kToken), 1);
    }
}

void RenewChampionship(Ledger& ledger) {
    Player& player = ledger.player;
    const auto week = WeekWindow(ledger.config, ledger.now);
    if (player.CheckWeekdayChampionReset(week, ledger.config, ledger.now)) {
        // Days and week score are cleared together, as the score is the sum of the days.
        player.playerWeekdayChampionDays.clear();
        player.playerWeekdayChampionWeekScore = 0;
        player.playerWeekdayChampionWeekReset = ledger.now;
    }
    const auto token = ledger.config.configEvent->GetEvent(kToken);
    const auto range = token ? token->GetNextEventDateRange(ledger.now) : std::nullopt;
    // Only the moment of the reset is noted here; the token balance is not touched.
    if (player.CheckBaWangReset(range, ledger.config, ledger.now)) player.playerBaWangReset = ledger.now;
}

std::optional<int64_t> ChampionshipScoreOf(const Ledger& ledger, const Account& account, Board board,
                                           const WireList<int>& seasons, bool bot) {
    const ChampionshipDay today = ChampionshipDayOf(ledger.config);
    const Player& player = *account.player;
    if (board == Board::LEADERBOARD_BAWANG) {
        if (!bot) return EventScoreOf(ledger.world, account, kToken, ledger.now, false);
        const auto token = ledger.config.configEvent->GetEvent(kToken);
        const auto season = token ? EventSeason(*token, ledger.now) : std::nullopt;
        if (!season) return std::nullopt;
        // The season is part of the seed, so each occurrence draws the bot's wins afresh, from 1
        // to 12.
        const uint64_t seed = Seed(*season + std::string(player._id));
        if (seed % kBotShare == 0) return std::nullopt;
        return static_cast<int64_t>((seed >> 8) % kBotMostWins) + 1;
    }
    if (board != Board::LEADERBOARD_WEEKDAY_CHAMPION_WEEK && board != Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY)
        return std::nullopt;
    const int week = seasons.empty() ? today.week : seasons[0];
    const bool daily = board == Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY;
    const int day = daily && seasons.size() > 1 ? seasons[1] : today.day;
    // Only the running week is kept of a player; a day that has not come yet has nobody.
    if (week != today.week || day < 1 || day > today.day) return std::nullopt;
    if (bot) {
        int64_t total = 0;
        // The week's board adds up days 1 to today, so on day 3 it sums three scores; the day's
        // board runs the loop once.
        for (int each = daily ? day : 1; each <= day; ++each) total += BotDayScore(player._id, week, each);
        return total > 0 ? std::optional(total) : std::nullopt;
    }
    // No recorded day means unranked, whereas a player whose attempts all lost stays ranked with
    // 0.
    if (player.playerWeekdayChampionDays.empty()) return std::nullopt;
    if (!daily) return player.playerWeekdayChampionWeekScore;
    const auto record = player.playerWeekdayChampionDays.ValueOr(day);
    return record ? std::optional(record->dayScore) : std::nullopt;
}

}  // namespace Vantrel::Kestova::LocalServer
