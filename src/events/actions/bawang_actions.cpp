// Flow actions of the token mode: may the player attempt, buying a token, the mode's settings and look, and whether
// the match just played was a winning attempt.
#include "client/actions/client_action.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "events/bawang_controller.h"
#include "events/register.h"
#include "events/tournament_assets.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "ui/framework/screens/rovavivu.h"

namespace Vantrel::Kestova::Action {
namespace {

// Null without a client, a config or a tournament section. The pointer is borrowed from the
// client's config, so fetch it for each use and do not store it.
const model::ConfigTournament* TournamentSettings() {
    const auto* client = GameClient::Current.Get();
    return client && client->GameConfig ? client->GameConfig->configTournament.get() : nullptr;
}

// Sorts the player into one of three ways on: fit to attempt, short of a token, or short of chips.
// Lack of chips is reported ahead of lack of a token, so onTokenFail goes only to a player who has
// the chips both to buy and to attempt.
class CheckBawangRequirements final : public PlayerReadAction {
    FlowEvent onPass, onTokenFail, onChipsFail;
    Var<std::string> buyTokenChipsCost, buyTokenAmount, minChipRequirementToBuy;
    bool verbose = false;

    void Describe(Fields& f) override {
        f("onPass", onPass)("onTokenFail", onTokenFail)("onChipsFail", onChipsFail);
        f("buyTokenChipsCost", buyTokenChipsCost)("buyTokenAmount", buyTokenAmount);
        f("minChipRequirementToBuy", minChipRequirementToBuy)("verbose", verbose);
    }
    void Copy(const PlayerController& player) override {
        // Stands in when there are no settings, so the tests below need no null case.
        const model::ConfigTournament none;
        const model::ConfigTournament& settings = TournamentSettings() ? *TournamentSettings() : none;
        const int64_t chips = player.Chips(), tokens = player.BawangTokens();
        if (verbose) {
            Log::Info("playerChips: {}, playerBawangTokens: {}", chips, tokens);
            Log::Info("bawangChipsRequirement: {}, bawangTokenChipsCost: {}", settings.configBaWangChipsRequirement,
                      settings.configBaWangTokenChipsCost);
            Log::Info("configBaWangTokenChipsRequirement (min chip to buy token): {}",
                      settings.configBaWangTokenChipsRequirement);
        }
        // Set before any event is sent, because the graph may read it on each way out. It holds
        // the minimum for buying unless a player with a token falls short of the minimum for
        // attempting.
        minChipRequirementToBuy = Rovavivu::ShortenLargeNumber(settings.configBaWangTokenChipsRequirement);
        const bool noTokens = tokens <= 0;
        if (noTokens && chips < settings.configBaWangTokenChipsRequirement) return Send(onChipsFail);
        // Say buying needs 500 chips and attempting 800. With no token and 300 chips the test
        // above has already failed. With a token and 600 chips that test does not apply, this one
        // fails, and the minimum shown becomes 800. With no token and 900 chips both tests pass
        // and the missing token decides.
        if (chips < settings.configBaWangChipsRequirement) {
            if (!noTokens)
                minChipRequirementToBuy = Rovavivu::ShortenLargeNumber(settings.configBaWangChipsRequirement);
            return Send(onChipsFail);
        }
        if (noTokens) {
            // Price and amount are written only here, where a purchase can be offered, and before
            // the event that leads on to it. On the other ways out they keep their earlier values.
            buyTokenChipsCost = Rovavivu::ShortenLargeNumber(settings.configBaWangTokenChipsCost);
            buyTokenAmount = std::to_string(settings.configBaWangTokensBought);
            return Send(onTokenFail);
        }
        Send(onPass);
    }
};

// Buys through the server and reports back by event. The request is made without arguments, so
// neither the price nor the amount shown to the player is passed on from here.
class RequestBuyBawangToken final : public ClientAction {
    FlowEvent onSuccess, onFail;
    Var<std::string> errorCode;
    bool updatePlayerOnSuccess = false;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onFail", onFail)("errorCode", errorCode);
        f("updatePlayerOnSuccess", updatePlayerOnSuccess);
    }
    void OnEnter() override {
        Finish();
        // A reply of another class is a failure too: the graph must not wait for ever.
        AskOrFail<model::ResponseBuyBaWangToken>(
            std::make_shared<model::RequestBuyBaWangToken>(),
            [this](const auto& reply) {
                // The account is updated before onSuccess is sent, so whatever follows in the
                // graph sees the new player record. The client is looked up again because it may
                // have gone while the reply was on its way.
                if (updatePlayerOnSuccess && GameClient::Current)
                    GameClient::Current->UpdateAccount(reply->responsePlayer);
                Send(onSuccess);
            },
            errorCode, onFail);
    }
};

// True only when the player's seat was attempting and also finished first; an attempt that was
// lost gives falseEvent. A missing client, match, table, player or seat counts as false as well,
// so one of the two events is sent in each case.
class CheckIsBawangAttempt final : public InstantAction {
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override { f("trueEvent", trueEvent)("falseEvent", falseEvent); }
    void Work() override {
        const auto* client = GameClient::Current.Get();
        const auto match = client ? Ref<Match::AbBaseMatchController>(client->MatchController) : nullptr;
        const auto table = match ? match->Table() : nullptr;
        const auto player = GameClient::CurrentPlayer();
        const auto seat = table && player ? table->GetTablePlayer(player->Id()) : nullptr;
        // The order matters: the result info is built only for a seat that exists and is
        // attempting.
        const bool won =
            seat && seat->playerAttemptingBaWang && match->CreateResultInfo().humanPlayer.matchRankingPosition == 1;
        Send(won ? trueEvent : falseEvent);
    }
};

class GetBawangConfig final : public InstantAction {
    Var<std::string> eventID, bawangScreenTemplateReference, bawangInfoScreenTemplateReference,
        bawangLeaderboardScreenTemplateReference;

    void Describe(Fields& f) override {
        f("eventID", eventID)("bawangScreenTemplateReference", bawangScreenTemplateReference);
        f("bawangInfoScreenTemplateReference", bawangInfoScreenTemplateReference);
        f("bawangLeaderboardScreenTemplateReference", bawangLeaderboardScreenTemplateReference);
    }
    void Work() override {
        const auto* client = GameClient::Current.Get();
        const auto config = client && client->Bawang ? client->Bawang->BawangAssetConfig() : nullptr;
        // Without a config the three screen variables keep what they held before.
        if (!config) return Log::Warning("no bawang config found");
        Log::Info("Bawang config: {}", config->Name());
        // Only the templates' keys are handed to the graph, as text.
        bawangScreenTemplateReference = config->TournamentLobbyTemplateReference().key;
        bawangInfoScreenTemplateReference = config->TournamentInfoTemplateReference().key;
        bawangLeaderboardScreenTemplateReference = config->TournamentLeaderboardTemplateReference().key;
    }
};

// Translates a lobby type into the lobby's number. When the mode is absent or the type is not
// found, lobbyId is left as it was, so the graph cannot tell a miss from an earlier hit by the
// variable alone.
class GetBawangLobbyId final : public InstantAction {
    Var<std::string> lobbyType;
    Var<int> lobbyId;

    void Describe(Fields& f) override { f("lobbyType", lobbyType)("lobbyId", lobbyId); }
    void Work() override {
        const auto* client = GameClient::Current.Get();
        if (!client || !client->Bawang) return;
        if (const int* number = client->Bawang->BawangLobbies().Find(*lobbyType)) lobbyId = *number;
    }
};

class GetMaxBawangTokens final : public InstantAction {
    Var<int> maxBawangTokens;

    void Describe(Fields& f) override { f("maxBawangTokens", maxBawangTokens); }
    void Work() override {
        const auto* settings = TournamentSettings();
        // Written in either case: without settings the graph reads 0, not a value left from
        // before.
        maxBawangTokens = settings ? static_cast<int>(settings->configBaWangMaxTokens) : 0;
    }
};

}  // namespace

// The action classes sit in an unnamed namespace, so this function is the one way to them from
// outside: a new action needs its own line here before a graph can use it.
void RegisterBawangActions(Registry& registry) {
    registry.Add<CheckBawangRequirements>();
    registry.Add<RequestBuyBawangToken>();
    registry.Add<CheckIsBawangAttempt>();
    registry.Add<GetBawangConfig>();
    registry.Add<GetBawangLobbyId>();
    registry.Add<GetMaxBawangTokens>();
}

}  // namespace Vantrel::Kestova::Action
