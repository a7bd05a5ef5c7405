/*
 * Holds the state of the current match and controls how long it lives. `Current` only refers to
 * the match, while the keeper owns it; disposing moves it to a list that is emptied in the frame's
 * cleanup phase, so code still running inside it stays valid. The lookups search the seats and
 * melds, and the move operations work on the one pending RequestAction. Prompts from the server
 * drive the turn, and a null prompt is what marks the match as ended.
 */
#include "match/base_match_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/table.h"
#include "core/net/game_socket.h"
#include "match/match_network_controller.h"
#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/device/device.h"

namespace Vantrel::Kestova::Match {
namespace {

/// Owns the current match. A listener may dispose the very match that is raising its event, so what has been disposed
/// is only freed at the end of the frame.
class Keeper final : public Object {
public:
    Keeper() { Loop::On(Phase::Cleanup).Add(this, &Keeper::FreeDisposed); }

    std::unique_ptr<AbBaseMatchController> current;
    std::vector<std::unique_ptr<Object>> disposed;

private:
    void FreeDisposed() { disposed.clear(); }
};

EngineLocal<Keeper> keeper;

template <class List, class Test>
typename List::value_type FirstOrNull(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

// Defined here rather than in the header, where MatchNetworkController is only declared:
// destroying the unique_ptr to it needs the full type.
AbBaseMatchController::AbBaseMatchController() = default;

AbBaseMatchController::~AbBaseMatchController() = default;

void AbBaseMatchController::Cleanup() {
    if (Current) Current->Dispose();
}

void AbBaseMatchController::MakeCurrent(std::unique_ptr<AbBaseMatchController> match) {
    // The old match must be disposed before the assignment below, which would otherwise destroy it
    // on the spot instead of at the end of the frame.
    Cleanup();
    // Taken before the move, which leaves `match` null.
    Current = match.get();
    keeper->current = std::move(match);
}

void AbBaseMatchController::Initialize(const SeatList& seats, const MeldList& melds, SeatPtr human, SeatPtr active) {
    if (seats.empty()) throw std::invalid_argument("Player list cannot be empty");
    Players = seats;
    HumanPlayer = human ? human : seats.front();
    ActivePlayer = active ? active : seats.front();
    // The position in the list, not the seat number. The active seat must be one of `seats`, or
    // this would be one past the last.
    StartingSeatIndex = static_cast<int>(std::ranges::find(Players, ActivePlayer) - Players.begin());
    Id = Device::NewGuid();
    TableId = Device::NewGuid();
    ZibMultiplier = 1;
    // A prompt must exist even in a local match, since GameEnded tests for it.
    NextActionPrompt = std::make_shared<model::MatchActionPrompt>();
    NextActionPrompt->promptID = Device::NewGuid();
    NextActionPrompt->promptPlayerID = ActivePlayer->Id;
    NextActionPrompt->promptPlayerSeat = ActivePlayer->Seat;
    NextActionPrompt->promptTimeoutDate = GameSocket::ServerTime();
    for (const MeldPtr& meld : melds) Melds.push_back(MeldController::Create(*meld));
    Initialized = true;
    // The calculator is given the whole match, so it is made once seats, melds and prompt are in
    // place.
    PlayableOptions = PlayableOptionCalculator::Create(*this);
}

void AbBaseMatchController::Dispose() {
    // Clearing the flag first makes a second call return at once, even one that a listener causes
    // during this one.
    if (!std::exchange(Initialized, false)) return;
    DisposeNetwork();
    for (SignalBase* event :
         std::initializer_list<SignalBase*>{&OnFastForwardMatchStartEvent, &OnFastForwardMatchEndEvent,
                                            &OnReconstructMatchEvent, &OnCancelAutoplayEvent, &OnMatchInvalidatedEvent,
                                            &OnTileSwapEvent, &OnNextTurnEvent, &OnGameEndEvent, &OnLeaveTableEvent}) {
        event->Clear();
    }
    NextActionPrompt = nullptr;
    CancelRequestAction();
    PlayableOptions = nullptr;
    EndLife();
    // Ownership moves to the keeper's list, so `this` stays valid for the callers up the stack. A
    // match that the keeper does not own is left to its owner.
    if (keeper->current.get() == this) keeper->disposed.push_back(std::move(keeper->current));
}

void AbBaseMatchController::DisposeNetwork() {
    if (!network_) return;
    // Unbound at once, so that no message arrives while the object waits to be freed.
    network_->UnbindEvents();
    keeper->disposed.push_back(std::move(network_));
}

SeatPtr AbBaseMatchController::FindPlayerControllerByPlayerId(const std::string& id) const {
    // An empty ID is refused before the search, so it cannot match a seat that has none.
    return id.empty() ? nullptr : FirstOrNull(Players, [&](const SeatPtr& seat) { return seat->Id == id; });
}

SeatPtr AbBaseMatchController::FindPlayerControllerBySeatId(int number) const {
    return FirstOrNull(Players, [&](const SeatPtr& seat) { return seat->Seat == number; });
}

SeatPtr AbBaseMatchController::FindPlayerControllerByTurnIndex(int turn) const {
    if (Players.empty()) return nullptr;
    // With four seats and a starting index of 2, turn 3 gives (3 + 2) % 4 = 1. The result is
    // looked up as a seat number, so seats are expected to be numbered from 0 in list order.
    return FindPlayerControllerBySeatId((turn + StartingSeatIndex) % static_cast<int>(Players.size()));
}

MeldPtr AbBaseMatchController::FindMeldControllerByIndex(int index) const {
    return FirstOrNull(Melds, [&](const MeldPtr& meld) { return meld->Index == index; });
}

int AbBaseMatchController::GetBossSeat() const {
    const std::vector<int> seats = GetBossSeats();
    return seats.empty() ? -1 : seats.front();
}

std::vector<int> AbBaseMatchController::GetBossSeats() const {
    std::vector<int> seats;
    for (const SeatPtr& seat : Players) {
        if (seat->matchPlayerBoss) seats.push_back(seat->Seat);
    }
    return seats;
}

SeatList AbBaseMatchController::GetMatchBurntPlayers() const {
    // The list is a copy, but its entries are the same seat objects as in Players.
    SeatList burnt = Players;
    std::erase_if(burnt, [](const SeatPtr& seat) { return !seat->IsBurnt(); });
    return burnt;
}

bool AbBaseMatchController::HasRefund() const {
    // The same rule by which the server's Settle gives the boost back: of four seats, three burnt
    // ones make 3 + 1 == 4.
    return (HumanPlayer && HumanPlayer->IsBurnt()) || GetMatchBurntPlayers().size() + 1 == Players.size();
}

std::shared_ptr<model::Table> AbBaseMatchController::Table() const { return network_ ? network_->Table : nullptr; }

std::shared_ptr<model::Lobby> AbBaseMatchController::Lobby() const {
    const auto table = Table();
    return table ? table->tableLobby : nullptr;
}

EPlayerPrompt AbBaseMatchController::CreateNewRequestAction(const CardCollection&, std::optional<MoveKind>,
                                                            const MeldPtr&, const JokerOption&) {
    return EPlayerPrompt::Invalid;
}

EPlayerPrompt AbBaseMatchController::ChooseRequestActionType(MoveKind actionType, const MeldPtr& targetMeld,
                                                             const JokerOption& jokers) {
    // Without a pending action nothing is set, and the call below answers Invalid.
    if (RequestAction) RequestAction->ActionType = actionType;
    return ChooseRequestTargetMeld(targetMeld, jokers);
}

EPlayerPrompt AbBaseMatchController::ChooseRequestTargetMeld(const MeldPtr& targetMeld, const JokerOption& jokers) {
    if (!RequestAction) return EPlayerPrompt::Invalid;
    RequestAction->TargetMeld = targetMeld;
    if (jokers) RequestAction->SubstituteJokers(*jokers);
    return RequestAction->EvaluatePlayerPrompt();
}

EPlayerPrompt AbBaseMatchController::ChooseJokerSubtitutionStrategy(const JokerSubstitutionOptionStruct& jokers) {
    // A substitution that the action rejects answers Invalid too, without evaluating the prompt.
    if (!RequestAction || !RequestAction->SubstituteJokers(jokers)) return EPlayerPrompt::Invalid;
    return RequestAction->EvaluatePlayerPrompt();
}

void AbBaseMatchController::OnMatchTileSwapResponse(const model::ResponseTileSwap& swap) {
    // Set before the early return, so a swap that did not take place also clears the flag.
    if (HumanPlayer) HumanPlayer->TileSwapAvailable = swap.responseTilesSwapped;
    if (!swap.responseTilesSwapped) return;
    for (const auto& [number, part] : swap.responsePlayerTileSwaps) {
        if (const SeatPtr seat = FindPlayerControllerBySeatId(number)) seat->TileSwapUpdate(part);
    }
    TileSwapPrompt = false;
    TakePrompt(swap.responseMatchActionPrompt);
    PlayableOptions = PlayableOptionCalculator::Create(*this);
    // Raised last, so that listeners find the new tiles, prompt and options already in place.
    OnTileSwapEvent.Raise();
}

void AbBaseMatchController::TakePrompt(const std::shared_ptr<model::MatchActionPrompt>& prompt) {
    NextActionPrompt = prompt;
    // A null prompt ends the match and leaves ActivePlayer as it was. A prompt for an unknown
    // player makes ActivePlayer null instead.
    if (!prompt) return;
    ActivePlayer = FindPlayerControllerByPlayerId(prompt->promptPlayerID);
    if (ActivePlayer) ActivePlayer->AutoplayOn = prompt->promptPlayerTimedout;
}

void AbBaseMatchController::MatchCleanUp() {
    NextActionPrompt = nullptr;
    // The network controller is unbound but kept, so Table, Lobby and IsOnline still answer for
    // the screens that follow.
    if (network_) network_->UnbindEvents();
}

}  // namespace Vantrel::Kestova::Match
