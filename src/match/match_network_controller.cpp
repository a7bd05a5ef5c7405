/*
 * Delivers the server's messages to the match, with match actions in strict sequence. Actions wait
 * in a queue that Update works through frame by frame, while other messages act on arrival. The
 * number expected next decides each action's fate: a lower one is dropped, an equal one applied,
 * and a higher one reveals a gap. A gap or a long silence makes FastForward ask for the missed
 * history, which is replayed through the same queue, replaced by a full reconstruction, or taken
 * as the news that the match has ended.
 */
#include "match/match_network_controller.h"

#include <algorithm>

#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/match_requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "core/net/game_socket.h"
#include "match/base_match_controller.h"
#include "match/match_plugs.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"

namespace Vantrel::Kestova::Match {
namespace {

/// The most steps that the queue takes in one frame.
constexpr int CONSUME_RATE = 3;
/// How long, in milliseconds, the server may be late before the client asks what it has missed.
constexpr double TIMEOUT = 5000;
// The rest after an applied action ends that frame's work, so a frame applies one action at most;
// the further steps serve to clear out stale ones.
constexpr double kPauseAfterActionSeconds = 2;

bool Succeeded(const model::ResponseMessage& message) {
    if (!message.isResponseSuccess()) Log::Warning("{}", std::string_view(message.responseStatus));
    return message.isResponseSuccess();
}

int SequenceOf(const std::shared_ptr<model::ResponseMatchAction>& action) { return action->responseSequence; }

}  // namespace

std::unique_ptr<MatchNetworkController> MatchNetworkController::Create(AbBaseMatchController& match,
                                                                       int expectedSequence,
                                                                       const std::shared_ptr<model::Table>& table) {
    auto network = std::make_unique<MatchNetworkController>();
    network->match_ = &match;
    // Both start as the same table; Table is replaced when the server sends a newer one, while the
    // other is left as it was.
    network->Table = network->TableModelAtStart = table;
    network->sequenceNumber_ = expectedSequence;
    // The silence is counted from now, so a match that never receives an action is noticed too.
    network->lastPacketConsumeTimestamp_ = GameSocket::ServerTime();
    network->BindEvents();
    return network;
}

int MatchNetworkController::SequenceAfter(const model::Match& match) {
    // This is the number expected next: 8 after a last action numbered 7, and 1 when the history
    // is empty or its last entry is null.
    return match.matchActions.empty() || !match.matchActions.back() ? 1 : SequenceOf(match.matchActions.back()) + 1;
}

void MatchNetworkController::BindEvents() {
    // Without a socket Update is not registered either, so this object stays idle.
    if (!GameSocket::Current) return Log::Error("GameSocket Instance is null!");
    GameSocket& socket = *GameSocket::Current;
    socket.OnDisconnectedEvent.Add(this, [this] {
        isGameDisconnected_ = true;
        // Regaining the connection does not restore this flag; only a successful login reply does.
        // Until then the watchdog stays quiet.
        isPlayerAuthorised_ = false;
    });
    socket.OnConnectedEvent.Add(this, [this] { isGameDisconnected_ = false; });
    socket.OnReconnectedEvent.Add(this, [this] { isGameDisconnected_ = false; });
    socket.OnLoginEvent.Add(this, [this](const std::shared_ptr<model::ResponseLogin>& reply) {
        isPlayerAuthorised_ = reply->isResponseSuccess();
    });
    socket.OnMessageEvent.Add(this, &MatchNetworkController::OnMessage);
    Loop::On(Phase::Routines).Add(this, &MatchNetworkController::Update);
}

void MatchNetworkController::UnbindEvents() {
    // Every listener and callback is tied to this object's life.
    EndLife();
    // This also closes a replay that is still running, so that the match is not left in
    // fast-forward.
    ClearQueue();
}

void MatchNetworkController::Update() {
    const auto resting = [this] { return Time::RealNow() < resumeTime_; };
    // The rest is checked again before each step, because applying an action starts a new one.
    for (int step = 0; step < CONSUME_RATE && !queueMessages_.empty() && !resting(); ++step) ConsumeNext();
    if (!resting()) CheckForSilence();
}

void MatchNetworkController::ConsumeNext() {
    // The queue is in order of arrival, so the lowest number is searched for. With 5 expected and
    // 7, 4, 5 queued, 4 is dropped and 5 applied; then 7 is ahead of 6, and the history after 5 is
    // requested.
    const auto lowest = std::ranges::min_element(queueMessages_, {}, SequenceOf);
    // The action is held by its own pointer, since the queue entry is erased before the action is
    // applied.
    const ActionPtr action = *lowest;
    // An early action stays queued. Coming back here in later steps is harmless, because
    // FastForward does nothing while a request is open.
    if (action->responseSequence > sequenceNumber_) return FastForward();
    queueMessages_.erase(lowest);
    if (action->responseSequence < sequenceNumber_) return;

    // An action that fails still counts: the next one's refresh check or the watchdog repairs the match.
    LogIfThrows("applying a match action", [&] { match_->OnMatchActionResponse(action); });
    ++sequenceNumber_;
    // An action without a prompt is the last one, and clearing the time switches the watchdog off.
    lastPacketConsumeTimestamp_ =
        action->responseMatchActionPrompt ? std::optional(GameSocket::ServerTime()) : std::nullopt;
    resumeTime_ = Time::RealNow() + kPauseAfterActionSeconds;
    // With a replay up to 9, applying 9 raises the expected number to 10, and the replay ends.
    if (replayUntil_ && sequenceNumber_ > *replayUntil_) EndReplay();
}

void MatchNetworkController::CheckForSilence() {
    if (!isPlayerAuthorised_ || isGameDisconnected_ || !lastPacketConsumeTimestamp_ || match_->GameEnded()) return;
    // The server may use the whole turn plus the allowance: for a turn of 30000 ms, the history is
    // requested after more than 35000 ms.
    if ((GameSocket::ServerTime() - *lastPacketConsumeTimestamp_).TotalMilliseconds() <=
        match_->NominalTurnInMs() + TIMEOUT) {
        return;
    }
    FastForward();
    // Starting the count again spaces the requests by a full interval; otherwise one could go out
    // every frame.
    lastPacketConsumeTimestamp_ = GameSocket::ServerTime();
}

void MatchNetworkController::ClearQueue() {
    queueMessages_.clear();
    EndReplay();
}

void MatchNetworkController::EndReplay() {
    // The exchange lets each replay end only once, however often this is called. The optional is
    // tested for having a value, so a stored 0 counts as a replay too.
    if (std::exchange(replayUntil_, std::nullopt) && match_) match_->FastForwardMatchEnd();
}

void MatchNetworkController::OnMessage(const std::shared_ptr<model::ResponseMessage>& message) {
    if (const auto action = model::As<model::ResponseMatchAction>(message)) {
        // A refusal has sequence 0, and is dropped as stale.
        queueMessages_.push_back(action);
    } else if (const auto swap = model::As<model::ResponseTileSwap>(message)) {
        OnMatchTileSwap(*swap);
    } else if (const auto data = model::As<model::ResponsePlayerGameData>(message)) {
        OnMatchReconstruct(*data);
    } else if (const auto end = model::As<model::ResponseMatchEnd>(message)) {
        OnMatchEnd(*end);
    } else if (const auto cancelled = model::As<model::ResponseMatchCancelTimedout>(message)) {
        OnCancelAutoplayResponse(*cancelled);
    } else if (const auto emote = model::As<model::ResponseMatchEmote>(message); emote && Succeeded(*emote)) {
        match_->OnMatchEmoteResponse(*emote);
    }
}

void MatchNetworkController::OnMatchTileSwap(const model::ResponseTileSwap& swap) {
    // A push that comes twice must not add the received cards twice.
    if (!Succeeded(swap) || !match_->TileSwapPrompt) return;
    match_->OnMatchTileSwapResponse(swap);
    // Until the tiles have really been swapped, neither the clock nor the end of the match is
    // affected.
    if (!swap.responseTilesSwapped) return;
    lastPacketConsumeTimestamp_ = swap.responseServerTime;
    // A swap that brings no prompt ends the match, but the result has to wait for the end message
    // with its scores.
    awaitsEnd_ = !swap.responseMatchActionPrompt;
}

void MatchNetworkController::OnMatchReconstruct(const model::ResponsePlayerGameData& data) {
    // Cleared even for a refusal, or no later history request could go out.
    isReconstructing_ = false;
    if (!Succeeded(data)) return;
    if (!data.responseMatch) return Log::Warning("Received a Match Resume message when Player is not in a match!");
    // The record replaces whatever was queued. An action newer than the record that is lost here
    // shows up later as a gap or a silence and is fetched again.
    ClearQueue();
    if (data.responseTable) Table = data.responseTable;
    sequenceNumber_ = SequenceAfter(*data.responseMatch);
    lastPacketConsumeTimestamp_ = GameSocket::ServerTime();
    // The player in the reply takes precedence; the id of the present human seat is read before
    // the reconstruction replaces the seats.
    std::string playerId = match_->HumanPlayer ? match_->HumanPlayer->Id : "";
    if (data.responsePlayer) playerId = data.responsePlayer->_id;
    match_->ReconstructMatch(playerId, data.responseMatch);
}

void MatchNetworkController::OnMatchEnd(const model::ResponseMatchEnd& end) {
    if (!Succeeded(end)) return;
    if (end.responseMatchAction) {
        // The last action takes its turn in the queue like the others. If it has been applied
        // already, this copy is dropped as stale.
        queueMessages_.push_back(end.responseMatchAction);
    } else if (end.responseTileSwap) {
        OnMatchTileSwap(*end.responseTileSwap);
    }
    // This comes after the swap is handled, because RevealHands needs to know whether the match
    // ended at the swap.
    if (end.responseMatch) RevealHands(*end.responseMatch);
    if (end.responseTable) Table = end.responseTable;
    if (const Ref<IMatchClient> client = IMatchClient::Plugged) {
        const auto config = client->CurrentGameConfig();
        // The configuration is fetched again only if the server's version is higher than the
        // client's.
        if (config && config->configMain && config->configMain->configVersion < end.responseConfigVersion) {
            client->RefreshGameConfig();
        }
        if (end.responsePlayer) client->UpdateAccount(end.responsePlayer);
    }
    // Only an end at the swap is announced from here, and only once; otherwise the last action
    // announces it when it is applied.
    if (std::exchange(awaitsEnd_, false) && match_) match_->OnGameEnd();
}

void MatchNetworkController::RevealHands(const model::Match& ended) {
    for (const auto& [number, player] : ended.matchPlayers) {
        const SeatPtr seat = match_ ? match_->FindPlayerControllerBySeatId(number) : nullptr;
        if (!seat || !player) continue;
        seat->SetCards(player->matchPlayerCards);
        seat->Points = player->matchPlayerPoints;
        seat->JokerPenalty = player->matchPlayerJokerPenalty;
        // Scores come with the last action, and a match that ends at the swap has none.
        if (awaitsEnd_) seat->MatchScore = player->matchPlayerScore;
    }
}

void MatchNetworkController::OnCancelAutoplayResponse(const model::ResponseMatchCancelTimedout& reply) {
    // A reply about another seat does not touch the human's autoplay.
    if (Succeeded(reply) && match_->HumanPlayer && reply.responsePlayerSeat == match_->HumanPlayer->Seat) {
        match_->OnCancelAutoplay();
    }
}

void MatchNetworkController::FastForward() {
    // One request at a time: an open history request or a pending reconstruction will bring the
    // missing actions anyway.
    if (sequenceNumber_ <= 0 || isFastForwarding_ || isReconstructing_ || !GameSocket::Current) return;
    const auto request = std::make_shared<model::RequestMatchActionHistory>();
    request->requestMatchID = match_->Id;
    // The server is told the last number dealt with, so 5 when 6 is expected.
    request->requestLastSequence = sequenceNumber_ - 1;
    const auto onReply = [this](const std::shared_ptr<model::ResponseMessage>& reply) {
        isFastForwarding_ = false;
        if (const auto history = model::As<model::ResponseMatchActionHistory>(reply))
            OnMatchActionHistoryReceived(*history);
    };
    const auto onFailure = [this](const std::string& reason) {
        Log::Error("Failed to request for MatchActionHistory due to: {}", reason);
        isFastForwarding_ = false;
    };
    // The flag takes the result of the send, so a request that never went out does not block the
    // next attempt.
    isFastForwarding_ = GameSocket::Current->SendRequest(request, Guard(this, onReply), Guard(this, onFailure));
}

void MatchNetworkController::OnMatchActionHistoryReceived(const model::ResponseMatchActionHistory& history) {
    if (!Succeeded(history)) return;
    ClearQueue();
    std::vector<ActionPtr> actions = history.responseMatchActions;
    std::erase(actions, nullptr);
    std::ranges::stable_sort(actions, {}, SequenceOf);

    // A gap shorter than about a round is replayed: with four players, up to two actions are,
    // while three or more lead to a reconstruction or to the end. An empty history always takes
    // this branch.
    if (actions.empty() || actions.size() + 1 < match_->Players.size()) {
        if (history.responseEndedMatch) RevealHands(*history.responseEndedMatch);
        queueMessages_ = actions;
        // An empty history stores 0, which is below any expected number, so the replay started
        // next ends at once.
        replayUntil_ = actions.empty() ? 0 : SequenceOf(actions.back());
        match_->FastForwardMatchStart();
        if (replayUntil_ < sequenceNumber_) EndReplay();
    } else if (actions.back()->responseMatchActionPrompt) {
        RequestReconstruction();
    } else {
        Log::Info("Game already ended before reconstruction!");
        match_->MatchCleanUp();
        // The end that never arrived carried the settled account; the main menu must not show the balance of before.
        if (const Ref<IMatchClient> client = IMatchClient::Plugged) client->RefreshPlayerGameData();
        match_->MatchAlreadyEnded();
    }
}

void MatchNetworkController::RequestReconstruction() {
    const auto onFailure = [this](const std::string& reason) {
        Log::Error("Failed to request for PlayerGameData to reconstruct match due to: {}", reason);
        isReconstructing_ = false;
    };
    // The reply arrives as a message, like that of the game client's own refresh.
    isReconstructing_ = GameSocket::Current->SendRequest(std::make_shared<model::RequestPlayerGameData>(), nullptr,
                                                         Guard(this, onFailure));
}

}  // namespace Vantrel::Kestova::Match
