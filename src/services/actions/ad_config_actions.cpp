// What the graphs need to know to decide whether, and how often, to offer ads.
#include <algorithm>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/shop_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/actions/service_actions.h"

namespace Vantrel::Kestova::Action {
namespace {

// Null when there is no client, and possibly also with one, so callers test the result before they
// read it.
std::shared_ptr<const model::GameConfig> Config() {
    return GameClient::Current ? GameClient::Current->GameConfig : nullptr;
}

// The id of the exchange that grants a win boost for watching an ad. `GetAdsConfig` uses it to
// look up the purchase limit and `GetAdsForWinBoostExchangeId` hands it to the graph, so both name
// the same exchange.
std::string WinBoostExchangeId(bool tournament) {
    if (const auto config = Config(); config && config->configCurrency) {
        const model::ConfigCurrency& currency = *config->configCurrency;
        const std::string& id = tournament ? currency.configAdsForTournamentChipBoostTokenExchangeID
                                           : currency.configAdsForChipBoostTokenExchangeId;
        // An empty id in the configuration counts as not configured and falls through to the fixed
        // name below.
        if (!id.empty()) return id;
    }
    return tournament ? "WATCH_AD_FOR_TOURNAMENT_CHIP_BOOST_TOKEN" : "WATCH_AD_FOR_CHIP_BOOST_TOKEN";
}

/// The shop's exchange list, in the order the server listed it; null without a client or a shop.
const ShopController* Shop() {
    return GameClient::Current && GameClient::Current->Shop ? GameClient::Current->Shop.Get() : nullptr;
}

/// The first listed exchange id that contains `part`; `id` is kept when none does.
void FindExchange(const ShopController& shop, std::string_view part, Var<std::string>& id) {
    for (const auto& [exchangeId, entry] : shop.AllCurrencyExchanges) {
        // A match anywhere in the id will do: with `WATCH_AD_FOR_REWARDS` as the part,
        // `DAILY_WATCH_AD_FOR_REWARDS_2` is taken. With several matches the list's order decides.
        if (exchangeId.find(part) == std::string::npos) continue;
        id = exchangeId;
        return;
    }
}

// Copies the advertising settings into graph variables. General values are read in any case, those
// of a lobby only when a lobby type is given. A setting that cannot be found leaves its variable
// as it was, so the graph's own starting values serve as defaults.
class GetAdsConfig final : public ServiceAction {
    Var<std::string> lobbyType;
    Var<int> lobbyID, interstitialInterval, winBoostAdsMinLevel, winBoostAdPercentage, winBoostLobbyAdsLimit;
    Var<int> defaultWinBoostAdsPurchaseRemaining, staminaAdPercentage, staminaLobbyAdsLimit, hideAdsLobbyDuration,
        hideAdsLobbyTopupAmount;
    bool verbose = false;

    void Describe(Fields& f) override {
        f("lobbyType", lobbyType)("lobbyID", lobbyID)("interstitialInterval", interstitialInterval);
        f("winBoostAdsMinLevel", winBoostAdsMinLevel)("winBoostAdPercentage", winBoostAdPercentage);
        f("winBoostLobbyAdsLimit", winBoostLobbyAdsLimit)("defaultWinBoostAdsPurchaseRemaining",
                                                          defaultWinBoostAdsPurchaseRemaining);
        f("staminaAdPercentage", staminaAdPercentage)("staminaLobbyAdsLimit", staminaLobbyAdsLimit);
        f("hideAdsLobbyDuration", hideAdsLobbyDuration)("hideAdsLobbyTopupAmount", hideAdsLobbyTopupAmount)("verbose",
                                                                                                            verbose);
    }

    void Work() override {
        const auto config = Config();
        // Without a configuration no variable is touched.
        if (!config || !config->configAdvertisement) return;
        const model::ConfigAdvertisement& ads = *config->configAdvertisement;
        winBoostAdsMinLevel = ads.configShowRewardChipBoostAdsMinLevel;
        // With an empty lobby type only the minimum level and the interstitial interval are filled
        // in.
        if (!lobbyType->empty()) {
            ReadLobbyLimits(ads);
            if (config->configCurrency) ReadPurchaseLimit(*config->configCurrency);
        }
        interstitialInterval = ads.configShowInterstitialAdsIntervalMatches;
        if (verbose) Log::Info("Interstitial interval: {}", *interstitialInterval);
    }

    void ReadLobbyLimits(const model::ConfigAdvertisement& ads) {
        // The settings are keyed by type and number together: type `TOURNAMENT` and id 12 give
        // `TOURNAMENT_12`.
        const std::string key = fmt::format("{}_{}", *lobbyType, *lobbyID);
        const auto lobby = ads.configLobbyAdvertisementProperties.ValueOr(key);
        // A lobby that is not listed keeps all six variables below as they were. The purchase
        // limit is still read afterwards, since it does not depend on this entry.
        if (!lobby) return;
        winBoostLobbyAdsLimit = lobby->lobbyShowRewardChipBoostAdsLimit;
        winBoostAdPercentage = lobby->lobbyShowRewardChipBoostAdsPercentage;
        staminaLobbyAdsLimit = lobby->lobbyShowRewardStaminaAdsLimit;
        staminaAdPercentage = lobby->lobbyShowRewardStaminaAdsPercentage;
        // A graph's numbers have 32 bits.
        hideAdsLobbyDuration = static_cast<int>(lobby->lobbyHideAdsDuration);
        hideAdsLobbyTopupAmount = static_cast<int>(lobby->lobbyHideAdsTopupAmount);
        // Everything after this is logging, so a new setting must be read above this line.
        if (!verbose) return;
        Log::Info("Lobby: {}", key);
        Log::Info("configLobbyAdsProps: {}", JsonUtil::ToJson(ads.configLobbyAdvertisementProperties));
        Log::Info("winBoostAds Percentage: {}\nwinBoostLobbyAdsLimit: {}", *winBoostAdPercentage,
                  *winBoostLobbyAdsLimit);
        Log::Info("staminaAds Percentage: {}\nstaminaLobbyAdsLimit: {}", *staminaAdPercentage, *staminaLobbyAdsLimit);
    }

    // Reads how many times the win boost may be bought with ads. The limit belongs to the
    // exchange, not to the lobby; the lobby only decides which of the two exchanges is meant.
    void ReadPurchaseLimit(const model::ConfigCurrency& currency) {
        const auto exchange =
            currency.configCurrencyExchanges.ValueOr(WinBoostExchangeId(lobbyType->starts_with("TOURNAMENT")));
        if (!exchange) return;
        defaultWinBoostAdsPurchaseRemaining = exchange->triggerPurchaseLimit;
        if (verbose) Log::Info("defaultWinBoostAdsPurchaseRemaining: {}", exchange->triggerPurchaseLimit);
    }
};

// Gives an id in every case, because the fixed names step in when there is no client or
// configuration.
class GetAdsForWinBoostExchangeId final : public ServiceAction {
    Var<bool> forTournament;
    Var<std::string> exchangeId;

    void Describe(Fields& f) override { f("forTournament", forTournament)("exchangeId", exchangeId); }
    void Work() override { exchangeId = WinBoostExchangeId(*forTournament); }
};

// Looks in the shop's list, not in the configuration. Without a shop or a match, `exchangeId`
// keeps the value that the graph gave it.
class GetAdsForRewardExchangeInfo final : public ServiceAction {
    Var<std::string> exchangeId;

    void Describe(Fields& f) override { f("exchangeId", exchangeId); }
    void Work() override {
        if (const auto shop = Shop()) FindExchange(*shop, "WATCH_AD_FOR_REWARDS", exchangeId);
    }
};

// Finds the exchange that opens a stamina lobby for an ad, and tells whether it has to wait.
class GetAdsForStaminaLobbyExchangeInfo final : public ServiceAction {
    Var<std::string> exchangeId;
    Var<bool> exchangeOnCooldown;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)("exchangeOnCooldown", exchangeOnCooldown); }
    void Work() override {
        const auto shop = Shop();
        if (!shop) return;
        FindExchange(*shop, "WATCH_AD_FOR_STAMINA_LOBBY", exchangeId);
        // Tests the id that stands after the search, found just now or kept from before. Being
        // listed among the cooldowns is what counts; the entry's value is not read. With no id at
        // all the flag stays as it was.
        if (!exchangeId->empty()) exchangeOnCooldown = shop->AllCurrencyCooldown.contains(*exchangeId);
    }
};

// Branches the graph by whether an exchange is paid for by watching an ad.
class IsRewardedAds final : public ServiceAction {
    Var<std::string> exchangeId;
    FlowEvent isAds, isNotAds;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)("isAds", isAds)("isNotAds", isNotAds); }
    void Work() override {
        const auto shop = Shop();
        const auto entry = shop ? shop->AllCurrencyExchanges.ValueOr(*exchangeId) : nullptr;
        // Without a shop, a listed id or the details of its exchange, there is nothing to decide
        // and neither event is sent.
        if (!entry || !entry->exchange) return;
        const auto& categories = entry->exchange->categories;
        // The category must equal `watch_ad` exactly, unlike the search by part of an id in
        // `FindExchange`.
        Send(std::find(categories.begin(), categories.end(), "watch_ad") != categories.end() ? isAds : isNotAds);
    }
};

// Both answers come from the player; while there is none, the variables keep their values.
class GetPlayerShowAds final : public ServiceAction {
    Var<bool> showBannerAds, showInterstitialAds;

    void Describe(Fields& f) override { f("showBannerAds", showBannerAds)("showInterstitialAds", showInterstitialAds); }
    void Work() override {
        const auto player = GameClient::CurrentPlayer();
        if (!player) return;
        showBannerAds = player->ShowBannerAds();
        showInterstitialAds = player->ShowInterstitialAds();
    }
};

}  // namespace

void RegisterAdConfigActions(Registry& registry) {
    registry.Add<GetAdsConfig>()
        .Add<GetAdsForWinBoostExchangeId>()
        .Add<GetAdsForRewardExchangeInfo>()
        .Add<GetAdsForStaminaLobbyExchangeInfo>()
        .Add<GetPlayerShowAds>()
        .Add<IsRewardedAds>();
}

}  // namespace Vantrel::Kestova::Action
