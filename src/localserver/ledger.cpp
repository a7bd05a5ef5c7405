/*
 * Keeps a player's balances, items, level and standing, and brings an account up to the present
 * when it is opened. The constructor fixes one `now`, derives level, standing and refilled
 * stamina, then renews what runs by the calendar. Callers then charge and grant on the same player
 * record, until `Commit` derives those values again and saves the account. The level comes first
 * in both passes, because the stamina's capacity follows from it.
 */
#include "localserver/ledger.h"

#include <algorithm>

#include "core/pool/dictionary_extensions.h"
#include "localserver/bosses.h"
#include "localserver/championships.h"
#include "localserver/event_scores.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using DictionaryExtensions::FloorEntry;

struct Purse {
    Currency type;
    int64_t Player::*balance;
    Rummy whenShort = Rummy::ERR_NOT_ENOUGH_CHIPS;
};

constexpr Purse kPurses[] = {
    {Currency::CHIPS, &Player::playerChips},
    {Currency::GEMS, &Player::playerGems, Rummy::ERR_NOT_ENOUGH_GEMS},
    {Currency::CASH_GEMS, &Player::playerCashGems, Rummy::ERR_NOT_ENOUGH_GEMS},
    {Currency::EXP, &Player::playerExp},
    {Currency::RATING, &Player::playerRating},
    {Currency::STAMINA, &Player::playerStamina, Rummy::ERR_NOT_ENOUGH_STAMINA},
    {Currency::CHIP_BOOST_TOKEN, &Player::playerChipBoostToken, Rummy::ERR_INVALID_CHIP_BOOST},
    {Currency::SMALL_MARY_TOKEN, &Player::playerSmallMaryToken},
    {Currency::PRIVATE_ROOM_KEY, &Player::playerPrivateRoomKeys, Rummy::ERR_NOT_ENOUGH_PRIVATE_ROOM_KEYS},
    {Currency::BAWANG_TOKEN, &Player::playerBaWangTokens, Rummy::ERR_NOT_ENOUGH_BAWANG_TOKENS},
    {Currency::TOURNAMENT_CHIPS_18JOKERS, &Player::playerTournamentChips18Jokers},
    {Currency::TOURNAMENT_CHIPS_TILESWAP, &Player::playerTournamentChipsTileSwap},
    {Currency::TOURNAMENT_CHIPS_BOMB, &Player::playerTournamentChipsBomb},
};

// A currency without a row has no balance, as with avatars or borders, and throws. A new kind of
// balance thus needs a row before `Add`, `Charge` or `GrantOne` can take it.
const Purse& PurseOf(Currency type) {
    const auto purse = std::ranges::find(kPurses, type, &Purse::type);
    if (purse == std::end(kPurses)) throw std::invalid_argument("No balance is kept of " + std::string(NameOf(type)));
    return *purse;
}

/// Adds an item to a collection; false if it was there.
bool Unlock(std::vector<std::string>& owned, const std::string& item) {
    if (std::ranges::count(owned, item) > 0) return false;
    owned.push_back(item);
    return true;
}

}  // namespace

// The last row that the rating reaches wins, so the rows must come in rising order. With base
// ratings 0, 100 and 200 for ranks 1 to 3, a rating of 150 gives rank 2.
int64_t RankOf(const GameConfig& config, int64_t rating) {
    int64_t rank = 1;
    for (const auto& [number, row] : config.configRank->configRankProperties) {
        if (rating >= row->baseRating) rank = number;
    }
    return rank;
}

int64_t BalanceOf(const Player& player, Currency type) { return player.*PurseOf(type).balance; }

void AddToBalance(Player& player, Currency type, int64_t amount) {
    int64_t& balance = player.*PurseOf(type).balance;
    // What would fall below zero stops there: 30 chips less 50 leave 0, not a debt.
    balance = std::max<int64_t>(balance + amount, 0);
}

std::string PromoCodeOf(const std::string& playerID) {
    // The id "ab12cd34ef" gives "FAB12CD3"; a shorter id is taken whole.
    constexpr size_t kLength = 7;
    return "F" + Strings::ToUpper(playerID.substr(0, kLength));
}

Ledger::Ledger(World& world, Account& account)
    : world(world), account(account), player(*account.player), config(world.config), now(world.Now()) {
    world.content.TurnCalendarTo(now);
    if (player.playerPromoCode.empty()) player.playerPromoCode = PromoCodeOf(player._id);
    if (!player.playerYearInReview) player.playerYearInReview = std::make_shared<Player::YearInReviewData>();
    // The level sets the stamina's capacity, which the refill below needs, and the standing sets
    // the highest lobby, from which `RenewQuests` picks its rewards.
    UpdateLevel();
    UpdateStanding();
    UpdateAdvertisements();
    Refilled(StaminaClock::Of(player)).SetOn(player);
    fullStamina_ = player.playerStamina >= player.playerStaminaCapacity;
    RenewQuests();
    RenewPunchCards();
    RenewTournaments();
    SendPlacePrizes(*this);
    RenewChampionship(*this);
    RenewBosses(*this);
    for (const auto& [id, mail] : OrderedMap(player.playerMails)) {
        // A mail without an expiry date stays; one whose date is exactly now goes.
        if (mail->mailExpiryDate && *mail->mailExpiryDate <= now) player.playerMails.erase(id);
    }
}

// Sets only what a new player starts with: level, capacities and standing are derived when a
// `Ledger` is opened on the account.
Account& Ledger::Enrol(World& world) {
    constexpr int kWelcomeMailHours = 14 * 24;
    const HouseRules& rules = world.content.rules;
    const ConfigCurrency& currency = *world.config.configCurrency;
    std::string id = world.NewID();
    while (world.accounts.Find(id)) id = world.NewID();  // an earlier run may have had this seed

    const auto player = std::make_shared<Player>(id, fmt::format("Guest{}", world.random.Range(1000, 10000)),
                                                 world.Pick(rules.startingAvatars));
    player->playerCreatedDate = player->playerLastStaminaRegen = world.Now();
    player->playerChips = currency.configStartingChips;
    player->playerGems = currency.configStartingGems;
    player->playerStamina = currency.configBaseStaminaCapacity;
    player->playerPrivateRoomKeys = rules.startingPrivateRoomKeys;
    player->playerRating = world.config.configRank->configStartingRating;
    player->playerUnlockedAvatars = rules.startingAvatars;
    player->playerUnlockedEmotes = world.config.configAvatar->configBaseEmotes;
    player->playerFriendLimit = world.config.configFriends->configBaseFriendLimit;
    BeginBosses(*player, *world.config.configBoss);
    for (const auto& pattern : rules.welcomeMails) {
        // Each player gets a copy, as the dates and the owner are written into it and the pattern
        // serves the next player too. A mail without hours of its own lasts 336 hours, two weeks.
        const auto mail = std::make_shared<Mail>(*pattern);
        mail->mailPlayerID = id;
        mail->mailSendDate = world.Now();
        mail->mailExpiryDate = world.Now().AddHours(rules.welcomeMailHours.ValueOr(mail->_id, kWelcomeMailHours));
        player->playerMails[mail->_id] = mail;
    }
    return world.accounts.Add(player);
}

// Stamina can be lifted above the capacity that it refills to, but not above the maximum capacity.
// Experience is only added here: the level it pays for comes with the next `UpdateLevel`.
void Ledger::Add(Currency type, int64_t amount) {
    AddToBalance(player, type, amount);
    int64_t& balance = player.*PurseOf(type).balance;
    if (type == Currency::STAMINA) balance = std::min(balance, player.playerStaminaMaxCapacity);
    // Bought gems are spent like any others; their own balance only tells how many were bought.
    if (type == Currency::CASH_GEMS) Add(Currency::GEMS, amount);
}

void Ledger::RequireFunds(Currency type, int64_t amount) const {
    Require(BalanceOf(player, type) >= amount, PurseOf(type).whenShort);
}

void Ledger::Charge(Currency type, int64_t amount) {
    // Checked first, because `Add` would stop at zero and let a short balance pass as paid.
    RequireFunds(type, amount);
    Add(type, -amount);
}

// The result has one entry for each reward, in the same order. Each is a copy, so writing the
// source into it leaves the configured reward alone.
CurrencyList Ledger::Grant(const CurrencyList& rewards, Source source, const WireString& sourceDetail) {
    CurrencyList granted = kPresent;
    for (const auto& reward : rewards) {
        const auto& got = granted.emplace_back(std::make_shared<GameCurrency>(GrantOne(*reward)));
        got->currencySource = NameOf(source);
        got->currencySourceDetail = sourceDetail;
    }
    return granted;
}

// A random reward, a percentage or an item already owned calls the method again with the concrete
// reward, so that the check for duplicates and the caps hold for these too.
GameCurrency Ledger::GrantOne(GameCurrency reward) {
    constexpr int64_t kTopLevel = 3;
    const ConfigAvatar& looks = *config.configAvatar;
    const std::string item = reward.currencyTypeDetail;
    const auto gems = [this](int64_t amount) { return GrantOne({Currency::GEMS, std::nullopt, amount}); };
    // The level stops at the top: level 2 raised by 3 with a top of 4 gives 4.
    const auto raise = [&reward](int64_t& level, int64_t top) { level = std::min(level + reward.currencyAmount, top); };

    switch (reward.currencyType.value()) {
        case Currency::RANDOM_REWARD:
            return GrantOne(*world.PickByWeight(looks.configRandomRewardGroups.at(item)->randomRewards)->reward);
        case Currency::RANDOM_AVATAR:
            reward.currencyType = Currency::AVATAR;
            reward.currencyTypeDetail = world.Pick(looks.configAvatarGroups.at(item));
            return GrantOne(reward);
        case Currency::AVATAR:
            return Unlock(player.playerUnlockedAvatars, item)
                       ? reward
                       : gems(looks.configAvatarReplacementGems.ValueOr(item, 1));
        case Currency::EMOTE:
            return Unlock(player.playerUnlockedEmotes, item) ? reward
                                                             : gems(looks.configEmoteReplacementGems.ValueOr(item, 1));
        case Currency::BORDER: raise(player.playerBorders[item], looks.configBorderTiers.at(item)->maxLevel); break;
        case Currency::SPARKLE: raise(player.playerSparkles[item], kTopLevel); break;
        // The percentage is of the capacity, not of what is left, and is rounded down: 10 percent
        // of 25 gives 2. The answer names plain stamina.
        case Currency::STAMINA_PERCENT:
            return GrantOne(
                {Currency::STAMINA, std::nullopt, player.playerStaminaCapacity * reward.currencyAmount / 100});
        default: Add(*reward.currencyType, reward.currencyAmount);
    }
    return reward;
}

// Changes nothing itself, so it serves the player's stamina and a saved one alike. With a point
// every 6 minutes, stamina 10 and 20 minutes gone, it gives 13 and moves the clock by 18 minutes;
// the 2 left over count towards the next point.
StaminaClock Ledger::Refilled(const StaminaClock& stamina) const {
    const TimeSpan period = TimeSpan::FromMilliseconds(config.configCurrency->configStaminaRegenDuration);
    // A clock that lies ahead of now gives no points instead of taking some.
    const int64_t points = std::max<int64_t>((now - stamina.since).Ticks() / period.Ticks(), 0);
    if (stamina.stamina + points < player.playerStaminaCapacity)
        return {stamina.stamina + points, stamina.since + period * points};
    // A full stamina's clock stands still until the stamina falls below its capacity (`Commit`): so a read changes
    // nothing, and what a save refills to is the same at any later time.
    return {std::max(stamina.stamina, player.playerStaminaCapacity), stamina.since};
}

void Ledger::RenewPunchCards() {
    for (const auto& [id, card] : config.configLoginReward->configLoginRewardGroups) {
        const DateTime start = *card->GetFullDateRange().start;
        // The exchange notes the new start in the same step as it compares the old one, so the
        // next opening finds them equal and keeps the claims. A new start, or a card without
        // claims yet, begins them afresh.
        if (std::exchange(account.punchCardStarts[id], start) == start && player.playerLoginRewards.contains(id))
            continue;
        const auto& claims = player.playerLoginRewards[id] = std::make_shared<LoginRewardGroup>();
        claims->loginRewardGroupID = id;
    }
}

void Ledger::RenewTournaments() {
    const auto renew = [this](Event::EventType type, int64_t& chips, std::optional<DateTime>& reset, int64_t starting) {
        const auto window = config.configEvent->GetEvent(NameOf(type))->GetNextEventDateRange(now);
        // Nothing happens outside a window, or when the last reset falls in this one: chips reset
        // on Friday are left alone on Saturday of the same event, and reset again when the next
        // opens.
        if (!window || !window->IsOngoing(now) || (reset && !window->IsBeforeRange(*reset))) return;
        chips = starting;
        reset = now;
    };
    using enum Event::EventType;
    const ConfigTournament& rules = *config.configTournament;
    renew(TOURNAMENT_18JOKERS, player.playerTournamentChips18Jokers, player.playerTournamentChips18JokersReset,
          rules.configTournament18JokersStartingChips);
    renew(TOURNAMENT_TILESWAP, player.playerTournamentChipsTileSwap, player.playerTournamentChipsTileSwapReset,
          rules.configTournamentTileSwapStartingChips);
    renew(TOURNAMENT_BOMB, player.playerTournamentChipsBomb, player.playerTournamentChipsBombReset,
          rules.configTournamentBombStartingChips);
}

/// Experience counts from the start of the level. At the last level it stays at the full bar.
void Ledger::UpdateLevel() {
    const auto& levels = config.configLevel->configLevelProperties;
    const ConfigCurrency& currency = *config.configCurrency;
    // A level outside the configured ones is brought inside before `levelBefore` is taken, so that
    // this correction earns no rewards.
    player.playerLevel = std::clamp<int64_t>(player.playerLevel, levels.front().first, levels.back().first);
    const int64_t levelBefore = player.playerLevel;
    // Several levels can be gained at once: with 100 and 120 needed for levels 2 and 3, 250
    // experience at level 1 ends at level 3 with 30 left.
    while (player.playerLevel < levels.back().first && player.playerExp >= levels.at(player.playerLevel)->expToLevel) {
        player.playerExp -= levels.at(player.playerLevel++)->expToLevel;
    }
    const auto& level = *levels.at(player.playerLevel);
    player.playerExpToLevel = level.expToLevel;
    player.playerExp = std::min(player.playerExp, level.expToLevel);
    player.playerStaminaCapacity = currency.configBaseStaminaCapacity + level.extraStaminaCapacity;
    player.playerStaminaMaxCapacity = static_cast<int64_t>(static_cast<double>(player.playerStaminaCapacity) *
                                                           currency.configStaminaMaxCapacityMultiplier);
    player.playerStaminaRegenDuration = currency.configStaminaRegenDuration;
    // Comes after the new capacities, so that stamina among the rewards is capped by the new
    // maximum. Each level gained pays once.
    for (int64_t gained = levelBefore; gained < player.playerLevel; ++gained)
        Grant(world.content.rules.levelUpRewards, Source::LEVEL_UP);
}

void Ledger::UpdateStanding() {
    player.playerRank = RankOf(config, player.playerRating);
    player.playerCurrentLobbyNum =
        std::max(FloorEntry(config.configLobby->configLobbyNumByMinChips, player.playerChips).second, 1);
    // The date moves only with a new best lobby, so reaching the same one again leaves it.
    if (player.playerCurrentLobbyNum > player.playerHighestLobbyNum) {
        player.playerHighestLobbyNum = player.playerCurrentLobbyNum;
        player.playerHighestLobbyReachedDate = now;
    }
    player.playerHighestRank = std::max(player.playerHighestRank, player.playerRank);
    player.playerHighestChips = std::max(player.playerHighestChips, player.playerChips);
    player.playerHighestGems = std::max(player.playerHighestGems, player.playerGems);
}

/// Whether the player gets banners and interstitials: from their start date on, from a cohort and a level on, and
/// not in the days after a purchase.
void Ledger::UpdateAdvertisements() {
    const auto& ads = config.configAdvertisement;
    const auto shown = [&](const DateTime& start, int minCohort, int minLevel, int daysHiddenAfterTopup) {
        if (now < start || player.playerCohort < minCohort || player.playerLevel < minLevel) return false;
        // With 7 days hidden, a purchase at noon on the 1st brings the advertisements back at noon
        // on the 8th.
        return !player.playerLastTopupDate || now >= player.playerLastTopupDate->AddDays(daysHiddenAfterTopup);
    };
    player.playerShowInterstitialAds =
        ads && shown(ads->configShowInterstitialAdsStartDate, ads->configShowInterstitialAdsMinCohort,
                     ads->configShowInterstitialAdsMinLevel, ads->configTopupHideInterstitialAdsDays);
    player.playerShowBannerAds = ads && shown(ads->configShowBannerAdsStartDate, ads->configShowBannerAdsMinCohort,
                                              ads->configShowBannerAdsMinLevel, ads->configTopupHideBannerAdsDays);
}

bool Ledger::Commit() {
    // Level rewards come before the standing, so that chips won by a level count for the lobby and
    // the records, and those in turn for the achievements below.
    UpdateLevel();
    // Stamina that was full refills from the moment that it is spent, or that a new level makes room for more.
    if (fullStamina_ && player.playerStamina < player.playerStaminaCapacity) player.playerLastStaminaRegen = now;
    fullStamina_ = player.playerStamina >= player.playerStaminaCapacity;
    UpdateStanding();
    UpdateAdvertisements();
    Advance(QuestType::OWN_CHIPS, player.playerChips);
    Reach(AchievementType::HIGHEST_PLAYER_LEVEL, player.playerLevel);
    Reach(AchievementType::HIGHEST_LOBBY_NUM, player.playerHighestLobbyNum);
    // The client names this achievement's goal as the rank one below its requirement.
    Reach(AchievementType::HIGHEST_PLAYER_RANK, player.playerHighestRank + 1);
    Reach(AchievementType::HIGHEST_PLAYER_CHIPS, player.playerHighestChips);
    Reach(AchievementType::COLLECT_BORDERS, std::ssize(player.playerBorders));
    UpdateAchievementTiers();
    // Comes last, so that everything derived above is in what is saved. The function refills a
    // saved stamina to this ledger's `now` by the same rule as the player's own.
    return world.accounts.Save(account, [this](const StaminaClock& saved) { return Refilled(saved); });
}

}  // namespace Vantrel::Kestova::LocalServer
