/*
 * Runs a match on a clock around a `Referee`, which moves the cards and the turn, while the record
 * is the state that both work on. A tile swap comes first if the lobby has one. Then the match
 * goes in a circle: `BeginTurn` opens a prompt, `Schedule` sets the timer, and the timer or a
 * player's request leads to `Play`, which calls `BeginTurn` again. A null prompt in the record
 * means that the match is over.
 */
#include "localserver/match/hosted_match.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/table.h"
#include "localserver/match/bot.h"
#include "localserver/match/dealer.h"
#include "localserver/match/referee.h"
#include "localserver/match/scoring.h"
#include "localserver/match/seat_views.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using Status = model::RummyResponseStatus;

// In milliseconds. A client shows one action every two seconds; a server that played faster would let a player's
// clock run while the table lags behind.
constexpr int64_t kActionShownMs = 2000;
// Delays only the time when a prompt counts as shown, not its deadline: it holds back a bot or a
// timed-out seat on the first turn, but gives a player no extra time.
constexpr int64_t kDealAndIntroMs = 6000;
constexpr int kLeastThinkingMs = 200;
constexpr int kMostThinkingMs = 1200;
/// Longer than a bot takes, so that a player who comes back has a moment to take the turn over.
constexpr int kAutoplayMs = 1500;

/// Gives the referee its clock and its messages: prompts, time-outs, the bots' pace, and answers to requests.
class TimedMatch final : public HostedMatch {
public:
    TimedMatch(MatchHost& host, const MatchSetup& setup);
    /// Resumed: its clocks wait for `Continue`.
    TimedMatch(MatchHost& host, std::shared_ptr<model::Match> record, std::shared_ptr<const model::Table> table,
               uint64_t seed);

    const model::Match& Record() const override { return *record_; }
    std::shared_ptr<model::Match> ViewFor(int seat) const override { return SeenBy(seat, *record_); }
    std::shared_ptr<model::ResponseMatchEnd> EndFor(int seat) const override;
    void Handle(int seat, const model::RequestMessage& request) override;
    void Abandon(int seat) override;
    void Continue() override;
    void PlayOut() override;

private:
    [[nodiscard]] int ChooseStartingSeat(const MatchSetup& setup);
    [[nodiscard]] bool IsBot(int seat) const;
    [[nodiscard]] bool Swapping() const { return Prompt() && Prompt()->tileSwapPrompt; }
    // A reference into the record, so it follows each replacement of the prompt. Copy what is
    // needed from the old prompt before calling `BeginTurn`.
    [[nodiscard]] const std::shared_ptr<model::MatchActionPrompt>& Prompt() const { return record_->matchActionPrompt; }

    void OpenSwap();
    void CloseSwap();
    /// Prompts the active seat, or ends the match when there is none. Clients are busy animating for `animationMs`.
    void BeginTurn(int64_t animationMs, int64_t extraWaitMs = 0);
    void OpenPrompt(int seat, int64_t lengthMs, int64_t shownAfterMs);
    /// Sets the one timer to when the server will act on the open prompt.
    void Schedule();
    void ActForSeat();
    void Play(const Referee::Move& move, bool timedOut, const WireString& requestId = {});
    void SetTimedOut(int seat, bool timedOut);

    void OnMove(int seat, const model::RequestMatchAction& request);
    void OnTileSwap(int seat, const model::RequestTileSwap& request);
    void OnCancelTimedOut(int seat, const model::RequestMessage& request);
    void OnHistory(int seat, const model::RequestMatchActionHistory& request);
    void Answer(int seat, const model::RequestMessage& request, model::ResponseMessage& reply);
    template <class Reply>
    void Refuse(int seat, const model::RequestMessage& request, Status status) {
        Reply reply;
        reply.responseStatus = NameOf(status);
        Answer(seat, request, reply);
    }

    MatchHost& host_;
    std::shared_ptr<model::Match> record_;
    std::shared_ptr<const model::Table> table_;
    std::shared_ptr<const model::Lobby> lobby_;
    Random random_;
    std::optional<Referee> referee_;
    Timer timer_;
    /// In real time: when the clients show the open prompt, and when it runs out.
    double shownTime_ = 0;
    double deadlineTime_ = 0;
    /// Of the request that made the last move, which the end message answers.
    WireString lastRequestId_;
    /// Resumed and not yet continued: nothing runs on a clock.
    bool paused_ = false;
};

TimedMatch::TimedMatch(MatchHost& host, const MatchSetup& setup)
    : host_(host), record_(setup.match), table_(setup.table), lobby_(table_->tableLobby), random_(setup.seed) {
    // The hands draw from `random_` before the referee's seed does, and the starting seat may draw
    // after both; another order would change the match that a seed gives. `ChooseStartingSeat`
    // also needs the referee for its number of seats.
    auto hands = DealHands(*lobby_, static_cast<int>(record_->matchPlayers.size()), setup.givenHands, random_);
    referee_.emplace(record_, lobby_, std::move(hands), random_.Next());
    record_->matchPreset = !setup.givenHands.empty();
    record_->matchStartingSeat = ChooseStartingSeat(setup);
    if (lobby_->lobbyTileSwaps > 0) {
        OpenSwap();
    } else {
        const auto deaths = std::ssize(referee_->PassTurnTo(record_->matchStartingSeat));
        BeginTurn(deaths * lobby_->lobbyDeadAnimationTime, kDealAndIntroMs);
    }
}

TimedMatch::TimedMatch(MatchHost& host, std::shared_ptr<model::Match> record, std::shared_ptr<const model::Table> table,
                       uint64_t seed)
    : host_(host),
      record_(std::move(record)),
      table_(std::move(table)),
      lobby_(table_->tableLobby),
      random_(seed),
      paused_(true) {
    std::vector<Match::CardCollection> hands;
    for (const auto& [seat, player] : record_->matchPlayers) {
        // Hands are stored by position, so the seats must run 0, 1, 2 without a gap: after seat 0,
        // seat 2 fails because `hands` holds only one hand.
        if (!player || seat != std::ssize(hands)) throw std::invalid_argument("the seats are not numbered in order");
        hands.push_back(Match::CardCollection::Create(player->matchPlayerCards));
    }
    if (!lobby_ || hands.empty()) throw std::invalid_argument("the match has no lobby or no seats");
    referee_.emplace(record_, lobby_, std::move(hands), random_.Next());
    referee_->RestoreMelds();
    // An open turn needs an active seat in the referee. If passing the turn kills somebody or
    // lands elsewhere, the record contradicts its own prompt and is rejected. A swap passes the
    // turn only when it closes.
    if (Prompt() && !Swapping() && !referee_->ActiveSeat()) {
        if (!referee_->PassTurnTo(Prompt()->promptPlayerSeat).empty() ||
            referee_->ActiveSeat() != Prompt()->promptPlayerSeat)
            throw std::invalid_argument("the seat to play cannot move");
    }
}

void TimedMatch::Continue() {
    // The flag is cleared at once, so a second call does nothing and cannot renew a countdown.
    if (!std::exchange(paused_, false) || !Prompt()) return;
    if (Swapping()) {
        // Begins the swap anew: choices already made give way to new suggestions, and the seats
        // may choose again.
        OpenSwap();
    } else {
        BeginTurn(0, kDealAndIntroMs);
    }
    host_.OnMatchChanged();
}

void TimedMatch::PlayOut() {
    paused_ = false;
    // The swap must be settled before a move can be played. If it ends the match, the prompt is
    // null and the loop does not run.
    if (Swapping()) CloseSwap();
    while (Prompt()) Play(referee_->ChooseMove(), !IsBot(Prompt()->promptPlayerSeat));
    timer_.Cancel();
}

int TimedMatch::ChooseStartingSeat(const MatchSetup& setup) {
    // Pairs compare by seat first, so this is the lowest seat with given cards.
    if (!setup.givenHands.empty()) return std::ranges::min(setup.givenHands).first;
    const int winner = table_->tablePreviousMatchWinnerSeat;
    // The previous winner's seat may not exist in this match: seat 3 among three seats falls back
    // to chance, as does a negative one.
    return winner >= 0 && winner < referee_->SeatCount() ? winner : random_.Range(0, referee_->SeatCount());
}

bool TimedMatch::IsBot(int seat) const {
    const auto seated = table_->tablePlayers.ValueOr(seat);
    return seated && seated->player && seated->player->IsBot();
}

void TimedMatch::OpenSwap() {
    for (int seat = 0; seat < referee_->SeatCount(); ++seat) {
        model::MatchPlayer& player = referee_->Player(seat);
        player.matchPlayerTileSwapAvailable = true;
        // Everyone starts with a suggestion, so that a seat which does not answer in time still
        // has discards; `OnTileSwap` overwrites it with the player's own.
        player.matchPlayerTileSwapDiscardCards =
            Bot::ChooseDiscards(referee_->Hand(seat), lobby_->lobbyTileSwaps).ToWire();
    }
    OpenPrompt(record_->matchStartingSeat, lobby_->lobbyTileSwapCountdownTime, 0);
    // The flag must be on the new prompt before `Schedule` runs, which would otherwise time this
    // as the starting seat's turn. The prompt names that one seat, but the others may answer it
    // too.
    Prompt()->tileSwapPrompt = true;
    Schedule();
}

void TimedMatch::CloseSwap() {
    referee_->SwapTiles();
    const auto deaths = std::ssize(referee_->PassTurnTo(record_->matchStartingSeat));
    // Replaces the swap's prompt with that of the first turn. With 3000 ms for the swap and one
    // death at 1500 ms, that turn gets 4500 ms more.
    BeginTurn(lobby_->lobbyTileSwapAnimationTime + deaths * lobby_->lobbyDeadAnimationTime);

    // Built after `BeginTurn`, because it carries the new prompt, and after the turn was passed,
    // so that it shows who died.
    const auto swap = record_->matchTileSwap = std::make_shared<model::ResponseTileSwap>();
    swap->responseStatus = NameOf(model::CommonResponseStatus::SUCCESS);
    swap->responseServerTime = host_.Now();
    swap->responseTilesSwapped = true;
    swap->responseMatchActionPrompt = Prompt();
    for (const auto& [seat, player] : record_->matchPlayers) {
        swap->responsePlayerTileSwaps[seat] = std::make_shared<model::ResponseTileSwap::PlayerTileSwap>(
            model::ResponseTileSwap::PlayerTileSwap{.discardedCards = player->matchPlayerTileSwapDiscardCards,
                                                    .obtainedCards = player->matchPlayerTileSwapObtainedCards,
                                                    .bombCards = kPresent,
                                                    .dead = player->matchPlayerDead,
                                                    .jokerPenalty = player->matchPlayerJokerPenalty,
                                                    .points = player->matchPlayerPoints});
    }
    // The swap ended the match, so it is not sent by itself: `EndFor` puts it into the end message
    // instead.
    if (!Prompt()) return host_.OnMatchEnded();
    for (int seat = 0; seat < referee_->SeatCount(); ++seat) {
        if (!IsBot(seat)) host_.Send(seat, *SeenBy(seat, *swap));
    }
    host_.OnMatchChanged();
}

void TimedMatch::BeginTurn(int64_t animationMs, int64_t extraWaitMs) {
    timer_.Cancel();
    record_->matchUpdatedDate = host_.Now();
    const std::optional<int> seat = referee_->ActiveSeat();
    // No seat can act. The record is closed and scored here, but telling the host is left to
    // `Play` and `CloseSwap`, which must first complete their own message.
    if (!seat) {
        record_->matchActionPrompt = nullptr;
        record_->matchEndDate = host_.Now();
        for (const auto& [scored, score] : ScoreMatch(*record_, *lobby_)) {
            referee_->Player(scored).matchPlayerScore = score;
        }
        return;
    }
    // Before the first move, the turn may have gone to another seat than the one asked for; the
    // record then names the seat that really begins.
    if (record_->matchSequence == 0) record_->matchStartingSeat = *seat;
    const int64_t turnMs = referee_->Player(*seat).matchPlayerHasPassport ? lobby_->lobbyPromptCountdownTime
                                                                          : lobby_->lobbyFirstPromptCountdownTime;
    // With a countdown of 15000 ms, a minimum of 10000, an animation of 3000 and an extra wait of
    // 6000, the prompt runs out after 18000 ms and counts as shown after 11000.
    OpenPrompt(*seat, std::max(turnMs, lobby_->lobbyMinPromptCountdownTime) + animationMs,
               kActionShownMs + animationMs + extraWaitMs);
    Schedule();
}

void TimedMatch::OpenPrompt(int seat, int64_t lengthMs, int64_t shownAfterMs) {
    const model::MatchPlayer& player = referee_->Player(seat);
    record_->matchActionPrompt = std::make_shared<model::MatchActionPrompt>(player, host_.Now());
    Prompt()->promptPlayerTimedout = player.matchPlayerTimedout;
    // The record's date follows the host's clock, while the times below are real time, so a
    // shifted server clock does not change how long a turn lasts.
    Prompt()->promptTimeoutDate = host_.Now().AddMilliseconds(static_cast<double>(lengthMs));
    shownTime_ = Time::RealNow() + shownAfterMs / 1000.0;
    deadlineTime_ = Time::RealNow() + lengthMs / 1000.0;
}

void TimedMatch::Schedule() {
    const int seat = Prompt()->promptPlayerSeat;
    double time = deadlineTime_;
    if (Swapping()) {
        // A swap runs to its deadline unless no person is left to decide; then it closes after a
        // short pause. Bots and timed-out seats keep their suggestions and hold nobody up.
        const auto undecided = [this](const auto& entry) {
            const auto& [number, player] = entry;
            return player->matchPlayerTileSwapAvailable && !player->matchPlayerTimedout && !IsBot(number);
        };
        if (std::ranges::none_of(record_->matchPlayers, undecided)) time = Time::RealNow() + kLeastThinkingMs / 1000.0;
    } else if (IsBot(seat)) {
        time = shownTime_ + random_.Range(kLeastThinkingMs, kMostThinkingMs) / 1000.0;
    } else if (Prompt()->promptPlayerTimedout) {
        time = shownTime_ + kAutoplayMs / 1000.0;
    }
    // The pending timer gives way to the new one, so one prompt is not acted on twice. The
    // deadline caps the time: a bot due after 12 s still acts at 10 s if the prompt runs out then.
    timer_.Cancel();
    timer_ = Timer::After(this, std::min(time, deadlineTime_) - Time::RealNow(), Guard(this, &TimedMatch::ActForSeat),
                          Clock::Real);
}

void TimedMatch::ActForSeat() {
    if (Swapping()) return CloseSwap();
    // Marks a person's seat as timed out, so its next prompt opens with that mark and `Schedule`
    // plays it after a short wait instead of the full countdown.
    Play(referee_->ChooseMove(), !IsBot(Prompt()->promptPlayerSeat));
}

void TimedMatch::Play(const Referee::Move& move, bool timedOut, const WireString& requestId) {
    // Kept now, because `BeginTurn` replaces the prompt, which then names the next seat or is
    // gone.
    const int mover = Prompt()->promptPlayerSeat;
    // A player's own move passes false, which also clears an earlier time-out.
    referee_->Player(mover).matchPlayerTimedout = timedOut;
    const auto action = referee_->Play(move);
    const int64_t bombMs = action->responseBombPlayerSeat >= 0 ? lobby_->lobbyBombAnimationTime : 0;
    // Must come before the fields below, since the action carries the next turn's prompt. A bomb
    // at 2000 ms and two deaths at 1500 ms add 5000 ms to that turn.
    BeginTurn(bombMs + std::ssize(action->responseMatchDeadPlayerSeats) * lobby_->lobbyDeadAnimationTime);

    action->responseStatus = NameOf(model::CommonResponseStatus::SUCCESS);
    action->responseServerTime = host_.Now();
    action->responseTimeoutAction = timedOut;
    action->responseMatchActionPrompt = Prompt();
    record_->matchActions.push_back(action);
    if (Prompt()) {
        for (int seat = 0; seat < referee_->SeatCount(); ++seat) {
            if (IsBot(seat)) continue;
            const auto message = SeenBy(seat, *action);
            if (seat == mover) message->requestID = requestId;
            host_.Send(seat, *message);
        }
        return host_.OnMatchChanged();
    }

    // The last action travels inside the end message only: ahead of it, a client would build its result from hands
    // that it cannot see yet.
    action->responseMatchPlayerScores = kPresent;
    // `BeginTurn` has set the scores by now. The record shares this action, so they appear there
    // as well.
    for (const auto& [seat, player] : record_->matchPlayers) {
        if (player->matchPlayerScore) action->responseMatchPlayerScores[seat] = player->matchPlayerScore;
    }
    // Stored before the host is told, because the table may then ask for `EndFor`, which reads it.
    lastRequestId_ = requestId;
    host_.OnMatchEnded();
}

std::shared_ptr<model::ResponseMatchEnd> TimedMatch::EndFor(int seat) const {
    auto end = std::make_shared<model::ResponseMatchEnd>();
    // The action and the swap below are taken from this view and not from the record, so they hold
    // only what the seat may see.
    end->responseMatch = ViewFor(seat);
    if (record_->matchActions.empty()) {
        end->responseTileSwap = end->responseMatch->matchTileSwap;
        return end;
    }
    end->responseMatchAction = end->responseMatch->matchActions.back();
    if (seat == end->responseMatchAction->responseActionPlayerSeat) end->requestID = lastRequestId_;
    return end;
}

void TimedMatch::SetTimedOut(int seat, bool timedOut) {
    if (!Prompt()) return;
    referee_->Player(seat).matchPlayerTimedout = timedOut;
    if (Prompt()->promptPlayerSeat == seat && !Swapping()) {
        // A copy, since the history shares the prompt as it was sent.
        record_->matchActionPrompt = std::make_shared<model::MatchActionPrompt>(*Prompt());
        Prompt()->promptPlayerTimedout = timedOut;
    }
    // In a swap, any seat's change can settle whether somebody is still undecided; otherwise only
    // the seat to play affects the timer. Taking a time-out back returns to the old deadline and
    // does not restart the countdown.
    if (!paused_ && (Swapping() || Prompt()->promptPlayerSeat == seat)) Schedule();
    host_.OnMatchChanged();
}

void TimedMatch::Abandon(int seat) { SetTimedOut(seat, true); }

void TimedMatch::Handle(int seat, const model::RequestMessage& request) {
    // The first request wakes a resumed match, and is then judged against the newly opened prompt.
    if (paused_) Continue();
    if (const auto* move = request.As<model::RequestMatchAction>()) {
        OnMove(seat, *move);
    } else if (const auto* swap = request.As<model::RequestTileSwap>()) {
        OnTileSwap(seat, *swap);
    } else if (const auto* history = request.As<model::RequestMatchActionHistory>()) {
        OnHistory(seat, *history);
    } else if (request.Is<model::RequestMatchCancelTimedout>()) {
        OnCancelTimedOut(seat, request);
    }
}

void TimedMatch::OnMove(int seat, const model::RequestMatchAction& request) {
    const auto refuse = [&](Status status) { Refuse<model::ResponseMatchAction>(seat, request, status); };
    if (!Prompt()) return refuse(Status::ERR_MATCH_NOT_FOUND);
    if (referee_->Player(seat).matchPlayerDead) return refuse(Status::ERR_PLAYER_DEAD);
    const bool automatic = request.requestActionAction == Match::MoveKind::AUTO;
    // An automatic move at the swap gives the server's suggested discards, whoever's turn comes first.
    if (automatic && Swapping()) {
        if (request.requestPromptID != Prompt()->promptID) return refuse(Status::ERR_INVALID_PROMPT);
        model::MatchPlayer& player = referee_->Player(seat);
        if (!player.matchPlayerTileSwapAvailable) return refuse(Status::ERR_TILE_SWAP_UNAVAILABLE);
        // The suggested discards stay as they are. With this seat decided, `Schedule` may close
        // the swap early, and a second such request is refused.
        player.matchPlayerTileSwapAvailable = false;
        Schedule();
        model::ResponseTileSwap receipt;
        Answer(seat, request, receipt);
        return host_.OnMatchChanged();
    }
    if (referee_->ActiveSeat() != seat) return refuse(Status::ERR_NOT_YOUR_TURN);
    // Catches a move meant for an earlier prompt, such as one that arrives after the server has
    // already played for the seat.
    if (request.requestPromptID != Prompt()->promptID) return refuse(Status::ERR_INVALID_PROMPT);
    // Otherwise it is the move that the server would play for a player who timed out.
    if (automatic) return Play(referee_->ChooseMove(), false, request.requestID);
    const auto verdict = referee_->Judge(request);
    if (const Status* status = std::get_if<Status>(&verdict)) return refuse(*status);
    Play(std::get<Referee::Move>(verdict), false, request.requestID);
}

void TimedMatch::OnTileSwap(int seat, const model::RequestTileSwap& request) {
    const auto refuse = [&](Status status) { Refuse<model::ResponseTileSwap>(seat, request, status); };
    model::MatchPlayer& player = referee_->Player(seat);
    if (!player.matchPlayerTileSwapAvailable) return refuse(Status::ERR_TILE_SWAP_UNAVAILABLE);
    if (request.requestPromptID != Prompt()->promptID) return refuse(Status::ERR_INVALID_PROMPT);
    const auto cards = referee_->FromHand(seat, request.requestTileSwapCards);
    // With 3 swaps, exactly 3 cards from the hand are accepted; 2 cards, or 3 with a real joker
    // among them, are refused and the suggestion stays.
    if (!cards || cards->Count() != lobby_->lobbyTileSwaps || cards->RealJokerCount() > 0) {
        return refuse(Status::ERR_INVALID_CARDS);
    }
    player.matchPlayerTileSwapDiscardCards = cards->ToWire();
    player.matchPlayerTileSwapAvailable = false;
    Schedule();
    model::ResponseTileSwap receipt;
    Answer(seat, request, receipt);
    host_.OnMatchChanged();
}

void TimedMatch::OnCancelTimedOut(int seat, const model::RequestMessage& request) {
    // Changes nothing once the match is over, but the reply is sent all the same.
    SetTimedOut(seat, false);
    model::ResponseMatchCancelTimedout reply;
    reply.responsePlayerSeat = seat;
    Answer(seat, request, reply);
}

void TimedMatch::OnHistory(int seat, const model::RequestMatchActionHistory& request) {
    model::ResponseMatchActionHistory reply;
    for (const auto& action : record_->matchActions) {
        // Strictly later ones: a client that has sequence 5 gets 6 onwards.
        if (action->responseSequence > request.requestLastSequence) {
            reply.responseMatchActions.push_back(SeenBy(seat, *action));
        }
    }
    // An empty success would make the client flash its fast-forward curtain.
    if (reply.responseMatchActions.empty()) reply.responseStatus = NameOf(Status::ERR_MATCH_NO_UPDATES);
    // After the end the whole view goes along, even when there are no newer actions.
    if (!Prompt()) reply.responseEndedMatch = ViewFor(seat);
    Answer(seat, request, reply);
}

void TimedMatch::Answer(int seat, const model::RequestMessage& request, model::ResponseMessage& reply) {
    reply.requestID = request.requestID;
    host_.Send(seat, reply);
}

}  // namespace

std::unique_ptr<HostedMatch> HostedMatch::Deal(MatchHost& host, MatchSetup setup) {
    return std::make_unique<TimedMatch>(host, setup);
}

std::unique_ptr<HostedMatch> HostedMatch::Resume(MatchHost& host, std::shared_ptr<model::Match> record,
                                                 std::shared_ptr<const model::Table> table, uint64_t seed) {
    // Checked here because the constructor reads the lobby from the table in its initialisers,
    // before its body could check anything.
    if (!record || !table) throw std::invalid_argument("a match needs its record and its table");
    return std::make_unique<TimedMatch>(host, std::move(record), std::move(table), seed);
}

}  // namespace Vantrel::Kestova::LocalServer
