// The token mode's shop: tokens bought with chips, up to the most that a player may hold.
#include "core/model/game_config.h"
#include "localserver/requests/router.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

void BuyBaWangToken(Ledger& ledger, const RequestBuyBaWangToken&, ResponseBuyBaWangToken&) {
    const ConfigTournament& rules = *ledger.config.configTournament;
    Require(ledger.player.playerBaWangTokens < rules.configBaWangMaxTokens, Rummy::ERR_BAWANG_TOKEN_MAXED);
    ledger.RequireFunds(Currency::CHIPS,
                        std::max(rules.configBaWangTokenChipsRequirement, rules.configBaWangTokenChipsCost));
    ledger.Charge(Currency::CHIPS, rules.configBaWangTokenChipsCost);
    const int64_t room = rules.configBaWangMaxTokens - ledger.player.playerBaWangTokens;
    ledger.Add(Currency::BAWANG_TOKEN, std::min(rules.configBaWangTokensBought, room));
}

}  // namespace

void AddTokenRequests(Router& router) { router.Add(BuyBaWangToken); }

}  // namespace Vantrel::Kestova::LocalServer
