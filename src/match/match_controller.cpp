/*
 * Mirrors a server match locally and sends the human's choices to the server. A match is connected
 * to the network, loaded from the full record and then made current; a later record replaces its
 * contents through ReconstructMatch. Between records, OnMatchActionResponse applies one action at
 * a time: it validates, updates melds and seats, takes the next prompt, tells the listeners, and
 * then either ends the match or checks that client and server still agree. The submit methods only
 * send requests; melds and seats change when the server's answer comes back.
 */
#include "match/match_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/codec/json_util.h"
#include "core/model/match_requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "core/net/game_socket.h"
#include "match/match_network_controller.h"
#include "match/match_plugs.h"
#include "platform/base/log.h"
#include "services/analytics/firebase_service.h"

namespace Vantrel::Kestova::Match {
namespace {

// A tile swap takes exactly this many cards; SubmitRequestTileSwap refuses two or four alike.
constexpr int kTileSwapCards = 3;

const model::Match& Required(const std::shared_ptr<model::Match>& match) {
    if (!match) throw std::invalid_argument("Match model cannot be null");
    return *match;
}

// Without a socket this is false, like a send that the socket refuses, so callers can treat both
// as "not sent" and keep their state.
bool Send(const std::shared_ptr<model::RequestMessage>& request) {
    return GameSocket::Current && GameSocket::Current->SendRequest(request);
}

void RefreshFromServer() {
    if (IMatchClient::Plugged) IMatchClient::Plugged->RefreshPlayerGameData();
}

}  // namespace

Ref<MatchController> MatchController::Create(const std::string& playerId, const std::shared_ptr<model::Match>& record,
                                             const std::shared_ptr<model::Table>& table) {
    // The former match goes first, so it is already gone if the new record turns out to be null or
    // holds a bad meld.
    Cleanup();
    Log::Info("{}", JsonUtil::ToJson(Required(record)));
    auto owned = std::make_unique<MatchController>();
    const Ref<MatchController> match = owned.get();
    match->Connect(*record, table);
    match->Load(playerId, *record);
    match->MatchCreatedDate = record->matchCreatedDate;
    // Load took the starting seat from the record; for a newly created match the seat that is
    // prompted now replaces it. A reconstruction keeps the record's seat.
    if (match->NextActionPrompt) match->StartingSeatIndex = match->NextActionPrompt->promptPlayerSeat;
    match->Initialized = true;
    // While tiles are still to be swapped the hand is not final, so no options are worked out yet.
    if (!match->TileSwapPrompt) match->PlayableOptions = PlayableOptionCalculator::Create(*match);
    // Moving the owner does not move the match itself, so the reference stays good. The match
    // becomes current before a possible end is announced to listeners.
    MakeCurrent(std::move(owned));
    if (match->GameEnded()) match->OnGameEnd();
    return match;
}

Ref<MatchController> MatchController::Create(const SeatList& seats, const MeldList& melds, SeatPtr human,
                                             SeatPtr active) {
    Cleanup();
    auto owned = std::make_unique<MatchController>();
    const Ref<MatchController> match = owned.get();
    // Neither Connect nor Load runs for this kind of match: its seats and melds come straight from
    // the caller.
    match->Initialize(seats, melds, human, active);
    MakeCurrent(std::move(owned));
    return match;
}

void MatchController::Reinitialize(const std::string& playerId, const std::shared_ptr<model::Match>& match,
                                   const std::shared_ptr<model::Table>& table) {
    // The new network starts at the number after the record's last action. The null check runs
    // before Connect is entered, so a missing record leaves the old network in place.
    Connect(Required(match), table);
    ReconstructMatch(playerId, match);
}

void MatchController::ReconstructMatch(const std::string& playerId, const std::shared_ptr<model::Match>& match) {
    Log::Info("Reconstructing Match Logic!");
    Load(playerId, Required(match));
    // A move that was being put together refers to cards and melds from before the reload, so it
    // cannot be kept.
    CancelRequestAction();
    // The turn order is judged afresh from the rebuilt record, as in a newly created match.
    previousPlayerSeat_ = -1;
    // During a tile swap, options that exist already are left alone; otherwise they are worked out
    // again from the new hands and melds.
    if (!TileSwapPrompt || !PlayableOptions) PlayableOptions = PlayableOptionCalculator::Create(*this);
    if (GameEnded()) ColorIndex = 2;
    // Listeners rebuild their view first, and only then hear that the match is over.
    OnReconstructMatchEvent.Raise();
    if (!match->matchActionPrompt) OnGameEnd();
}

void MatchController::Connect(const model::Match& match, const std::shared_ptr<model::Table>& table) {
    // The old network is disposed explicitly because Create binds the new listeners before the
    // assignment could release the old object.
    DisposeNetwork();
    network_ = MatchNetworkController::Create(*this, MatchNetworkController::SequenceAfter(match), table);
}

void MatchController::Load(const std::string& playerId, const model::Match& match) {
    // The melds come first: a bad one throws, and must leave the match as it was.
    MeldList melds;
    for (const auto& [index, meld] : match.matchMelds) melds.push_back(MeldController::Create(meld));
    Melds = std::move(melds);

    Id = match._id;
    TableId = match.matchTableID;
    ZibMultiplier = match.matchZibMultiplier;
    MatchJokersPlayed = match.matchJokersPlayed;
    MatchHistory = match.matchActions;
    // Null entries are dropped so that readers of the history need no check for them.
    std::erase(MatchHistory, nullptr);
    StartingSeatIndex = match.matchStartingSeat;
    NextActionPrompt = match.matchActionPrompt;
    TileSwapPrompt = NextActionPrompt && NextActionPrompt->tileSwapPrompt;

    // The seats are built anew, and the human and active seats are looked up only afterwards. Seat
    // pointers kept from before a load no longer belong to this match.
    Players.clear();
    for (const auto& [number, player] : match.matchPlayers) Players.push_back(PlayerController::Create(player));
    HumanPlayer = FindPlayerControllerByPlayerId(playerId);
    // Without a prompt nobody is to move, and the active seat is null.
    ActivePlayer = NextActionPrompt ? FindPlayerControllerByPlayerId(NextActionPrompt->promptPlayerID) : nullptr;
}

void MatchController::OnMatchActionResponse(const std::shared_ptr<model::ResponseMatchAction>& response) {
    const MatchActionPtr action = MatchActionController::Create(response, *this);
    // Both the creation and this check come before the first change. The check must also precede
    // TakePrompt, since it needs the seat whose turn this action answers.
    if (!action->IsValid(*this)) throw std::invalid_argument("matchAction is not valid");
    // The server has settled the human's turn, perhaps by a timeout, so a move still being
    // prepared is void.
    if (action->Player == HumanPlayer) CancelRequestAction();
    ZibMultiplier = action->ZibMultiplier;
    PlayCards(*action);
    UpdateSeats(*action, *response);
    MatchHistory.push_back(response);
    MatchJokersPlayed = response->responseMatchJokersPlayed;
    // The prompt is taken before the event is raised, so listeners already see whose turn is next.
    TakePrompt(response->responseMatchActionPrompt);
    OnNextTurnEvent.Raise(action);

    if (!response->responseMatchActionPrompt) {
        // No further prompt means that this was the last action. The scores are filled in first
        // because OnGameEnd builds the result from the seats.
        for (const auto& [number, score] : response->responseMatchPlayerScores) {
            if (const SeatPtr seat = FindPlayerControllerBySeatId(number)) seat->MatchScore = score;
        }
        OnGameEnd();
        previousPlayerSeat_ = -1;
    } else if (IsPlayerTurnInSequence(*action->Player)) {
        CheckForRefresh();
    } else {
        // An actor out of turn suggests that an action was missed, so the player's game data is
        // fetched again.
        RefreshFromServer();
    }
    Log::Info(
        "Total Timeout duration: {} seconds, Player actionable time duration: {} seconds, Max Timer Duration: {} "
        "seconds",
        TotalTimeout(), PlayerActionableTime(), MaxTimerDuration());
}

void MatchController::PlayCards(const MatchActionController& action) {
    MeldPtr meld;
    std::string note;
    if (action.ActionType == MoveKind::LAYOFF) {
        // An unknown index leaves the table and the hand unchanged.
        meld = FindMeldControllerByIndex(action.MeldIndex);
        if (meld) meld->AddCards(action.Cards);
        note = "played layoff";
    } else if (action.ActionType == MoveKind::MELD) {
        // The table gets its own copy, so later layoffs do not alter the meld inside the action
        // that listeners receive.
        meld = Melds.emplace_back(MeldController::Create(*action.Meld));
        note = "created new meld";
    }
    if (action.Player == HumanPlayer)
        FirebaseIntegration::FirebaseService::LogCrashlyticsCustom("last_match_action", note);
    // The whole meld is passed, not just the new cards: one card laid off on a meld of three names
    // four cards, three of which were on the table before.
    if (meld) action.Player->RemoveCards(meld->Cards);
}

void MatchController::UpdateSeats(const MatchActionController& action, const model::ResponseMatchAction& response) {
    for (const int number : action.DeadPlayerSeats) {
        const SeatPtr seat = FindPlayerControllerBySeatId(number);
        if (!seat) continue;
        seat->IsDead = true;
        seat->AutoplayOn = false;
    }
    PlayerController& actor = *action.Player;
    actor.RemainingCards = response.responsePlayerRemainingCards;
    // Each action sets this afresh: a timeout turns autoplay on, and a move by the player turns it
    // off.
    actor.AutoplayOn = action.TimeoutAction;
    actor.JokerPenalty = action.JokerPenalty;
    actor.HasPlayedPassport = true;
    if (const auto lobby = Lobby(); lobby && lobby->IsBomb()) {
        actor.UpdatePlayerBombs(response.responsePlayerBombs);
        // The receiver is optional; when no seat has this number, only the actor's bombs are
        // updated.
        const SeatPtr receiver = FindPlayerControllerBySeatId(action.BombPlayerSeat);
        if (receiver) receiver->UpdatePlayerBombs(response.responseBombPlayerBombs);
    }
}

bool MatchController::IsPlayerTurnInSequence(const PlayerController& actor) {
    // The actor is remembered even when the checks below return early, so the next call has a seat
    // to compare with. The value -1 means that there is none yet, and any actor passes.
    const int previous = std::exchange(previousPlayerSeat_, actor.Seat);
    const auto table = Table();
    if (previous == -1 || !table) return true;

    // Dead seats are left out, so positions rather than seat numbers are compared. With seats 0, 1
    // and 3 alive, a turn from 1 to 3 goes from position 1 to 2 and passes, and one from 3 to 0
    // passes as the step from last to first. With 0, 1, 2 and 3 alive, a turn from 0 to 2 fails.
    std::vector<int> alive;
    for (const auto& [number, player] : table->tablePlayers) {
        const SeatPtr seat = FindPlayerControllerBySeatId(number);
        if (!seat || !seat->IsDead) alive.push_back(number);
    }
    std::ranges::sort(alive);
    const int count = static_cast<int>(alive.size());
    const auto position = [&](int number) {
        const auto found = std::ranges::find(alive, number);
        return found == alive.end() ? -1 : static_cast<int>(found - alive.begin());
    };
    const int from = position(previous);
    const int to = position(actor.Seat);
    return count == 1 || std::abs(to - from) == 1 || (from == count - 1 && to == 0);
}

void MatchController::CheckForRefresh() {
    if (!IMatchTable::Plugged) return;
    // If the table's melds do not hold up, server data is requested and the badges are left for
    // now.
    if (!IMatchTable::Plugged->IsMeldsCardValid()) return RefreshFromServer();
    if (!IMatchHud::Plugged) return;
    for (const SeatPtr& seat : Players) IMatchHud::Plugged->RefreshBadge(*seat);
}

void MatchController::OnGameEnd() {
    // The timers stop before listeners receive the result, which is built from the seats as they
    // are at this moment.
    if (IMatchHud::Plugged) IMatchHud::Plugged->StopTimers();
    OnGameEndEvent.Raise(CreateResultInfo());
}

void MatchController::OnCancelAutoplay() {
    if (HumanPlayer) HumanPlayer->AutoplayOn = false;
    OnCancelAutoplayEvent.Raise();
}

void MatchController::OnMatchEmoteResponse(const model::ResponseMatchEmote& emote) {
    // An emote goes to one place only: the result screen after the end, the HUD before it. If that
    // one is not there, it is dropped.
    if (GameEnded() && IMatchResultScreen::Plugged) {
        Log::Info("RESPONSE EMOTE RESULT SCREEN");
        IMatchResultScreen::Plugged->PlayResultEmote(emote.responseSeat, emote.responseEmote);
    } else if (!GameEnded() && IMatchHud::Plugged) {
        IMatchHud::Plugged->PlayEmote(emote.responseSeat, emote.responseEmote);
    }
}

EPlayerPrompt MatchController::CreateNewRequestAction(const CardCollection& cards, std::optional<MoveKind> actionType,
                                                      const MeldPtr& targetMeld, const JokerOption& jokers) {
    // Out of turn, the move prepared earlier stays as it is.
    if (!IsHumanActive()) return EPlayerPrompt::Invalid;
    // Built before the old move goes, because the arguments may be parts of it.
    RequestActionController move(cards, !ActivePlayer->HasPlayedPassport, actionType, targetMeld);
    if (jokers) move.SubstituteJokers(*jokers);
    RequestAction = move;
    return RequestAction->EvaluatePlayerPrompt();
}

bool MatchController::SubmitRequestAction() {
    if (!IsHumanActive() || GameEnded() || !RequestAction) return false;
    if (RequestAction->EvaluatePlayerPrompt() != EPlayerPrompt::Complete) return false;
    // The move is dropped only once it has been sent; after a failed send it stays ready for
    // another try. The cards leave the hand later, when the server's action reaches PlayCards.
    if (!Send(RequestAction->ConstructRequestMatchAction(Id, NextActionPrompt->promptID))) return false;
    CancelRequestAction();
    return true;
}

bool MatchController::SubmitRequestTileSwap(const CardCollection& selected) {
    if (selected.Count() != kTileSwapCards || GameEnded() || NextActionPrompt->promptID.empty()) return false;
    const auto request = std::make_shared<model::RequestTileSwap>();
    request->requestMatchID = Id;
    request->requestPromptID = NextActionPrompt->promptID;
    request->requestTileSwapCards = selected.ToWire();
    return Send(request);
}

bool MatchController::RequestCancelAutoplay() {
    // Autoplay is not switched off here; that happens in OnCancelAutoplay once the server confirms
    // it.
    if (!GameSocket::Current || !GameSocket::Current->Connected()) return false;
    const auto request = std::make_shared<model::RequestMatchCancelTimedout>();
    request->requestMatchID = Id;
    return Send(request);
}

bool MatchController::SubmitLeaveTableRequest() {
    const auto request = std::make_shared<model::RequestLeaveTable>();
    request->requestTableID = TableId;
    return Send(request);
}

}  // namespace Vantrel::Kestova::Match
