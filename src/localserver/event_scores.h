// The events' scores: each player's winnings in the occurrence of an event that its board shows, the bots' seeded
// ones, and the milestone rewards that a score earns as it passes them.
#pragma once

#include <optional>
#include <string>

#include "core/model/event.h"
#include "core/model/leaderboard.h"

namespace Vantrel::Kestova::LocalServer {

struct Account;
struct World;
class Ledger;

/// The occurrence whose board shows at `now`: the one that has started, or the last one still shown; none between.
[[nodiscard]] std::optional<std::string> EventSeason(const model::Event& event, DateTime now);
/// None while the player has no score in that occurrence (unranked), or the event has none showing.
[[nodiscard]] std::optional<int64_t> EventScoreOf(const World& world, const Account& account,
                                                  std::string_view eventType, DateTime now, bool bot);
/// Adds a match's winnings to an account's score, a bot's too; the score before and after, none without an occurrence.
std::optional<std::pair<int64_t, int64_t>> AddToEventScore(const World& world, Account& account,
                                                           const std::string& eventType, int64_t winnings,
                                                           DateTime now);
/// Adds a match's winnings to the player's score, and grants each milestone that the score now passes.
void AddEventScore(Ledger& ledger, const std::string& eventType, int64_t winnings);

/// Mails the place prize of every occurrence that the player has played and that has ended since, once.
void SendPlacePrizes(Ledger& ledger);

/// The winners of the tournaments' past weeks, the latest first: the first three of each week's board, drawn from the
/// bots as the board's seeded scores have it. The oldest week is kept but not displayed.
[[nodiscard]] std::vector<std::shared_ptr<model::HallOfFame>> HallOfFameSeasons(const World& world, DateTime now);
/// Everyone who has won a week of the hall of fame, with the places won, the most first places first.
[[nodiscard]] std::vector<std::shared_ptr<model::HallOfChampion>> HallOfChampions(const World& world, DateTime now);

}  // namespace Vantrel::Kestova::LocalServer
