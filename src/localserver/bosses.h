// The bosses: who sits at a table as one, what a match against them does to the player's boss level, hit points and
// challenge progress, and their renewal with each occurrence of their events.
#pragma once

#include "localserver/settlement.h"

namespace Vantrel::Kestova::LocalServer {

/// Every new player, and a new occurrence of the events, begin at the first level of both.
void BeginBosses(model::Player& player, const model::ConfigBoss& bosses);
/// The bosses that take the empty seats of a table whose first guest is `guest`, before the bots: every empty seat of
/// the challenge's lobby; one seat of an ordinary lobby while the boss battle is open and the guest's spawn gauge is
/// full, until the last boss is beaten. None otherwise.
[[nodiscard]] std::vector<std::shared_ptr<model::Player>> BossesFor(World& world, const model::Lobby& lobby,
                                                                    const model::Player& guest, int emptySeats,
                                                                    const std::string& tableID);
/// What the guest's seat shows of the boss it plays: its level and its hit points (the challenge's: the points still
/// to go in its level).
void ShowBossTo(const model::Player& guest, const model::Lobby& lobby, model::MatchPlayer& seat);
/// The chips that the match's bosses lost, times the seat's boost: the damage the seat dealt. 0 without a boss.
[[nodiscard]] int64_t BossDamageOf(const model::Match& match, const model::MatchPlayer& seat);
/// Lowers the boss's hit points, or adds to the challenge's progress, by the damage; a beaten level grants its rewards
/// and the next level begins. An ordinary match while the battle is open fills the spawn gauge instead.
void SettleBosses(Ledger& ledger, const SeatOutcome& outcome);
/// A new occurrence of either event starts the player at its first level again.
void RenewBosses(Ledger& ledger);

}  // namespace Vantrel::Kestova::LocalServer
