// The match graphs' small steps: what they ask of the match, the match screen and the heads-up display, and the
// announcement of the match's end.
#include "ui/match/screen/match_actions.h"

#include <algorithm>

#include "client/chip_boost.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/lobby.h"
#include "core/model/match.h"
#include "core/model/match_requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "core/net/game_socket.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "match/base_match_controller.h"
#include "match/match_controller.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/screen/match_ui_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// Null while the overlay is not open, so each caller tests the result before using it.
Ref<MatchOverlayScreenController> Hud() { return MatchOverlayScreenController::Current; }

/// Calls the heads-up display when it is open, and finishes.
template <void (MatchOverlayScreenController::*Step)()>
class HudStep final : public InstantAction {
    // The method to call is a template argument, so each one makes a step type of its own with no
    // state. RegisterMatchActions gives each of these types its name by hand.
    void Work() override {
        if (const Ref<MatchOverlayScreenController> hud = Hud()) ((*hud).*Step)();
    }
};

class IsPlayerTurn final : public InstantAction {
    Var<bool> isPlayerTurn;

    void Describe(Fields& f) override { f("isPlayerTurn", isPlayerTurn); }
    // Without a match the variable keeps the value it had. With a match but no human seat it
    // becomes false: the seat is tested first, because two null pointers would otherwise compare
    // as equal.
    void Work() override {
        if (const Ref<AbBaseMatchController> match = AbBaseMatchController::Current) {
            isPlayerTurn = match->HumanPlayer && match->ActivePlayer == match->HumanPlayer;
        }
    }
};

class IsActionDoneByPlayer final : public InstantAction {
    FlowEvent isPlayer, isNotPlayer;

    void Describe(Fields& f) override { f("isPlayer", isPlayer)("isNotPlayer", isNotPlayer); }
    void Work() override {
        const Ref<MatchUIController> screen = MatchUIController::Current;
        // The flag is set by MatchUIController as it handles a turn, just before it sends the
        // turn's flow event, so it speaks of the latest action. A missing match screen counts as
        // "not the player", so one of the two events is sent in either case.
        Send(screen && screen->isActionDoneByPlayer ? isPlayer : isNotPlayer);
    }
};

class UpdatePlayerCardsWithBomb final : public InstantAction {
    void Work() override {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const std::shared_ptr<model::Lobby> lobby = match ? match->Lobby() : nullptr;
        // In a lobby without bombs the step does nothing. The call goes through the match screen,
        // which passes it on to the heads-up display.
        if (lobby && lobby->IsBomb()) {
            if (const Ref<MatchUIController> screen = MatchUIController::Current) screen->RefreshAllPlayersBombCount();
        }
    }
};

class UnmaskPlayers final : public InstantAction {
    void Work() override {
        if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->UnmaskPlayerBadges();
    }
};

class CheckMatchEnded final : public InstantAction {
    void Work() override {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const Ref<GameSocket> socket = GameSocket::Current;
        if (!match || !socket) return;
        // The request names the newest action already held. A history that ends with sequence 12
        // sends 12; an empty one, or one whose last entry is null, sends 0. The step doesn't wait
        // for an answer, and it finishes in the same way when the sending fails.
        const int last = match->MatchHistory.empty() || !match->MatchHistory.back()
                             ? 0
                             : match->MatchHistory.back()->responseSequence;
        (void)socket->SendRequest(std::make_shared<model::RequestMatchActionHistory>(match->Id, last));
    }
};

// Copies facts about the table into graph variables. The outputs are written in stages: without a
// table or lobby none is touched, and without a local player only lobbyType and lobbyId are. A
// graph that runs this step again therefore still sees the earlier values of the rest.
class GetMatchTableInfo final : public InstantAction {
    Var<std::string> lobbyType, matchId;
    Var<int> lobbyId, winBoostAmount;
    Var<bool> tileSwapPromptRequired, isMasked;

    void Describe(Fields& f) override {
        f("lobbyType", lobbyType)("lobbyId", lobbyId)("tileSwapPromptRequired", tileSwapPromptRequired);
        f("winBoostAmount", winBoostAmount)("matchId", matchId)("isMasked", isMasked);
    }
    void Work() override {
        const Ref<GameClient> client = GameClient::Current;
        const Ref<MatchController> match = client ? client->MatchController : nullptr;
        const std::shared_ptr<model::Table> table = match ? match->Table() : nullptr;
        if (!table || !table->tableLobby) return;
        const model::Lobby& lobby = *table->tableLobby;
        // The lobby type is optional; without one the graph gets an empty string rather than an
        // old value.
        lobbyType = lobby.lobbyType ? std::string(NameOf(*lobby.lobbyType)) : std::string();
        lobbyId = lobby.lobbyNum;
        const Ref<Kestova::PlayerController> player = client->Player;
        if (!player) return;
        // The boost belongs to the table's record of the local player, found by player id. Seats
        // without a player are passed over, and if no seat has the id, winBoostAmount stays as it
        // was.
        for (const auto& [seat, tablePlayer] : table->tablePlayers) {
            if (tablePlayer && tablePlayer->player && tablePlayer->player->_id == player->Id()) {
                winBoostAmount = tablePlayer->playerChipBoost;
            }
        }
        matchId = match->Id;
        tileSwapPromptRequired = match->TileSwapPrompt;
        isMasked = lobby.lobbyMasked;
    }
};

/// What the local player's win boost cost at the table, by the picker's rule for its lobby when the match began: a
/// token for the largest while one is held, else its gems, or nothing for a free boost and for none. A match left void
/// gives that back, so the token that paid is held again when the result asks.
class GetChipBoostPayment final : public InstantAction {
    FlowEvent paidInGems, paidByToken, paidNothing;

    void Describe(Fields& f) override {
        f("paidInGems", paidInGems)("paidByToken", paidByToken)("paidNothing", paidNothing);
    }
    void Work() override {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const Ref<GameClient> client = GameClient::Current;
        const Ref<Kestova::PlayerController> player = client ? client->Player : nullptr;
        const std::shared_ptr<model::Table> table = match ? match->Table() : nullptr;
        // A match without a human seat counts as a boost of 0, which the next test treats as
        // nothing paid.
        const int boost = match && match->HumanPlayer ? static_cast<int>(match->HumanPlayer->ChipBoost) : 0;
        // Each path through this method returns right after one Send, so the graph follows just
        // one of the three events.
        if (!player || !table || !table->tableLobby || boost <= 0) return Send(paidNothing);
        const model::Lobby& lobby = *table->tableLobby;
        // The rush is looked up for the time when the match was created, not for now, so a rush
        // that begins or ends during play doesn't change what the boost is said to have cost.
        const WinBoostRush rush = FindWinBoostRush(lobby, client->GameConfig.get(), match->MatchCreatedDate);
        for (const ChipBoostOffer& offer :
             ChipBoostOffers(ChipBoostPrices(lobby, rush), rush.on, player->WinBoostTokens())) {
            // The first offer with the seat's boost decides. For a boost of 20, an offer of 10 is
            // passed over; if the offer of 20 isn't paid by token, a gemCost of 5 sends paidInGems
            // and a gemCost of 0 sends paidNothing.
            if (offer.choice.chipBoost != boost) continue;
            if (offer.tier == ChipBoostTier::Token || offer.tier == ChipBoostTier::TokenRush) return Send(paidByToken);
            return Send(offer.gemCost > 0 ? paidInGems : paidNothing);
        }
        // Reached when no offer has the seat's boost.
        Send(paidNothing);
    }
};

// Hands the match's own timings to the graphs, so that their waits keep step with the turn logic.
// Without a match the three variables are left alone.
class ExtractLogicTiming final : public InstantAction {
    Var<float> CardAnimationDurationInS, FoldAnimationDurationInS, EndGameDelayInS;

    void Describe(Fields& f) override {
        f("CardAnimationDurationInS", CardAnimationDurationInS)("FoldAnimationDurationInS", FoldAnimationDurationInS);
        f("EndGameDelayInS", EndGameDelayInS);
    }
    void Work() override {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        if (!match) return;
        FoldAnimationDurationInS = static_cast<float>(match->DeadAnimationBufferTime());
        // With no time to act, the turn's times can't give these two delays, so fixed ones are
        // used.
        if (match->PlayerActionableTime() == 0) {
            CardAnimationDurationInS = 0.75f;
            EndGameDelayInS = 4;
        } else {
            // The buffer is kept in milliseconds and the graph wants seconds: 750 becomes 0.75.
            CardAnimationDurationInS = static_cast<float>(match->ACTION_ANIMATION_BUFFER_TIME() * 0.001);
            // The delay is the part of the timeout in which the player can't act, plus two
            // seconds. A total of 20 with 15 to act gives 20 - 15 + 2 = 7.
            EndGameDelayInS = static_cast<float>(match->TotalTimeout() - match->PlayerActionableTime() + 2);
        }
    }
};

// Sends an emote and stays subscribed to the socket until the answer with the same request id
// arrives. The outcome reaches the graph through onSuccess or onFail, with the response variables
// or reasonFailed filled in beforehand.
class RequestSendEmote final : public InstantAction {
    Var<std::string> matchID, emote, reasonFailed, responseEmote;
    Var<int> responseSeat;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        f("matchID", matchID)("emote", emote)("reasonFailed", reasonFailed)("onSuccess", onSuccess);
        f("onFail", onFail)("responseSeat", responseSeat)("responseEmote", responseEmote);
    }
    void Work() override {
        const Ref<GameSocket> socket = GameSocket::Current;
        const auto request = std::make_shared<model::RequestMatchEmote>(*matchID, *emote);
        // No socket and a refused send end alike, in onFail, and no listener is added for them.
        if (!socket || !socket->SendRequest(request)) {
            reasonFailed = std::string("Cannot send request to server");
            Send(onFail);
            return;
        }
        // Only the answer to this request counts: the server also pushes every other seat's emotes.
        const std::string id = request->requestID;
        // The id exists only once Add has returned, but the listener needs it to remove itself.
        // Both therefore share this holder, which is filled by the assignment below.
        const auto listener = std::make_shared<ListenerId>();
        *listener = socket->OnMessageEvent.Add(
            this, [this, id, listener](const std::shared_ptr<model::ResponseMessage>& message) {
                const auto reply = std::dynamic_pointer_cast<model::ResponseMatchEmote>(message);
                if (!reply || reply->requestID != id) return;
                // The listener goes before any event is sent, so one request gives at most one
                // outcome. The socket is looked up again because the answer comes later, when it
                // may be gone.
                if (const Ref<GameSocket> still = GameSocket::Current) still->OnMessageEvent.Remove(*listener);
                if (!reply->isResponseSuccess()) {
                    reasonFailed = std::string(reply->responseStatus);
                    Send(onFail);
                    return;
                }
                // Both variables are set before onSuccess, since the steps behind that event read
                // them.
                responseSeat = reply->responseSeat;
                responseEmote = std::string(reply->responseEmote);
                Send(onSuccess);
            });
    }
};

// Announces how the match ended and tells the graph how long to wait before the result. The delay
// is the duration of the banner that is opened: 4 when the human went out, 3 when another seat
// did, 2 when nobody did.
class OpenGameEndScreen final : public FlowAction {
    Var<float> ResultScreenDelay;

    void Describe(Fields& f) override { f("ResultScreenDelay", ResultScreenDelay); }
    void OnEnter() override {
        const Ref<MatchUIController> screen = MatchUIController::Current;
        // The list is copied, so the iterator found below stays valid even if the screen's result
        // changes while banners open.
        const std::vector<ResultScreenPlayerStruct> players =
            screen ? screen->resultInfo.players : std::vector<ResultScreenPlayerStruct>{};
        // Whoever has no cards left went out. If nobody has an empty hand, or the list is empty
        // because there is no match screen, the end is announced as one where all folded.
        const auto out = std::find_if(players.begin(), players.end(),
                                      [](const ResultScreenPlayerStruct& p) { return p.cards.empty(); });
        float delay = 2;
        // The match is over: nothing is left to sort, hint or play.
        if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->SetOverlayButtonsActive(false);
        if (out != players.end()) {
            if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->SetPlayerGame(out->seatID);
            AnyPlayerGamedScreenOption option;
            if (out->isSelf) {
                option.playerName = Localizable::Localize("gameend.yougame.label", {}, "You Game!");
                option.duration = 4;
                option.showConfetti = true;
                delay = 4;
            } else {
                std::string name = out->playerName;
                // A boss is shown by the name from its assets, except in a boss challenge, where
                // the name in the result stays.
                if (out->isBoss && LobbyTypeName(out->lobbyType) != "BOSS_CHALLENGE") name = BossName();
                option.playerName = name + "\n " + Localizable::Localize("gameend.otherplayergame.label", {}, "Game!");
                option.duration = 3;
                delay = 3;
            }
            AnyPlayerGamedScreenController::Open(std::move(option));
            SoundDesigner::SoundManager::PostEvent("BigWin", 1);
        } else {
            AllPlayersFoldEndScreenController::Open({.duration = 2});
            SoundDesigner::SoundManager::PostEvent("MultipleBalloonPops", 1);
        }
        // Written before Finish, which lets the graph go on to the steps that use it.
        ResultScreenDelay = delay;
        Finish();
    }

    /// The played lobby's, or else the one that the result names.
    static std::string LobbyTypeName(const std::string& fallback) {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const std::shared_ptr<model::Lobby> lobby = match ? match->Lobby() : nullptr;
        return lobby && lobby->lobbyType ? std::string(NameOf(*lobby->lobbyType)) : fallback;
    }

    static std::string BossName() {
        const Ref<GameClient> client = GameClient::Current;
        const Ref<BossBattleController> boss = client ? client->BossBattle : nullptr;
        const Ref<BossAssetConfig> config = boss ? boss->BossAssetConfig() : nullptr;
        const std::string key = config ? config->BossNameKey() : std::string();
        // If the client, the boss battle or its assets are missing, the key is empty and the plain
        // word is used without a lookup.
        return key.empty() ? std::string("Boss") : Localizable::Localize(key, {}, "Boss");
    }
};

}  // namespace

void RegisterMatchActions(Registry& registry) {
    // Graphs find these steps by the quoted names, which need not match the methods:
    // "DeactivatePlayerButtons" calls DeactivateHumanPlayer. Renaming a method is harmless, while
    // changing a string breaks the graphs that use it.
    registry.Add<HudStep<&MatchOverlayScreenController::UpdateCardsLeft>>("UpdateCardsLeft");
    registry.Add<HudStep<&MatchOverlayScreenController::HidePlayButton>>("HidePlayButton");
    registry.Add<HudStep<&MatchOverlayScreenController::DeactivateHumanPlayer>>("DeactivatePlayerButtons");
    registry.Add<HudStep<&MatchOverlayScreenController::HideAllTimers>>("HideAllTimers");
    registry.Add<IsPlayerTurn>().Add<IsActionDoneByPlayer>();
    registry.Add<UpdatePlayerCardsWithBomb>().Add<UnmaskPlayers>();
    registry.Add<CheckMatchEnded>().Add<GetMatchTableInfo>().Add<GetChipBoostPayment>();
    registry.Add<ExtractLogicTiming>().Add<RequestSendEmote>();
    registry.Add<OpenGameEndScreen>();
}

}  // namespace Vantrel::Kestova::Match::UI
