// The turn timers of `AbBaseMatchController`. The server does not wait for animations, so the client takes them off
// what it shows, and the player never moves just as the server times the turn out.
#include "core/model/lobby.h"
#include "core/net/game_socket.h"
#include "match/base_match_controller.h"

namespace Vantrel::Kestova::Match {
namespace {

constexpr double kTileSwapBufferMs = 5000;
constexpr double kBombBufferMs = 3500;
constexpr double kActionBufferMs = 2000;
constexpr double kFinalBombMs = 2500;

// Without a lobby the time reads as 0, so the sums below need no null check of their own.
double LobbyTime(const AbBaseMatchController& match, int64_t model::Lobby::*time) {
    const auto lobby = match.Lobby();
    return lobby ? static_cast<double>((*lobby).*time) : 0;
}

}  // namespace

// Until the first action is in the history, the creation of the match counts as the last move.
DateTime AbBaseMatchController::LatestMoveTimeStamp() const {
    return MatchHistory.empty() ? MatchCreatedDate : MatchHistory.back()->responseServerTime;
}

bool AbBaseMatchController::LastActionMovedBombs() const {
    return !MatchHistory.empty() && !MatchHistory.back()->responseBombPlayerBombs.empty();
}

int AbBaseMatchController::DeadPlayerCount() const {
    return MatchHistory.empty() ? 0 : static_cast<int>(MatchHistory.back()->responseMatchDeadPlayerSeats.size());
}

double AbBaseMatchController::DeadAnimationBufferTimeInMs() const {
    return LobbyTime(*this, &model::Lobby::lobbyDeadAnimationTime);
}

// A pending tile swap takes precedence: its buffer applies even if the last action also moved
// bombs.
double AbBaseMatchController::ACTION_ANIMATION_BUFFER_TIME() const {
    if (TileSwapPrompt) return kTileSwapBufferMs;
    return LastActionMovedBombs() ? kBombBufferMs : kActionBufferMs;
}

// Each seat that the last action lists as dead adds one full animation: two seats at 1500 ms make
// 3000.
double AbBaseMatchController::DEAD_ANIMATION_BUFFER_TIME() const {
    return DeadPlayerCount() * DeadAnimationBufferTimeInMs();
}

double AbBaseMatchController::NominalTurnInMs() const {
    if (TileSwapPrompt) return LobbyTime(*this, &model::Lobby::lobbyTileSwapCountdownTime);
    const bool hasPassport = ActivePlayer && ActivePlayer->HasPlayedPassport;
    return LobbyTime(
        *this, hasPassport ? &model::Lobby::lobbyPromptCountdownTime : &model::Lobby::lobbyFirstPromptCountdownTime);
}

double AbBaseMatchController::TotalTimeoutInMs() const {
    if (!IsOnline()) return 0;
    // The deadline is measured from the last move, not from now, so this is the whole length of
    // the turn and not what remains of it.
    if (NextActionPrompt) return (NextActionPrompt->promptTimeoutDate - LatestMoveTimeStamp()).TotalMilliseconds();
    return LobbyTime(*this, &model::Lobby::lobbyPromptCountdownTime) + (LastActionMovedBombs() ? kFinalBombMs : 0);
}

double AbBaseMatchController::MaxTimerDurationInMs() const {
    if (!IsOnline()) return 0;
    if (GameEnded()) return LobbyTime(*this, &model::Lobby::lobbyPromptCountdownTime) - ACTION_ANIMATION_BUFFER_TIME();
    const bool autoplay = !TileSwapPrompt && ActivePlayer && ActivePlayer->AutoplayOn;
    // With no action yet, or with autoplay on, the length comes from the lobby and not from the
    // prompt's deadline.
    const double turn = MatchHistory.empty() || autoplay ? NominalTurnInMs() : TotalTimeoutInMs();
    // The minimum applies before the buffers come off, so the result can be shorter than it. A
    // turn of 20000.7 is cut to 20000; less 2000 for the action and 1500 for one dead seat, 16500
    // remain.
    const double shown = std::max(std::trunc(turn), LobbyTime(*this, &model::Lobby::lobbyMinPromptCountdownTime));
    return std::max(shown - ACTION_ANIMATION_BUFFER_TIME() - DEAD_ANIMATION_BUFFER_TIME(), 0.0);
}

double AbBaseMatchController::PlayerActionableTimeInMs() const {
    const double elapsed = (GameSocket::ServerTime() - LatestMoveTimeStamp()).TotalMilliseconds();
    // Animation and elapsed time overlap, so only the longer counts. Of 20000 ms with a buffer of
    // 2000, 18000 are left after 500 ms and 14000 after 6000; dead seats come off on top.
    const double used = std::max(elapsed, ACTION_ANIMATION_BUFFER_TIME()) + DEAD_ANIMATION_BUFFER_TIME();
    return std::max(TotalTimeoutInMs() - used, 0.0);
}

}  // namespace Vantrel::Kestova::Match
