/*
 * Keeps scores per occurrence of an event, under a season name made of the event's type and the
 * ticks of its start. AddEventScore adds to the running season and grants the milestones passed,
 * EventScoreOf reads a score, and SendPlacePrizes ranks an ended season and mails its prize once.
 * A bot's score is mostly computed from a hash of season and bot, so the same question gets the
 * same answer without stored state. The halls of fame and champions are drawn from the bots in the
 * same way, without regard to scores.
 */
#include "localserver/event_scores.h"

#include <algorithm>

#include <fmt/format.h>

#include <charconv>

#include "core/model/game_config.h"
#include "core/model/inbox.h"
#include "localserver/ledger.h"
#include "localserver/world.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

/// About three bots in four play each tournament; the best of them reach some 150,000 by its end.
constexpr uint64_t kBotShare = 4;
constexpr int64_t kBotBest = 150'000;

// Gives the same result in every run, unlike std::hash, which need not. The cast keeps bytes above
// 127 the same whether char is signed or not, and the final shift brings high bits down to where
// the callers' remainders look.
uint64_t Mix(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash ^ (hash >> 29);
}

struct Look {
    std::string_view eventType, tag, colour;
};
// The order matters: HallOfFameSeasons hides the last entry in the oldest week.
constexpr Look kTournaments[] = {{"TOURNAMENT_BOMB", "bomb", "red"},
                                 {"TOURNAMENT_TILESWAP", "tileswap", "blue"},
                                 {"TOURNAMENT_18JOKERS", "jokers", "purple"}};
constexpr int kPastWeeks = 5;
/// The Monday from which the seasons are counted.
constexpr std::string_view kFirstSeason = "2025-01-06T00:00:00Z";

}  // namespace

// The start makes each occurrence a season of its own, as scores are kept by this name.
// RangeOfSeason and SendPlacePrizes split it at the "@" again, so its form must stay as they
// expect it.
std::optional<std::string> EventSeason(const model::Event& event, DateTime now) {
    std::optional<model::EventDateRange> range = event.GetNextEventDateRange(now);
    // Between two occurrences the ended one still answers while it is visible, so its scores
    // remain on show.
    if (!range || !range->start || *range->start > now) range = event.GetPastVisibleEventDateRange(now);
    if (!range || !range->start) return std::nullopt;
    return event.eventType + "@" + std::to_string(range->start->Ticks());
}

namespace {

/// The start of an occurrence from its season's name, and the occurrence that started then.
std::optional<model::EventDateRange> RangeOfSeason(const model::Event& event, const std::string& season) {
    const size_t at = season.find('@');
    if (at == std::string::npos) return std::nullopt;
    int64_t ticks = 0;
    const std::string text = season.substr(at + 1);
    if (std::from_chars(text.data(), text.data() + text.size(), ticks).ec != std::errc()) return std::nullopt;
    const auto range = event.GetNextEventDateRange(DateTime::FromTicks(ticks));
    // The occurrence must begin at exactly the ticks in the name. Once a schedule has been moved,
    // an old season may match nothing and then has no range.
    if (!range || !range->start || range->start->Ticks() != ticks) return std::nullopt;
    return range;
}

}  // namespace

std::optional<int64_t> EventScoreOf(const World& world, const Account& account, std::string_view eventType,
                                    DateTime now, bool bot) {
    const auto event = world.config.configEvent->GetEvent(eventType);
    if (!event) return std::nullopt;
    const auto season = EventSeason(*event, now);
    if (!season) return std::nullopt;
    if (!bot) {
        // No entry means that the player has not taken part; an entry of 0 is a score.
        const int64_t* score = account.eventScores.Find(*season);
        return score ? std::optional(*score) : std::nullopt;
    }
    // A bot's score grows with the time that its occurrence has run, and with what it wins at the player's tables.
    const int64_t played = account.eventScores.ValueOr(*season, 0);
    const uint64_t seed = Mix(*season + static_cast<const std::string&>(account.player->_id));
    // A bot that sits this season out still ranks once it has played at a table, then with those
    // winnings alone.
    if (seed % kBotShare == 0 && !account.eventScores.Find(*season)) return std::nullopt;
    const auto range = event->GetNextEventDateRange(now);
    // Stays 1 when no occurrence is running, so the score of an ended season counts as full grown.
    // Within a running one, start <= now < end also rules out a division by zero.
    double elapsed = 1;
    if (range && range->start && range->end && *range->start <= now && now < *range->end) {
        elapsed = (now - *range->start).TotalMilliseconds() / (*range->end - *range->start).TotalMilliseconds();
    }
    const auto best = static_cast<double>(seed % kBotBest);
    // Grows from a fifth of the bot's best to the whole of it. A best of 123,456 gives 74,073 at
    // half time, cut to 74,000.
    const int64_t seeded = seed % kBotShare == 0 ? 0 : static_cast<int64_t>(best * (0.2 + 0.8 * elapsed)) / 100 * 100;
    return seeded + played;
}

namespace {

constexpr std::string_view kTournamentPrefix = "TOURNAMENT_";

/// The year in review's placings: how often the player ended a tournament within each of its bounds, and the best.
void CountTournamentPlace(model::Player& player, int rank) {
    constexpr int kBounds[] = {1, 10, 50, 100};
    auto& year = player.playerYearInReview;
    if (!year) year = std::make_shared<model::Player::YearInReviewData>();
    // The bounds include each other: a rank of 7 raises the counts for 10, 50 and 100.
    for (const int bound : kBounds) {
        if (rank <= bound) ++year->tournamentRankCounts[bound];
    }
    // A lower number is the better rank, and 0 or less stands for none so far.
    if (year->highestTournamentRank <= 0 || rank < year->highestTournamentRank) year->highestTournamentRank = rank;
}

}  // namespace

// May be called again and again: the list of seasons already handled keeps each from being ranked
// twice.
void SendPlacePrizes(Ledger& ledger) {
    constexpr int kPrizeMailDays = 14;
    for (const auto& [season, score] : ledger.account.eventScores) {
        if (std::ranges::find(ledger.account.eventPrizesSent, season) != ledger.account.eventPrizesSent.end()) continue;
        const std::string eventType = season.substr(0, season.find('@'));
        const auto event = ledger.config.configEvent->GetEvent(eventType);
        const auto range = event ? RangeOfSeason(*event, season) : std::nullopt;
        // A season that is still running, or whose range cannot be found, is passed over without
        // being marked, so a later call looks at it again.
        if (!range || !range->end || ledger.now < *range->end) continue;
        // Marked before the prize is known, so that a season without one is not ranked again and
        // its place is counted only once in the year in review.
        ledger.account.eventPrizesSent.push_back(season);
        // The final place: everyone with more at the end, the bots' seeded scores full grown.
        int rank = 1;
        // Only a higher score pushes the rank down, so equal scores share a place: with 900, 500
        // and 500 both of the latter are second. For the same reason the player's own entry does
        // no harm.
        for (const auto& [id, other] : ledger.world.accounts.All()) {
            const int64_t* theirs = other.eventScores.Find(season);
            if (theirs && *theirs > score) ++rank;
        }
        for (const Account& bot : ledger.world.bots) {
            // Asked a minute before the end, because at the end itself the next occurrence may
            // already have begun and would be the one scored.
            const auto theirs =
                EventScoreOf(ledger.world, bot, eventType, *range->end - TimeSpan::FromMinutes(1), true);
            if (theirs && *theirs > score) ++rank;
        }
        if (eventType.starts_with(kTournamentPrefix)) CountTournamentPlace(ledger.player, rank);
        const auto* table =
            ledger.config.configLeaderboard->configLeaderboardRankRewards.Find("LEADERBOARD_" + eventType);
        // The prize of the smallest bound that holds the place.
        const model::CurrencyList* prize = nullptr;
        int bound = 0;
        if (!table) continue;
        // Does not depend on the order of the table. For rank 7 and bounds 1, 10 and 100, the
        // bound 1 is too small and 10 wins over 100. A rank beyond the last bound gets no mail.
        for (const auto& [last, rewards] : *table) {
            if (last >= rank && (!prize || last < bound)) std::tie(prize, bound) = std::pair(&rewards, last);
        }
        if (!prize) continue;
        const auto mail = std::make_shared<model::Mail>();
        // The id comes from the season, so a season can fill only one entry among the player's
        // mails.
        mail->_id = fmt::format("prize-{}", season);
        mail->mailPlayerID = ledger.player._id;
        mail->mailTitleDisplayID = std::string("mail.tournament.title");
        mail->mailContentDisplayID = std::string("mail.tournament.content");
        mail->mailVariables = kPresent;
        mail->mailVariables["rank"] = rank;
        mail->mailSendDate = ledger.now;
        // The days to collect the prize count from the sending, not from the end of the event.
        mail->mailExpiryDate = ledger.now.AddDays(kPrizeMailDays);
        mail->mailRewards = *prize;
        ledger.player.playerMails[mail->_id] = mail;
    }
}

std::vector<std::shared_ptr<model::HallOfFame>> HallOfFameSeasons(const World& world, DateTime now) {
    std::vector<std::shared_ptr<model::HallOfFame>> seasons;
    const DateTime first = DateTime::Parse(kFirstSeason, DateTimeKind::Utc).value_or(now);
    // Whole weeks that have passed since the first Monday; the cast drops the week under way.
    const int thisWeek =
        static_cast<int>((now - first).TotalMilliseconds() / TimeSpan::FromDays(7).TotalMilliseconds());
    for (int back = 1; back <= kPastWeeks; ++back) {
        for (const Look& look : kTournaments) {
            // Seasons count from 1, so the number of weeks passed is also the latest finished
            // season. After 10 weeks and 2 days the loop yields 10, 9, 8, 7 and 6.
            const int week = thisWeek - back + 1;
            auto season = std::make_shared<model::HallOfFame>();
            season->_id = fmt::format("{}-{}", look.eventType, week);
            // The last day of the season's week: season 3 begins 14 days after the first Monday
            // and is stamped at day 20.
            season->timestamp = first + TimeSpan::FromDays(7.0 * (week - 1) + 6);
            season->colour = std::string(look.colour);
            season->icon = std::string(look.tag);
            season->tournamentName = fmt::format("{}.{}.title", look.eventType, look.tag);
            season->tournamentSeason = week;
            // Of the 15 seasons made, the last tournament of the oldest week is the one not
            // displayed.
            season->display = back < kPastWeeks || &look != &kTournaments[std::size(kTournaments) - 1];
            season->players = kPresent;
            std::vector<std::pair<uint64_t, const Account*>> drawn;
            for (const Account& bot : world.bots)
                drawn.emplace_back(Mix(season->_id + std::string(bot.player->_id)), &bot);
            // Sorting by a hash of season and bot is the draw itself: the three highest win, and
            // the same bots win again on every call. Only the hash is compared, never the pointer
            // beside it.
            std::ranges::sort(drawn, std::greater(), &std::pair<uint64_t, const Account*>::first);
            // Fewer than three bots leave fewer rows.
            for (size_t place = 0; place < std::min<size_t>(3, drawn.size()); ++place) {
                const model::Player& winner = *drawn[place].second->player;
                auto row = std::make_shared<model::HallOfFamePlayer>();
                row->_id = winner._id;
                row->playerName = winner.playerName;
                row->playerAvatar = winner.playerAvatar;
                row->playerFrame = winner.playerEquippedBorder.empty() ? std::string("default")
                                                                       : std::string(winner.playerEquippedBorder);
                row->playerEquippedBorderLevel = winner.playerBorders.ValueOr(winner.playerEquippedBorder, 1);
                row->playerEquippedSparkle = winner.playerEquippedSparkle;
                row->playerEquippedSparkleLevel = winner.playerSparkles.ValueOr(winner.playerEquippedSparkle, 1);
                season->players.push_back(row);
            }
            seasons.push_back(season);
        }
    }
    return seasons;
}

std::vector<std::shared_ptr<model::HallOfChampion>> HallOfChampions(const World& world, DateTime now) {
    std::vector<std::shared_ptr<model::HallOfChampion>> champions;
    for (const auto& season : HallOfFameSeasons(world, now)) {
        for (size_t place = 0; place < season->players.size(); ++place) {
            const auto& winner = season->players[place];
            auto found = std::ranges::find(champions, winner->_id, &model::HallOfChampion::_id);
            if (found == champions.end()) {
                auto champion = std::make_shared<model::HallOfChampion>();
                champion->_id = winner->_id;
                champion->playerName = winner->playerName;
                champion->playerAvatar = winner->playerAvatar;
                // The seasons come newest first, so the one in which a champion is first met is
                // also the latest.
                champion->updated = season->timestamp;
                champions.push_back(champion);
                // push_back may move the elements and invalidate the iterator, so it is taken
                // anew.
                found = champions.end() - 1;
            }
            // The place picks the counter. HallOfFameSeasons gives a season three players at most,
            // which keeps the index within the array.
            int* counts[] = {&(*found)->playerRank1Count, &(*found)->playerRank2Count, &(*found)->playerRank3Count};
            ++*counts[place];
        }
    }
    // Done only after the counting, since a first place may turn up in an older season than a
    // second or third.
    std::erase_if(champions, [](const auto& champion) { return champion->playerRank1Count == 0; });
    // First places decide, then second, then third: two wins alone rank above one win with five
    // second places. Equal champions keep the order in which they were met.
    std::ranges::stable_sort(champions, [](const auto& a, const auto& b) {
        return std::tie(a->playerRank1Count, a->playerRank2Count, a->playerRank3Count) >
               std::tie(b->playerRank1Count, b->playerRank2Count, b->playerRank3Count);
    });
    return champions;
}

std::optional<std::pair<int64_t, int64_t>> AddToEventScore(const World& world, Account& account,
                                                           const std::string& eventType, int64_t winnings,
                                                           DateTime now) {
    const auto event = world.config.configEvent->GetEvent(eventType);
    const auto season = event ? EventSeason(*event, now) : std::nullopt;
    if (!season) return std::nullopt;
    // A lost match counts the player in, and takes nothing off.
    int64_t& score = account.eventScores[*season];
    const int64_t before = score;
    score += std::max<int64_t>(winnings, 0);
    // Both values are returned so that AddEventScore can tell which thresholds this addition
    // passed.
    return std::pair(before, score);
}

void AddEventScore(Ledger& ledger, const std::string& eventType, int64_t winnings) {
    // The score is added before the milestones are looked up, so it counts for events that have
    // none too.
    const auto scores = AddToEventScore(ledger.world, ledger.account, eventType, winnings, ledger.now);
    const auto* milestones =
        ledger.config.configLeaderboard->configLeaderboardScoreRewards.Find("LEADERBOARD_" + eventType);
    if (!scores || !milestones) return;
    const auto [before, after] = *scores;
    for (const auto& [threshold, rewards] : *milestones) {
        // Each threshold pays once, as the score passes it. Going from 900 to 1,200 grants the one
        // at 1,000, and the next addition starts above it; one large win may grant several.
        if (before < threshold && threshold <= after) {
            (void)ledger.Grant(rewards, Source::LEADERBOARD_MILESTONE_REWARD, eventType);
        }
    }
}

}  // namespace Vantrel::Kestova::LocalServer
