// Everything that changes an account: its balances, its level and rank, its quests and achievements.
#pragma once

#include "localserver/world.h"

namespace Vantrel::Kestova::LocalServer {

using Currency = model::GameCurrency::CurrencyType;
using Source = model::GameCurrency::CurrencySource;
using QuestType = model::Quest::QuestType;
using AchievementType = model::Achievement::AchievementType;

[[nodiscard]] int64_t RankOf(const model::GameConfig& config, int64_t rating);
[[nodiscard]] int64_t BalanceOf(const model::Player& player, Currency type);
/// Never below zero. A bot's balances move by this alone; a person's through a `Ledger`.
void AddToBalance(model::Player& player, Currency type, int64_t amount);
/// The code that a player gives friends, made from the player's id.
[[nodiscard]] std::string PromoCodeOf(const std::string& playerID);

/// One account, opened at one moment. Opening it catches up with the time that has passed: stamina, quests, mails and
/// tournaments.
class Ledger {
public:
    Ledger(World& world, Account& account);
    /// A new account with what a new player gets.
    [[nodiscard]] static Account& Enrol(World& world);

    /// Adds to a balance or takes from it, never below zero.
    void Add(Currency type, int64_t amount);
    /// Refuse unless the player has that much; `Charge` then takes it.
    void RequireFunds(Currency type, int64_t amount) const;
    void Charge(Currency type, int64_t amount);
    /// Answers what the player really got: a random reward is drawn, and an item already owned becomes gems.
    model::CurrencyList Grant(const model::CurrencyList& rewards, Source source, const WireString& sourceDetail = {});

    void Advance(QuestType type, int64_t steps = 1);
    /// For achievements of a best mark, of a total, and of a run that a miss breaks.
    void Reach(AchievementType type, int64_t mark);
    void Count(AchievementType type, int64_t steps = 1);
    void Streak(AchievementType type, bool hit);

    /// Brings what follows from the balances up to date, and saves. False when the save failed: the account is then as
    /// it was last saved, and nothing of this may be acknowledged.
    bool Commit();

    World& world;
    Account& account;
    model::Player& player;
    const model::GameConfig& config;
    const DateTime now;

private:
    /// Whether the stamina was at its capacity when the ledger was opened, or at its last commit.
    bool fullStamina_ = false;

    model::GameCurrency GrantOne(model::GameCurrency reward);
    model::Achievement* AchievementOf(AchievementType type);
    /// A stamina and its refill time moved on to now by the points that have come back since.
    [[nodiscard]] StaminaClock Refilled(const StaminaClock& stamina) const;
    void RenewQuests();
    void RenewPunchCards();
    void RenewTournaments();
    void UpdateLevel();
    void UpdateStanding();
    void UpdateAdvertisements();
    void UpdateAchievementTiers();
};

}  // namespace Vantrel::Kestova::LocalServer
