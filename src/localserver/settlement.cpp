/*
 * Prices and checks a player's entry to a lobby, and later applies one finished seat to that
 * player's account. The admission side reads a const ledger and answers by throwing, so a refusal
 * leaves nothing half done. The settling side takes a SeatOutcome, whose boostPaid is the price
 * charged at entry; a refund uses that instead of pricing again, because the event window or the
 * token balance may have moved on. A seat without a score is a burnt one, and that test runs
 * through rating, winnings, streaks and refunds alike.
 */
#include "localserver/settlement.h"

#include <algorithm>

#include "localserver/bosses.h"
#include "localserver/event_scores.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

// An unknown event, no coming window or an empty frenzy price list all mean ordinary prices. With
// lobbyFrenzyMillisBeforeClose at 600000, a window that closes in 500000 ms is in frenzy and one
// that closes in 700000 ms is not yet.
bool InFrenzy(const Ledger& ledger, const Lobby& lobby) {
    const auto event = ledger.config.configEvent->GetEvent(lobby.lobbyEventType);
    const auto window = event ? event->GetNextEventDateRange(ledger.now) : std::nullopt;
    return window && window->IsOpen(ledger.now) && !lobby.lobbyFrenzyChipBoostGemCosts.empty() &&
           window->GetMillisToClose(ledger.now) <= lobby.lobbyFrenzyMillisBeforeClose;
}

// The identity wrapper keeps `mark` out of template deduction, so T is the type of the stored
// field and a mark of another number type is converted to it.
template <class T>
void Raise(T& best, std::type_identity_t<T> mark) {
    best = std::max(best, mark);
}

/// A burnt seat has no score.
bool Won(const MatchPlayer& seat) { return seat.matchPlayerScore && seat.matchPlayerScore->matchPlayerRank == 1; }
bool Gamed(const MatchPlayer& seat) { return seat.matchPlayerRemainingCards == 0; }

// Settle calls this twice for a match, once for the lobby type's statistics and once for the
// overall ones.
void Record(PlayerMatchStats& stats, const SeatOutcome& outcome) {
    constexpr int kMatchesInMovingRate = 20;
    const MatchPlayer& seat = outcome.seat;
    const bool won = Won(seat);
    ++stats.matchesPlayed;
    stats.matchesWon += won;
    // The divisor grows with the matches played up to 20, so this starts as a plain average and
    // then moves by a twentieth of the difference. A first win gives 0 + (1 - 0) / 1 = 1, and a
    // loss after it gives 1 + (0 - 1) / 2 = 0.5. matchesPlayed must already be incremented, or the
    // first match would divide by zero.
    stats.movingWinRate += (won - stats.movingWinRate) / std::min(stats.matchesPlayed, kMatchesInMovingRate);
    stats.matchesGamed += Gamed(seat);
    stats.matchesBurnt += !seat.matchPlayerScore;
    stats.matchesWonWithoutJokers += won && outcome.startingJokers == 0;
    stats.totalPointRemaining += seat.matchPlayerPoints;
    stats.totalStartingJokers += outcome.startingJokers;
    // One streak grows while the other returns to 0. A burnt seat did not win, so it lengthens the
    // losing streak.
    stats.currentWinStreak = won ? stats.currentWinStreak + 1 : 0;
    stats.currentLoseStreak = won ? 0 : stats.currentLoseStreak + 1;
    if (const auto& score = seat.matchPlayerScore) {
        ++stats.matchPlayerRankCounts[score->matchPlayerRank];
        Raise(stats.highestPointDiff, score->matchPlayerPointDiff);
    }
    // Records of wins and losses are kept in chips alone, so amounts in another currency never mix
    // with them. A loss is stored as a positive number: winnings of -500 offer 500 to biggestLoss.
    if (outcome.lobby.lobbyChipCurrency == Currency::CHIPS) {
        Raise(stats.biggestWin, Winnings(seat));
        Raise(stats.biggestLoss, -Winnings(seat));
    }
    if (won) Raise(stats.highestZibInAWin, outcome.match.matchZibMultiplier);
    // The streak records read the streaks updated above, so they must come after them.
    Raise(stats.highestWinStreak, stats.currentWinStreak);
    Raise(stats.highestLoseStreak, stats.currentLoseStreak);
    Raise(stats.highestZibPlayed, seat.matchPlayerHighestZibPlayed);
    Raise(stats.longestRunPlayed, seat.matchPlayerLongestRun);
    Raise(stats.longestSetPlayed, seat.matchPlayerLongestSet);
    Raise(stats.highestStartingJokers, outcome.startingJokers);
}

void AdvanceQuests(Ledger& ledger, const SeatOutcome& outcome) {
    // Any player count other than 3 advances the four-player quest.
    ledger.Advance(outcome.lobby.lobbyPlayerCount == 3 ? QuestType::PLAY_3P_MATCH : QuestType::PLAY_4P_MATCH);
    // The condition is passed as the amount: 1 for a win, 0 otherwise.
    ledger.Advance(QuestType::WIN_MATCH, Won(outcome.seat));
    ledger.Advance(QuestType::MAKE_ZIB_MULTIPLIER, outcome.seat.matchPlayerZibMultipliersMade);
    ledger.Advance(QuestType::USE_CHIP_BOOST, outcome.seat.matchPlayerChipBoost > 0);
    ledger.Advance(QuestType::PLAY_TOURNAMENT_MATCH, !outcome.lobby.lobbyEventType.empty());
}

void AdvanceAchievements(Ledger& ledger, const SeatOutcome& outcome) {
    using enum Achievement::AchievementType;
    const MatchPlayer& seat = outcome.seat;
    ledger.Count(TOTAL_MATCHES_PLAYED);
    ledger.Count(TOTAL_ZIB_MULTIPLIERS_MADE, seat.matchPlayerZibMultipliersMade);
    ledger.Count(TOTAL_MATCHES_WON_WITHOUT_JOKERS, Won(seat) && outcome.startingJokers == 0);
    ledger.Reach(BIGGEST_WIN, Winnings(seat));
    // The multiplier belongs to the whole match, so a seat that did not win hands in 0.
    ledger.Reach(HIGHEST_ZIB_IN_A_WIN, Won(seat) ? outcome.match.matchZibMultiplier : 0);
    ledger.Reach(HIGHEST_STARTING_JOKERS, outcome.startingJokers);
    ledger.Reach(LONGEST_RUN_PLAYED, seat.matchPlayerLongestRun);
    ledger.Reach(LONGEST_SET_PLAYED, seat.matchPlayerLongestSet);
    ledger.Reach(MOST_JOKERS_IN_A_MOVE, seat.matchPlayerMostJokersInAMove);
    ledger.Streak(CONSECUTIVE_MATCHES_FIRST_PLACE, Won(seat));
    ledger.Streak(CONSECUTIVE_MATCHES_GAMED, Gamed(seat));
}

}  // namespace

int64_t Winnings(const MatchPlayer& seat) {
    return seat.matchPlayerScore ? seat.matchPlayerScore->matchPlayerTotalWinnings : 0;
}

Price PriceOfBoost(const Ledger& ledger, const Lobby& lobby, int boost) {
    // No boost costs 0 gems and is checked against no price list, so a lobby that offers no boosts
    // accepts it.
    if (boost == 0) return {};
    // The frenzy list replaces the ordinary one, so a boost missing from it is refused during a
    // frenzy even if the ordinary list has it.
    const auto& prices = InFrenzy(ledger, lobby) ? lobby.lobbyFrenzyChipBoostGemCosts : lobby.lobbyChipBoostGemCosts;
    Require(prices.contains(boost), Rummy::ERR_INVALID_CHIP_BOOST);
    // The largest is judged within the list chosen above. With boosts 2 and 4 on offer, 4 costs
    // one token if the player holds any and gems otherwise, while 2 costs gems even for a player
    // with tokens.
    const bool largest = std::ranges::none_of(prices, [boost](const auto& entry) { return entry.first > boost; });
    if (largest && ledger.player.playerChipBoostToken > 0) return {Currency::CHIP_BOOST_TOKEN, 1};
    return {Currency::GEMS, prices.at(boost)};
}

void RequireAdmission(const Ledger& ledger, const Lobby& lobby, int boost) {
    if (!lobby.lobbyEventType.empty()) {
        Require(ledger.config.configEvent->IsEventOpen(lobby.lobbyEventType, ledger.now), Rummy::ERR_EVENT_NOT_OPEN);
        Require(ledger.player.playerLevel >= ledger.config.configLobby->configTournamentMinLevel,
                Rummy::ERR_NOT_ENOUGH_LEVEL);
    }
    const Currency chips = lobby.lobbyChipCurrency.value();
    const NumberRange<int64_t>& range = *lobby.lobbyChipRequirements;
    ledger.RequireFunds(chips, range.min);
    // A negative maximum means no upper limit. The limit itself is still admitted: with a maximum
    // of 500, a balance of 500 passes and 501 is refused.
    Require(range.max < 0 || BalanceOf(ledger.player, chips) <= range.max, Rummy::ERR_TOO_MUCH_CHIPS);
    ledger.RequireFunds(Currency::STAMINA, lobby.lobbyStaminaCost);
    const Price price = PriceOfBoost(ledger, lobby, boost);
    ledger.RequireFunds(price.type, price.amount);
}

int64_t RatingGainOf(const World& world, const Lobby& lobby, const MatchPlayerScore& score) {
    // Ranks start at 1 and the list at 0, so second place reads entry 1. A player count or rank
    // outside the table throws.
    return world.content.rules.ratingByPlace.at(lobby.lobbyPlayerCount).at(score.matchPlayerRank - 1);
}

void Settle(Ledger& ledger, const SeatOutcome& outcome) {
    const Lobby& lobby = outcome.lobby;
    const auto& score = outcome.seat.matchPlayerScore;
    const auto scored = std::ranges::count_if(
        outcome.match.matchPlayers, [](const auto& seat) { return seat.second->matchPlayerScore != nullptr; });
    // The boost is given back to a burnt seat, and also to the last seat standing: if three of
    // four seats burn, `scored` is 1 and all four are refunded. A seat without a boost gets its
    // price of 0 back.
    if (!score || scored == 1) ledger.Add(outcome.boostPaid.type, outcome.boostPaid.amount);
    // A burnt seat gets no rating change, but still earns the experience below.
    if (score) ledger.Add(Currency::RATING, RatingGainOf(ledger.world, lobby, *score));
    ledger.Add(lobby.lobbyChipCurrency.value(), Winnings(outcome.seat));
    ledger.Add(Currency::EXP, lobby.lobbyExpGain);
    if (lobby.lobbyChipCurrency == Currency::CHIPS)
        ledger.account.chipsWon += std::max<int64_t>(Winnings(outcome.seat), 0);
    // The challenge's board counts the damage dealt to its bosses.
    if (!lobby.lobbyEventType.empty() && lobby.lobbyType != Lobby::LobbyType::BOSS_CHALLENGE)
        AddEventScore(ledger, lobby.lobbyEventType, Winnings(outcome.seat));
    SettleBosses(ledger, outcome);

    // The entry is created empty on the first match in this type of lobby and filled on the next
    // line. The overall statistics are not created here, so the player must already have them.
    auto& lobbyStats = ledger.player.playerLobbyMatchStats[std::string(NameOf(lobby.lobbyType.value()))];
    if (!lobbyStats) lobbyStats = std::make_shared<PlayerMatchStats>();
    Record(*lobbyStats, outcome);
    Record(*ledger.player.playerOverallMatchStats, outcome);
    // A lobby that plays for anything but chips is counted as a tournament.
    if (lobby.lobbyChipCurrency != Currency::CHIPS) {
        auto& year = ledger.player.playerYearInReview;
        if (!year) year = std::make_shared<Player::YearInReviewData>();
        ++year->tournamentParticipations;
    }
    if (!lobby.lobbyQuestGroupsContributed.empty()) AdvanceQuests(ledger, outcome);
    if (lobby.lobbyCanCompleteAchievements) AdvanceAchievements(ledger, outcome);
}

}  // namespace Vantrel::Kestova::LocalServer
