// The one current match as the table, the heads-up display and the lessons see it: its seats, melds, turn, timers and
// events.
#pragma once

#include "match/match_action.h"
#include "match/playable_option_calculator.h"
#include "match/result_info.h"
#include "platform/base/signal.h"

namespace Vantrel::model {
struct Lobby;
struct ResponseMatchEmote;
struct Table;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::Match {

class MatchNetworkController;

/// By itself it is a match in which nothing happens: every operation that needs a server or the move rules does
/// nothing, and answers false or `Invalid`. A local match has no table, no lobby and no history.
class AbBaseMatchController : public Object {
public:
    using JokerOption = std::optional<JokerSubstitutionOptionStruct>;

    /// It stays current after its end, for the result screens, until the next match is created.
    static inline Ref<AbBaseMatchController> Current;
    /// Disposes the current match, if any.
    static void Cleanup();

    ~AbBaseMatchController() override;

    /// Makes this a local match. The human and the active seat default to the first; the melds are copied.
    virtual void Initialize(const SeatList& seats, const MeldList& melds, SeatPtr human, SeatPtr active);
    /// Every `Ref` to the match tests false afterwards.
    virtual void Dispose();

    /// These answer null when nothing matches.
    [[nodiscard]] SeatPtr FindPlayerControllerByPlayerId(const std::string& id) const;
    [[nodiscard]] SeatPtr FindPlayerControllerBySeatId(int seat) const;
    [[nodiscard]] SeatPtr FindPlayerControllerByTurnIndex(int turn) const;
    [[nodiscard]] MeldPtr FindMeldControllerByIndex(int index) const;
    /// -1 when there is no boss.
    [[nodiscard]] int GetBossSeat() const;
    [[nodiscard]] std::vector<int> GetBossSeats() const;
    [[nodiscard]] SeatList GetMatchBurntPlayers() const;

    [[nodiscard]] bool GameEnded() const { return !NextActionPrompt; }
    [[nodiscard]] bool IsOnline() const { return network_ != nullptr; }
    [[nodiscard]] bool IsHumanActive() const { return ActivePlayer && ActivePlayer == HumanPlayer; }
    /// The human's boost is given back: the human is burnt, or all seats but one are.
    [[nodiscard]] bool HasRefund() const;
    /// Null for a local match.
    [[nodiscard]] std::shared_ptr<model::Table> Table() const;
    [[nodiscard]] std::shared_ptr<model::Lobby> Lobby() const;
    [[nodiscard]] virtual ResultScreenInfoStruct CreateResultInfo() const { return {}; }

    // The human's move. Each step answers what the move still needs.
    virtual EPlayerPrompt CreateNewRequestAction(const CardCollection& cards, std::optional<MoveKind> actionType = {},
                                                 const MeldPtr& targetMeld = nullptr, const JokerOption& jokers = {});
    virtual EPlayerPrompt ChooseRequestActionType(MoveKind actionType, const MeldPtr& targetMeld = nullptr,
                                                  const JokerOption& jokers = {});
    virtual EPlayerPrompt ChooseRequestTargetMeld(const MeldPtr& targetMeld, const JokerOption& jokers = {});
    virtual EPlayerPrompt ChooseJokerSubtitutionStrategy(const JokerSubstitutionOptionStruct& jokers);
    void CancelRequestAction() { RequestAction.reset(); }

    // Requests. True means handed to the socket; the answer comes as one of the messages below.
    virtual bool SubmitRequestAction() { return false; }
    virtual bool SubmitRequestTileSwap(const CardCollection& /*selected*/) { return false; }
    virtual bool RequestCancelAutoplay() { return false; }
    virtual bool SubmitLeaveTableRequest() { return false; }

    // What the server says.
    virtual void Reinitialize(const std::string& /*playerId*/, const std::shared_ptr<model::Match>&,
                              const std::shared_ptr<model::Table>&) {}
    virtual void ReconstructMatch(const std::string& /*playerId*/, const std::shared_ptr<model::Match>&) {}
    virtual void OnMatchTileSwapResponse(const model::ResponseTileSwap& swap);
    virtual void OnMatchActionResponse(const std::shared_ptr<model::ResponseMatchAction>&) {}
    virtual void OnMatchEmoteResponse(const model::ResponseMatchEmote&) {}
    virtual void OnCancelAutoplay() {}
    virtual void OnGameEnd() {}
    void MatchAlreadyEnded() { OnMatchInvalidatedEvent.Raise("match.invalidated.already_ended"); }
    /// After leaving the table: the match counts as ended and hears nothing more, but stays current.
    void MatchCleanUp();
    void FastForwardMatchStart() { OnFastForwardMatchStartEvent.Raise(); }
    void FastForwardMatchEnd() { OnFastForwardMatchEndEvent.Raise(); }

    // Timers, on the server's clock. The buffers are what the last action's animations take off the turn.
    [[nodiscard]] DateTime LatestMoveTimeStamp() const;
    /// From the last move to the server's deadline.
    [[nodiscard]] double TotalTimeoutInMs() const;
    /// The full length of the timer bar.
    [[nodiscard]] double MaxTimerDurationInMs() const;
    /// What the active seat still has.
    [[nodiscard]] double PlayerActionableTimeInMs() const;
    [[nodiscard]] double DeadAnimationBufferTimeInMs() const;
    [[nodiscard]] double TotalTimeout() const { return TotalTimeoutInMs() * 0.001; }
    [[nodiscard]] double MaxTimerDuration() const { return MaxTimerDurationInMs() * 0.001; }
    [[nodiscard]] double PlayerActionableTime() const { return PlayerActionableTimeInMs() * 0.001; }
    [[nodiscard]] double DeadAnimationBufferTime() const { return DeadAnimationBufferTimeInMs() * 0.001; }
    /// The seats that died with the last action.
    [[nodiscard]] int DeadPlayerCount() const;
    [[nodiscard]] double ACTION_ANIMATION_BUFFER_TIME() const;
    [[nodiscard]] double DEAD_ANIMATION_BUFFER_TIME() const;
    /// The lobby's length for this kind of turn: the swap, a first move or a later one.
    [[nodiscard]] double NominalTurnInMs() const;

    bool Initialized = false;
    std::string Id;
    std::string TableId;
    int ZibMultiplier = 0;
    std::vector<std::shared_ptr<model::ResponseMatchAction>> MatchHistory;
    DateTime MatchCreatedDate;
    SeatList Players;
    MeldList Melds;
    SeatPtr HumanPlayer;
    /// Null in a match that was made from an ended record.
    SeatPtr ActivePlayer;
    /// The move that the human is composing.
    std::optional<RequestActionController> RequestAction;
    /// Null until the tile swap is over.
    std::unique_ptr<PlayableOptionCalculator> PlayableOptions;
    std::shared_ptr<model::MatchActionPrompt> NextActionPrompt;
    int StartingSeatIndex = 0;
    bool TileSwapPrompt = false;
    int MatchJokersPlayed = 0;
    /// Picks the colour of the result screen's state marks: 0, or 2 when the match was rebuilt after its end.
    int ColorIndex = 0;

    /// Missed actions are replayed between these two; every start is followed by one end.
    Signal<> OnFastForwardMatchStartEvent;
    Signal<> OnFastForwardMatchEndEvent;
    /// The seats and melds are new objects.
    Signal<> OnReconstructMatchEvent;
    Signal<> OnCancelAutoplayEvent;
    /// With the name of the flow event to send.
    Signal<const std::string&> OnMatchInvalidatedEvent;
    Signal<> OnTileSwapEvent;
    Signal<const MatchActionPtr&> OnNextTurnEvent;
    Signal<const ResultScreenInfoStruct&> OnGameEndEvent;
    Signal<> OnLeaveTableEvent;

protected:
    AbBaseMatchController();

    /// Takes the match over; call `Cleanup` before initialising it.
    static void MakeCurrent(std::unique_ptr<AbBaseMatchController> match);
    void TakePrompt(const std::shared_ptr<model::MatchActionPrompt>& prompt);
    void DisposeNetwork();

    std::unique_ptr<MatchNetworkController> network_;

private:
    [[nodiscard]] bool LastActionMovedBombs() const;
};

}  // namespace Vantrel::Kestova::Match
