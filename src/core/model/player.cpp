/*
 * Answers questions about one account from its stored record and a moment `now` given by the
 * caller; nothing here changes the record or reads a clock. Stored counters may be out of date, so
 * the daily spin counts go through `SpinsToday`, which takes them as zero once the reset time has
 * come, while the event checks go through `IsStale` and only report. `GetSmallMarySpinCost` builds
 * on the spin counts, the VIP status, the tokens and the config to choose how the next spin is
 * paid. Both comparison methods rest on `GetCurrency`.
 */
#include "core/model/player.h"

#include "core/codec/json_util.h"
#include "core/model/game_config.h"

namespace Vantrel::model {
namespace {

using CurrencyType = GameCurrency::CurrencyType;

// True only while the event runs and the last reset is missing or lies before it. For a Monday to
// Sunday range seen on Wednesday, a reset from the week before gives true and one from Monday
// gives false. Without a range, or outside it, the answer is false however old the reset is. The
// order of the tests keeps both optionals from being read while empty.
bool IsStale(std::optional<DateTime> lastReset, const std::optional<EventDateRange>& range, DateTime now) {
    return range && (!lastReset || range->IsBeforeRange(*lastReset)) && range->IsWithinRange(now);
}

// The reset moment itself already belongs to the new day: with 3 spins stored and a reset at
// 00:00, the result is 3 at 23:59 and 0 at 00:00. Without a reset time the stored count stands.
int SpinsToday(const Player& player, int count, DateTime now) {
    return player.playerNextSmallMaryDailyReset && now >= *player.playerNextSmallMaryDailyReset ? 0 : count;
}

}  // namespace

Player::Player(WireString playerID, WireString name, WireString avatar)
    : _id(std::move(playerID)), playerName(std::move(name)), playerAvatar(std::move(avatar)) {}

// The decoded record is handed on as it comes, with counters still as stored. The methods that
// take `now` allow for elapsed resets.
std::shared_ptr<Player> Player::FromData(std::string_view playerData) {
    return JsonUtil::DecompressJson<Player>(playerData);
}

// Needs days, an end date and a `now` strictly before it, so the membership is already over at the
// end moment itself.
bool Player::HasVIPMembership(DateTime now) const {
    return playerVIPMembershipDays > 0 && playerVIPMembershipEndDate && now < *playerVIPMembershipEndDate;
}

bool Player::HasInvestmentPack(DateTime now) const {
    return playerInvestmentPackDays > 0 && playerInvestmentPackEndDate && now < *playerInvestmentPackEndDate;
}

int64_t Player::GetCurrency(CurrencyType type, std::string_view typeDetail) const {
    using enum GameCurrency::CurrencyType;
    switch (type) {
        case CHIPS: return playerChips;
        case GEMS: return playerGems;
        case CASH_GEMS: return playerCashGems;
        case EXP: return playerExp;
        case RATING: return playerRating;
        case STAMINA: return playerStamina;
        // Multiplies before dividing, since these are integers: 45 of 60 gives 4500 / 60 = 75,
        // whereas 45 / 60 would already be 0. The result is rounded down, is not capped at 100,
        // and a capacity of 0 gives 0 instead of a division by zero.
        case STAMINA_PERCENT: return playerStaminaCapacity == 0 ? 0 : playerStamina * 100 / playerStaminaCapacity;
        case CHIP_BOOST_TOKEN: return playerChipBoostToken;
        case SMALL_MARY_TOKEN: return playerSmallMaryToken;
        // The only case that reads `typeDetail`, which picks the border; the number is that
        // border's level, not an amount to spend.
        case BORDER: return playerBorders.ValueOr(typeDetail);
        case BOSS_CHALLENGE_PROGRESS: return playerBossChallengeProgress;
        case BOSS_CHALLENGE_LEVEL: return playerBossChallengeLevel;
        case VIP_MEMBERSHIP_DAYS: return playerVIPMembershipDays;
        case INVESTMENT_PACK_DAYS: return playerInvestmentPackDays;
        case TOURNAMENT_CHIPS_18JOKERS: return playerTournamentChips18Jokers;
        case BAWANG_TOKEN: return playerBaWangTokens;
        // `FREE_SMALL_MARY_SPIN` ends up here too, so a balance check cannot tell whether a free
        // spin is left. Compare the used count with the daily allowance instead, as
        // `GetSmallMarySpinCost` does.
        default: return 0;
    }
}

// Expects the amount as a positive size. A cost from `GetSmallMarySpinCost` is negative, and with
// -20 even a balance of 5 would pass.
bool Player::HasEnoughCurrency(CurrencyType type, std::string_view typeDetail, int64_t amount) const {
    return GetCurrency(type, typeDetail) >= amount;
}

// Strict, unlike `HasEnoughCurrency`: a balance of 10 against 10 is enough but not more.
bool Player::HasMoreCurrency(CurrencyType type, std::string_view typeDetail, int64_t amount) const {
    return GetCurrency(type, typeDetail) > amount;
}

// Spins already used today, not those left.
int Player::GetCurrentSmallMaryFreeSpinCount(const GameConfig&, DateTime now) const {
    return SpinsToday(*this, playerSmallMaryDailyFreeSpinCount, now);
}

int Player::GetCurrentSmallMaryPaidSpinCount(const GameConfig&, DateTime now) const {
    return SpinsToday(*this, playerSmallMaryDailyPaidSpinCount, now);
}

// The VIP part is added on top of the base, so 2 and 3 would give 5. The allowance drops as soon
// as the membership ends, and the used count may then be above it. Without slot settings it is 0.
int Player::GetSmallMaryDailyFreeSpins(const GameConfig& config, DateTime now) const {
    const auto& slots = config.configSmallMary;
    if (!slots) return 0;
    return slots->configSmallMaryDailyFreeSpins +
           (HasVIPMembership(now) ? slots->configVIPMembershipSmallMaryDailyFreeSpins : 0);
}

std::shared_ptr<GameCurrency> Player::GetSmallMarySpinCost(const GameConfig& config, DateTime now) const {
    const auto cost = [](CurrencyType type, int64_t amount) {
        // Negated because a cost takes away: one token becomes an amount of -1.
        return std::make_shared<GameCurrency>(type, GameCurrency::CurrencySource::SMALL_MARY, std::nullopt, -amount);
    };
    // With no slot settings the allowance is 0, so this branch is not taken for a count of 0 or
    // more.
    if (GetCurrentSmallMaryFreeSpinCount(config, now) < GetSmallMaryDailyFreeSpins(config, now)) {
        return cost(CurrencyType::FREE_SMALL_MARY_SPIN, 1);
    }
    // Comes before the config check, so a token can pay even when the slot settings are absent.
    if (HasEnoughSmallMaryToken(1)) return cost(CurrencyType::SMALL_MARY_TOKEN, 1);
    if (!config.configSmallMary) return nullptr;
    // The price depends on the paid spins used today, so it starts over with the daily reset.
    const int64_t gems = config.configSmallMary->GetPaidSpinGemCost(GetCurrentSmallMaryPaidSpinCount(config, now));
    // A negative price means there is no paid spin to offer. A price of 0 still gives a cost, with
    // amount 0. Whether the player has the gems is not checked here.
    return gems < 0 ? nullptr : cost(CurrencyType::GEMS, gems);
}

// Looks up the day, then the lobby within it. A missing day or lobby counts as 0 attempts.
int Player::GetWeekdayChampionAttempts(int day, std::string_view lobbyType) const {
    const auto record = playerWeekdayChampionDays.ValueOr(day);
    const auto lobby = record ? record->dayLobbies.ValueOr(lobbyType) : nullptr;
    return lobby ? lobby->attempts : 0;
}

int64_t Player::GetPlayerWeekdayChampionDayScore(int day) const {
    const auto record = playerWeekdayChampionDays.ValueOr(day);
    return record ? record->dayScore : 0;
}

// Only reports. The attempt and score getters do not ask this themselves, so after a true answer
// they still return the earlier week's numbers.
bool Player::CheckWeekdayChampionReset(const std::optional<EventDateRange>& week, const GameConfig&,
                                       DateTime now) const {
    return IsStale(playerWeekdayChampionWeekReset, week, now);
}

bool Player::CheckBaWangReset(const std::optional<EventDateRange>& range, const GameConfig&, DateTime now) const {
    return IsStale(playerBaWangReset, range, now);
}

}  // namespace Vantrel::model
