// The configuration's sections on prices, offers, levels and ranks.
#pragma once

#include "core/model/countdown.h"
#include "core/model/game_currency.h"
#include "core/model/message.h"

namespace Vantrel::model {

// Holds the configuration of shop offers, stamina, levels, ranks, slots and advertisements as
// public data. Each section derives from `Section` of itself and overrides `Describe`, while the
// entry types nested in it have no base and bring a `Describe` of their own. Entries sit in maps
// as shared pointers, under a text or a number. A few lookup methods give callers a price, bonus,
// reward or rank without a search of their own.
struct ConfigCurrency : Section<ConfigCurrency> {
    NESTED_ENUM(DiscountType, PERCENT, AMOUNT);

    /// One offer of the shop. A cost in USCENTS is paid through the store.
    struct Exchange {
        WireString exchangeID;
        WireList<std::string> categories;
        WireString eventType;
        // This and the two timers below start null, so test each before use.
        std::shared_ptr<MultiCountdown> timeLimitedCountdown;
        std::shared_ptr<Countdown> triggerCountdown;
        std::shared_ptr<Countdown> triggerCooldown;
        int triggerPurchaseLimit = 0;
        // Empty until set, so an offer without a cost type can be told from one priced in the
        // first currency type.
        std::optional<GameCurrency::CurrencyType> costType;
        int64_t costAmount = 0;
        WireList<std::string> levelBonusCurrencies;
        WireMap<std::string, int64_t> currenciesObtained;  ///< by currency type
        WireMap<std::string, WireMap<std::string, int64_t>>
            detailedCurrenciesObtained;  ///< by currency type, then by item
        WireString displayJson;          ///< how the shop shows it

        void Describe(WireFields& f);
    };
    /// Its fields are the server's own, and never travel.
    struct DemotionPackProperties {
        WireString exchangeID;
        int qualificationMatches = 0;

        // No field is handed to `WireFields`, so this call leaves both members as they are. Naming
        // one here would make it travel.
        void Describe(WireFields&) {}
    };
    struct RecoveryPackProperties {
        WireString exchangeID;
        int64_t minChipsLost = 0;

        void Describe(WireFields& f);
    };

    int64_t configStartingChips = 0;
    int64_t configStartingGems = 0;
    // `GetRenameGemCost` answers -1 when this table is missing, so callers must test for that
    // before they charge the price.
    WireMap<int, int64_t> configRenameGemCosts;  ///< by paid renames made
    int configBaseStaminaCapacity = 0;
    // Starts at 3.0 where the section's other numbers start at 0, so an unset factor does not wipe
    // out what it multiplies.
    double configStaminaMaxCapacityMultiplier = 3.0;
    int configStaminaRegenDuration = 0;  ///< in milliseconds

    WireString configStaminaRefillExchangeID;
    WireMap<int, std::string> configAdsForStaminaLobbyExchangeID;
    WireString configAdsForChipsExchangeId;
    WireString configAdsForRewardsExchangeID;
    WireString configAdsForChipBoostTokenExchangeId;
    WireString configAdsForTournamentChipBoostTokenExchangeID;
    WireString configAdsForTournamentChips18JokersExchangeID;
    WireString configGemsForTournamentChips18JokersExchangeID;
    WireString configAdsForTournamentChipsTileSwapExchangeID;
    WireString configGemsForTournamentChipsTileSwapExchangeID;
    WireString configAdsForTournamentChipsBombExchangeID;
    WireString configGemsForTournamentChipsBombExchangeID;
    WireMap<std::string, std::string> configExchangeIDMappings;

    bool configDisplayShop = false;
    bool configDisplayIAP = false;
    // The one map of this section built with `kPresent`; the others start in their default state,
    // so do not assume that they are alike before data is read.
    WireMap<std::string, std::shared_ptr<Exchange>> configCurrencyExchanges = kPresent;
    WireMap<int, std::shared_ptr<DemotionPackProperties>> configDemotionPackProperties;
    WireMap<int, std::shared_ptr<RecoveryPackProperties>> configRecoveryPackProperties;
    // Kept apart from `configStaminaRegenDuration`; the section holds both and does not choose
    // between them.
    int configVIPMembershipStaminaRegenDuration = 0;
    CurrencyList configVIPMembershipDailyCurrencies;
    CurrencyList configInvestmentPackDailyCurrencies;

    /// -1 without a price table.
    [[nodiscard]] int64_t GetRenameGemCost(int renameCount) const;
    // A field added to the section also has to be named in `Describe` if it is to travel.
    void Describe(WireFields& f) override;
};

struct ConfigLevel : Section<ConfigLevel> {
    struct LevelProperties {
        int64_t level = 0;
        int64_t expToLevel = 0;
        int64_t extraStaminaCapacity = 0;
        WireMap<std::string, int> currencyExchangePercentBonus;
        int extraFriendLimit = 0;

        [[nodiscard]] int GetCurrencyExchangePercentBonus(GameCurrency::CurrencyType type) const {
            // Keys are the names of currency types, so the enum value is turned into its name
            // first. Renaming an enumerator without changing the keys would lose its bonus.
            return currencyExchangePercentBonus.ValueOr(NameOf(type));
        }
        void Describe(WireFields& f);
    };

    WireMap<int64_t, std::shared_ptr<LevelProperties>> configLevelProperties;

    void Describe(WireFields& f) override;
};

struct ConfigRank : Section<ConfigRank> {
    struct RankProperties {
        int64_t rank = 0;
        int64_t ratingOffset = 0;
        int64_t baseRating = 0;

        void Describe(WireFields& f);
    };

    int64_t configStartingRating = 0;
    int64_t configImmortalWeeklyMatches = 0;
    int64_t configImmortalRatingReduction = 0;
    // Ranks may have gaps: with entries for 1 and 5, `GetRankProperties` answers rank 7 with the
    // entry for 5, where a direct lookup would find nothing.
    WireMap<int64_t, std::shared_ptr<RankProperties>> configRankProperties;

    /// The entry of this rank, or of the nearest below it.
    [[nodiscard]] std::shared_ptr<RankProperties> GetRankProperties(int64_t rank) const;
    void Describe(WireFields& f) override;
};

/// The slot mini-game.
struct ConfigSmallMary : Section<ConfigSmallMary> {
    struct SlotProperties {
        int slot = 0;
        std::optional<GameCurrency::CurrencyType> rewardType;
        WireMap<int64_t, int64_t> levelRewardAmounts;
        WireString displayID;

        [[nodiscard]] int64_t GetLevelRewardAmount(int64_t level) const;
        void Describe(WireFields& f);
    };

    bool configSmallMaryEnabled = false;
    int configSmallMaryDailyFreeSpins = 0;
    // A second figure beside `configSmallMaryDailyFreeSpins`; the section neither adds them up nor
    // picks one.
    int configVIPMembershipSmallMaryDailyFreeSpins = 0;
    // Without this table `GetPaidSpinGemCost` answers -1, which is no price and must not be
    // confused with a cost of 0.
    WireMap<int, int64_t> configSmallMaryDailyPaidSpinGemCosts;
    WireMap<int, std::shared_ptr<SlotProperties>> configSmallMarySlots;

    /// -1 without a price table.
    [[nodiscard]] int64_t GetPaidSpinGemCost(int dailyPaidSpinCount) const;
    void Describe(WireFields& f) override;
};

struct ConfigAdvertisement : Section<ConfigAdvertisement> {
    /// Kept by lobby type and number, as in "NORMAL_4P_3".
    struct LobbyAdvertisementProperties {
        int lobbyShowRewardChipBoostAdsPercentage = 0;
        int lobbyShowRewardChipBoostAdsLimit = 0;
        int lobbyShowRewardStaminaAdsPercentage = 0;
        int lobbyShowRewardStaminaAdsLimit = 0;
        int64_t lobbyHideAdsDuration = 0;
        int64_t lobbyHideAdsTopupAmount = 0;

        void Describe(WireFields& f);
    };

    DateTime configShowInterstitialAdsStartDate;
    int configShowInterstitialAdsMinCohort = 0;
    int configShowInterstitialAdsMinLevel = 0;
    int configShowInterstitialAdsIntervalMatches = 0;
    int configTopupHideInterstitialAdsDays = 0;
    DateTime configShowBannerAdsStartDate;
    int configShowBannerAdsMinCohort = 0;
    int configShowBannerAdsMinLevel = 0;
    int configTopupHideBannerAdsDays = 0;
    int configShowRewardChipBoostAdsPercentage = 0;
    // Starts at 1, while the minimum levels for interstitial and banner advertisements start at 0.
    int configShowRewardChipBoostAdsMinLevel = 1;
    int configShowRewardChipBoostIntervalMatches = 0;
    // A lobby type can hold underscores itself: in "NORMAL_4P_3" the type is NORMAL_4P and the
    // number is 3, so the number follows the last underscore.
    WireMap<std::string, std::shared_ptr<LobbyAdvertisementProperties>> configLobbyAdvertisementProperties;

    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
